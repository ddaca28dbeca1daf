#include "module/device_information.h"

#include "calculator/catalogue.h"
#include "module/property_table.h"

namespace kvr {
namespace {

// Items that the host supplies itself.
constexpr char communicationMenu[] = "__KVR__CommunicationMenu";
constexpr char busAddress[] = "__KVR__BusAddress";

// This device has no properties.
constexpr const char* propertyKeys[] = {""};
constexpr const char* propertyValues[] = {""};
constexpr PropertyTable properties{propertyKeys, propertyValues};

}  // namespace

CStrPP CDeviceInformation::getStandardMenuName(int number) {
    switch (number) {
    case 0:
        return entryOf(Item::download_variables).name;
    case 1:
        return entryOf(Item::upload_variables).name;
    case 2:
        return entryOf(Item::DTM_online_root_menu).name;
    case 4:
        return entryOf(Item::DTM_offline_root_menu).name;
    case 6:
        return entryOf(Item::DTM_Observe_menu).name;
    case 8:
        return entryOf(Item::DTM_Simulation_menu).name;
    case 9:
        return entryOf(Item::DTM_Diagnosis_menu).name;
    case 14:
    case 10007:
        return entryOf(Item::DTM_Trend_menu).name;
    case 15:
        return communicationMenu;
    case 10003:
        return entryOf(Item::DTM_reset).name;
    case 10004:
        return entryOf(Item::DTM_write_locking).name;
    default:
        return {};
    }
}

CStrPP CDeviceInformation::getPropertyKeys() { return properties.joinedKeys(); }

CStrPP CDeviceInformation::getPropertyValue(const CStrPP& key) { return properties.valueOf(key); }

CStrPP CDeviceInformation::getRoleItemName(int role) {
    switch (role) {
    case 0:
        return communicationMenu;
    case 1:
        return busAddress;
    case 2:
        return entryOf(Item::phys_tag_desc).name;
    default:
        return {};
    }
}

}  // namespace kvr
