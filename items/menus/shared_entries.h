#pragma once

#include "items/common/conditions.h"
#include "items/common/table_points.h"
#include "items/menus/menu_row.h"

// Entries that menus of several topics show together.
namespace kvr::menus {

/// The meaning of this qualification is the host's affair.
inline constexpr MenuEntry qualifiedSoftwareRevision = qualified(ddQualification3, Item::phys_software_rev);

inline constexpr MenuEntry echoLossReaction[] = {Item::parReactionLostEcho, Item::parRampInPercentPerMin,
                                                 Item::parDelayTimeOnLostEcho};
inline constexpr MenuEntry safetyDistance[] = {Item::parInSafetyDistance, Item::parLevelWithinSafetyDistance,
                                               Item::parAcknowledgeAlarm};

inline constexpr MenuEntry linearisationMode[] = {Item::parLevelUllageMode, Item::parLinearisation};
inline constexpr MenuEntry tablePointInput[] = {Item::parTableNumber, Item::parInputLevelManual,
                                                Item::parInputLevelHalfAutomatic, Item::parInputVolume};
inline constexpr MenuEntry vesselSize[] = {Item::parMaxVolume, Item::parCylinderVessel};

inline constexpr MenuEntry mappingControls[] = {Item::parCheckDistance, Item::parSuppressionDistance,
                                                Item::parStartMappingRecord};
inline constexpr MenuEntry mappingProcedure[] = {Item::parMeasuredDistance, mappingControls, Item::parActualError};
inline constexpr MenuEntry presentMapping[] = {Item::parPresMapRange, Item::parCustTankMap};
inline constexpr MenuEntry fineTuning[] = {Item::parOffsetOfMeasuredDistance, Item::parOutputDamping,
                                           Item::parBlockingDistance, Item::parAntennaExtensionLength};

inline constexpr MenuEntry busIdentity[] = {Item::parPADeviceBusAddress, Item::parPAIdentNumberSelector};
inline constexpr MenuEntry busOutput[] = {Item::parPAAIOutValue, Item::parPAAIOutStatus};
inline constexpr MenuEntry busValueSelection[] = {Item::parPA2ndCyclicValue, Item::parPASelectMainValue};
inline constexpr MenuEntry deviceSimulation[] = {Item::parSimulation, Item::parSimulationValueLevel,
                                                 Item::parSimulationValueVolume};

inline constexpr MenuEntry systemParameters[] = {Item::parPAProfileRevision, Item::parProtSoftVersionString,
                                                 readOnlyOffline(Item::parSerialNumber), Item::parDistanceUnit};

constexpr std::array<MenuEntry, tablePointCount> everyPoint(Item (&point)(int)) {
    std::array<MenuEntry, tablePointCount> entries;
    for (std::size_t n = 0; n < entries.size(); ++n) {
        entries[n] = point(static_cast<int>(n));
    }
    return entries;
}

inline constexpr auto xPoints = everyPoint(xPoint);
inline constexpr auto yPoints = everyPoint(yPoint);
inline constexpr MenuEntry linearisationTable[] = {Item::parLocalCustomerUnit_StdLin, xPoints, yPoints};

}  // namespace kvr::menus
