#pragma once

#include "library/text.h"
#include "module/platform.h"

// The registry entry by which a host finds the module. Both operations end at the first step that fails, and close
// every key that they opened.
namespace kvr {

struct RegistryEntry {
    CStrPP deviceName;
    CStrPP modulePath;
    CStrPP deviceClass;
    CStrPP technicalDescription;
};

/// Refuses an entry without a usable module path, which would lead the host nowhere.
SystemError writeEntry(ISystemRegistry& registry, const RegistryEntry& entry);

/// Removes the device's key and none above it. It is no error if there is none.
SystemError removeEntry(ISystemRegistry& registry, const RegistryEntry& entry);

}  // namespace kvr
