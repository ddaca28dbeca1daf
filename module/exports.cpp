#include <array>
#include <new>

#include "calculator/calculator.h"
#include "host/module_exports.h"
#include "module/device_information.h"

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

}  // namespace
}  // namespace kvr

IAttributeCalculation* GetAttributeCalculation() { return new (std::nothrow) kvr::CAttributeCalculation; }

void GetAttributeCalcDataCategory(const std::int16_t** table, std::int32_t* count) {
    *table = kvr::dataCategories.data();
    *count = static_cast<std::int32_t>(kvr::dataCategories.size());
}

IDeviceInformation* GetInformation() { return new (std::nothrow) kvr::CDeviceInformation; }
