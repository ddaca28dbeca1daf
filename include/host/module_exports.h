#pragma once

#include <cstdint>

#include "host/attribute_calculation.h"
#include "host/device_information.h"

#ifdef _WIN32
#define KVR_STDCALL __stdcall
using HResult = long;
#else
#define KVR_STDCALL
using HResult = std::int32_t;
#endif

// What a host looks up in the module by name. The two registration exports are for installers.
extern "C" {

/// Enters the module in the registry. Returns an HRESULT: 0, or negative with the system's error code in it.
HResult KVR_STDCALL DllRegisterServer();

/// Removes the entry, if there is one. Returns an HRESULT likewise.
HResult KVR_STDCALL DllUnregisterServer();

/// A new calculator that belongs to the caller, or null.
IAttributeCalculation* GetAttributeCalculation();

/// The module's own table of data categories, indexed by item ID.
void GetAttributeCalcDataCategory(const std::int16_t** table, std::int32_t* count);

/// A new information object that belongs to the caller, or null.
IDeviceInformation* GetInformation();
}
