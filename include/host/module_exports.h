#pragma once

#include <cstdint>

#include "host/attribute_calculation.h"
#include "host/device_information.h"

// What a host looks up in the module by name. The two registration exports are for installers.
extern "C" {

/// A new calculator that belongs to the caller, or null.
IAttributeCalculation* GetAttributeCalculation();

/// The module's own table of data categories, indexed by item ID.
void GetAttributeCalcDataCategory(const std::int16_t** table, std::int32_t* count);

/// A new information object that belongs to the caller, or null.
IDeviceInformation* GetInformation();
}
