#include "module/device_information.h"

#include <algorithm>

#include "calculator/catalogue.h"
#include "calculator/list.h"
#include "module/property_table.h"

namespace kvr {
namespace {

// Items that the host supplies itself.
constexpr char communicationMenu[] = "__KVR__CommunicationMenu";
constexpr char busAddress[] = "__KVR__BusAddress";

struct NumberedName {
    int number;
    const char* name;
};

constexpr NumberedName standardMenus[] = {
    {standardMenu::download, entryOf(Item::download_variables).name},
    {standardMenu::upload, entryOf(Item::upload_variables).name},
    {standardMenu::onlineRoot, entryOf(Item::DTM_online_root_menu).name},
    {standardMenu::offlineRoot, entryOf(Item::DTM_offline_root_menu).name},
    {standardMenu::observe, entryOf(Item::DTM_Observe_menu).name},
    {standardMenu::simulation, entryOf(Item::DTM_Simulation_menu).name},
    {standardMenu::diagnosis, entryOf(Item::DTM_Diagnosis_menu).name},
    {standardMenu::trend, entryOf(Item::DTM_Trend_menu).name},
    {standardMenu::unknownRole10007, entryOf(Item::DTM_Trend_menu).name},
    {standardMenu::communication, communicationMenu},
    {standardMenu::reset, entryOf(Item::DTM_reset).name},
    {standardMenu::writeLocking, entryOf(Item::DTM_write_locking).name},
};

constexpr NumberedName roleItems[] = {
    {roleItem::communicationMenu, communicationMenu},
    {roleItem::busAddress, busAddress},
    {roleItem::tag, entryOf(Item::phys_tag_desc).name},
};

CStrPP nameOf(List<NumberedName> table, int number) {
    const auto found = std::ranges::find(table, number, &NumberedName::number);
    return found != table.end() ? CStrPP(found->name) : CStrPP();
}

// This device has no properties.
constexpr const char* propertyKeys[] = {""};
constexpr const char* propertyValues[] = {""};
constexpr PropertyTable properties{propertyKeys, propertyValues};

}  // namespace

CStrPP CDeviceInformation::getStandardMenuName(int number) { return nameOf(standardMenus, number); }

CStrPP CDeviceInformation::getPropertyKeys() { return properties.joinedKeys(); }

CStrPP CDeviceInformation::getPropertyValue(const CStrPP& key) { return properties.valueOf(key); }

CStrPP CDeviceInformation::getRoleItemName(int role) { return nameOf(roleItems, role); }

}  // namespace kvr
