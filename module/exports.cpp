// The five functions that a host or an installer looks up by name.

#include <array>
#include <new>

#include "calculator/calculator.h"
#include "host/module_exports.h"
#include "module/device_information.h"
#include "module/registry_entry.h"
#include "module/texts.h"

namespace kvr {
namespace {

// The host gives the categories their meaning.
constexpr std::int16_t gsdParameterCategory = 3;
constexpr std::int16_t connectionStateCategory = 4;

constexpr auto dataCategories = [] {
    std::array<std::int16_t, itemTableSize> categories{};
    for (std::size_t id = idOf(Item::_KVRGSD_SIFlag); id <= idOf(Item::_KVRGSD_ChannelProtectionSlot03); ++id) {
        categories[id] = gsdParameterCategory;
    }
    categories[idOf(Item::IsOnline)] = connectionStateCategory;
    return categories;
}();

constexpr HResult toResult(SystemError error) {
    constexpr std::uint32_t systemFailure = 0x8007'0000;
    return error == SystemError::none ? 0 : static_cast<HResult>(systemFailure | static_cast<std::uint16_t>(error));
}

HResult changeRegistry(SystemError (&change)(ISystemRegistry&, const RegistryEntry&)) {
    ISystemRegistry* registry = systemRegistry();
    if (registry == nullptr) {
        return toResult(SystemError::notSupported);
    }
    try {
        return toResult(change(*registry, {deviceName, modulePath, deviceClass, technicalDescription}));
    } catch (const std::bad_alloc&) {
        return toResult(SystemError::outOfMemory);  // an installer can't catch it
    }
}

}  // namespace
}  // namespace kvr

HResult KVR_STDCALL DllRegisterServer() { return kvr::changeRegistry(kvr::writeEntry); }

HResult KVR_STDCALL DllUnregisterServer() { return kvr::changeRegistry(kvr::removeEntry); }

IAttributeCalculation* GetAttributeCalculation() { return new (std::nothrow) kvr::CAttributeCalculation; }

void GetAttributeCalcDataCategory(const std::int16_t** table, std::int32_t* count) {
    *table = kvr::dataCategories.data();
    *count = static_cast<std::int32_t>(kvr::dataCategories.size());
}

IDeviceInformation* GetInformation() { return new (std::nothrow) kvr::CDeviceInformation; }
