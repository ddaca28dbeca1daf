#pragma once

#include "calculator/call.h"

// The conditions that several variables, menus or validity rules share. Each reads as little as it can, in an order
// that the host may observe.
namespace kvr {

/// The access code is the customer, the service or the debug code.
bool hasCustomerAccess(Call& call);
/// The same codes, with the customer code compared last.
bool hasCustomerAccessServiceFirst(Call& call);
bool hasServiceAccess(Call& call);
/// The access code is one of the five other than the customer code. Only two of them also allow writing.
bool hasServiceView(Call& call);

/// The host is printing the parameters.
bool isPrinting(Call& call);
/// A printout includes the service parameters, whatever the access code.
bool showsServiceParameters(Call& call);

bool isOnline(Call& call);

/// The device reports level or ullage in the customer unit, so the linearisation applies.
bool usesCustomerUnit(Call& call);
/// The device measures in a stilling well or a bypass.
bool measuresInPipe(Call& call);
bool rampsOnLostEcho(Call& call);
bool showsDecimalLengths(Call& call);
/// The device runs software V01.01. An unknown version is neither old nor new.
bool hasOldSoftware(Call& call);
/// The device runs software V01.02 or later.
bool hasNewSoftware(Call& call);

}  // namespace kvr
