#pragma once

#include "items/menus/shared_entries.h"

// The eleven service pages. Each stands in the online tree, in the offline tree and in the service wizard. An entry
// placed on a page of these trees takes the validity of the service parameters: it is valid only while they are shown,
// unless the validity names it among its exceptions.
namespace kvr::menus {

inline constexpr Page infoPage = {
    "Info",
    {
        Item::parCurrentAmplitude,
        Item::parAmplitudeOverSuppression,
        Item::parAmplitudeOverFAC,
        Item::parUnfilteredDistance,
        Item::parCalcEdgeParameter,
        Item::parCurrentFirstEchoFactor,
        Item::parDeviceName,
        Item::parOrderCode,
    },
};

inline constexpr Page distancePage = {
    "Distance",
    {
        Item::parMamFilterLength,
        Item::parMamFilterBorder,
        Item::parLowPassFilter,
        Item::parHystereseWidth,
        Item::parEchoLostRampUp,
        Item::parEchoLostRampDown,
        Item::parUnfilteredDistanceRaw,
    },
};

inline constexpr Page envelopePage = {
    "Envelope",
    {
        Item::parHKStatistik,
        Item::parFilterBreite,
        Item::parEnvelopeEnergy,
    },
};

inline constexpr Page mappingPage = {
    "Mapping",
    {
        Item::parMappingAdder,
        Item::parMappingWidth,
        Item::parMappingAverage,
        Item::parFactoryTdt,
        Item::parFacAdder,
        Item::parFACWidth,
        Item::parRangeFactoryMap,
        Item::parFactoryMappingValid,
        Item::parCustomerMappingValid,
    },
};

inline constexpr Page edgePage = {
    "Edge",
    {
        Item::parEdgeDetectionMode,
        Item::parEdgeParameter,
        Item::parCalcEdgeParameter,
    },
};

inline constexpr Page firstEchoPage = {
    "First Echo",
    {
        qualifiedSoftwareRevision,
        Item::parFirstEchoFactor,
        Item::parFefThreshold,
        Item::parFefNearFactor,
        Item::parFefDistanceNear,
        Item::parFefDistanceFar,
        Item::parFefEdge,
        Item::parMaxEchoSN,
        Item::parCurrentFirstEchoFactor,
    },
};

inline constexpr Page tankBottomPage = {
    "Tank Bottom",
    {
        Item::parDishBottomDetection,
        Item::parAmplLevelBottomDetection,
        Item::parMinLevelBottomDetection,
        Item::parLevelSpeed,
    },
};

inline constexpr MenuEntry referencePulse[] = {Item::parPositionOfReferencePulse, Item::parAmplOfReferencePulse,
                                               Item::parAmplOfReferencePulse02};

inline constexpr Page modulePage = {"Module", {Item::parHfModul, Item::parZeroDistance, referencePulse}};

inline constexpr char antennaTableLabel[] = "Antenna Table";
inline constexpr MenuEntry antenna[] = {qualifiedSoftwareRevision, Item::parAntennaType, Item::parInactiveLength,
                                        Item::parTotalLength};

inline constexpr Page antennaTablePage = {
    antennaTableLabel,
    {antenna, onlyIf(showsServiceParameters, Item::parAbsMaxMessDist), referencePulse, Item::parEditRangeMaxSampleDist},
};

/// Offline, a printout alone doesn't show the measuring range.
inline constexpr Page offlineAntennaTablePage = {
    antennaTableLabel,
    {antenna, onlyIf(hasServiceView, Item::parAbsMaxMessDist), referencePulse, Item::parEditRangeMaxSampleDist},
};

inline constexpr Page systemPage = {
    "System 1",
    {
        Item::parPlausibilityFunction,
        Item::parMaxDeltaPlausibilityFunction,
        Item::parUpperAreaPlausibilityFunction,
        Item::parCalculatedCycleTime,
        Item::parDisplayVersion,
        Item::parSwVersion,
        Item::parParamVersion,
    },
};

inline constexpr Page debugPage = {
    "Debug",
    {
        Item::parDaaIndex1,
        Item::parDaaIndex2,
        Item::parDaaRdWrValue,
        Item::parErrorStateOfAlgorithm,
        Item::parStateOfAlgorithm,
    },
};

inline constexpr char serviceLabel[] = "Service";

/// The root and the eleven pages of one service tree, and what sets the tree apart.
struct ServiceTree {
    Item root, info, distance, envelope, mapping, edge, firstEcho, tankBottom, module, antennaTable, system, debug;
    const char* label;
    Access access;
    const Page* antennaTablePage;
};

template <ServiceTree tree>
inline constexpr Page serviceRoot = {
    tree.label,
    {tree.info, tree.distance, tree.envelope, tree.mapping, tree.edge, tree.firstEcho, tree.tankBottom, tree.module,
     tree.antennaTable, tree.system, tree.debug},
};

template <ServiceTree tree>
inline constexpr MenuRow serviceTree[] = {
    {tree.root, tree.access, serviceRoot<tree>},
    // The validity finds the service pages here.
    {tree.info, tree.access, infoPage},
    {tree.distance, tree.access, distancePage},
    {tree.envelope, tree.access, envelopePage},
    {tree.mapping, tree.access, mappingPage},
    {tree.edge, tree.access, edgePage},
    {tree.firstEcho, tree.access, firstEchoPage},
    {tree.tankBottom, tree.access, tankBottomPage},
    {tree.module, tree.access, modulePage},
    {tree.antennaTable, tree.access, *tree.antennaTablePage},
    {tree.system, tree.access, systemPage},
    {tree.debug, tree.access, debugPage},
};

inline constexpr ServiceTree onlineService = {
    .root = Item::var_service_online,
    .info = Item::page_Service_1_11_online,
    .distance = Item::page_Service_2_11_online,
    .envelope = Item::page_Service_3_11_online,
    .mapping = Item::page_Service_4_11_online,
    .edge = Item::page_Service_5_11_online,
    .firstEcho = Item::page_Service_6_11_online,
    .tankBottom = Item::page_Service_7_11_online,
    .module = Item::page_Service_8_11_online,
    .antennaTable = Item::page_Service_9_11_online,
    .system = Item::page_Service_10_11_online,
    .debug = Item::page_Service_11_11_online,
    .label = serviceLabel,
    .access = online,
    .antennaTablePage = &antennaTablePage,
};

inline constexpr ServiceTree offlineService = {
    .root = Item::var_service_offline,
    .info = Item::pardService0,
    .distance = Item::pardService1,
    .envelope = Item::pardService2,
    .mapping = Item::pardService3,
    .edge = Item::pardService4,
    .firstEcho = Item::pardService5,
    .tankBottom = Item::pardService6,
    .module = Item::pardService7,
    .antennaTable = Item::pardService8,
    .system = Item::pardService12,
    .debug = Item::pardService15,
    .label = serviceLabel,
    .access = offline,
    .antennaTablePage = &offlineAntennaTablePage,
};

inline constexpr ServiceTree serviceWizard = {
    .root = Item::OnlineDialog_Adjust_Service,
    .info = Item::page_Service_1_11,
    .distance = Item::page_Service_2_11,
    .envelope = Item::page_Service_3_11,
    .mapping = Item::page_Service_4_11,
    .edge = Item::page_Service_5_11,
    .firstEcho = Item::page_Service_6_11,
    .tankBottom = Item::page_Service_7_11,
    .module = Item::page_Service_8_11,
    .antennaTable = Item::page_Service_9_11,
    .system = Item::page_Service_10_11,
    .debug = Item::page_Service_11_11,
    .label = noLabel,
    .access = online,
    .antennaTablePage = &antennaTablePage,
};

/// The device's own service menu shows the offline tree.
inline constexpr MenuRow deviceServiceMenu[] = {{Item::var_service, offline, serviceRoot<offlineService>}};

}  // namespace kvr::menus
