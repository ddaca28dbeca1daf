#include "items/common/conditions.h"

#include "items/common/access_codes.h"
#include "items/common/codes.h"

namespace kvr {

bool hasCustomerAccess(Call& call) {
    return call.isOneOf(Item::parOperationCode, {accessCode::customer, accessCode::service, accessCode::debug});
}

bool hasCustomerAccessServiceFirst(Call& call) {
    return hasServiceAccess(call) || call.is(Item::parOperationCode, accessCode::customer);
}

bool hasServiceAccess(Call& call) {
    return call.isOneOf(Item::parOperationCode, {accessCode::service, accessCode::debug});
}

bool hasServiceView(Call& call) {
    return call.isOneOf(Item::parOperationCode, {accessCode::hardLock, accessCode::whg, accessCode::serviceView}) ||
           hasServiceAccess(call);
}

bool isPrinting(Call& call) { return call.isAbove(Item::PrintActivate, 0); }

bool showsServiceParameters(Call& call) { return hasServiceView(call) || isPrinting(call); }

bool isOnline(Call& call) {
    const CDDCommonVariant* state = call.currentValue(Item::IsOnline);
    return state != nullptr && connection::isOnline(*state);
}

// Reads the mode afresh for each code, and the host sees each read.
bool usesCustomerUnit(Call& call) { return call.isOneOf(Item::parLevelUllageMode, levelUllage::inCustomerUnit); }

bool measuresInPipe(Call& call) {
    return call.isOneOf(Item::parTankShape, {tankShape::stillingWell, tankShape::bypass});
}

bool rampsOnLostEcho(Call& call) { return call.is(Item::parReactionLostEcho, lostEchoReaction::ramp); }

bool showsDecimalLengths(Call& call) { return call.is(Item::parFormatDisplay_ft, lengthFormat::decimal); }

bool hasOldSoftware(Call& call) { return call.is(Item::parSoftwareVersion, softwareVersion::v0101); }

bool hasNewSoftware(Call& call) { return call.isAbove(Item::parSoftwareVersion, softwareVersion::v0101); }

}  // namespace kvr
