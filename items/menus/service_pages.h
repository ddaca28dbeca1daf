#pragma once

#include <array>

#include "items/menus/shared_entries.h"

// The eleven service pages. Each stands in the online tree, in the offline tree and in the service wizard.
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

/// Every page that a service tree shows.
inline constexpr const Page* servicePages[] = {
    &infoPage,      &distancePage,   &envelopePage, &mappingPage,      &edgePage,
    &firstEchoPage, &tankBottomPage, &modulePage,   &antennaTablePage, &offlineAntennaTablePage,
    &systemPage,    &debugPage,
};

inline constexpr char serviceLabel[] = "Service";

/// The root and the eleven pages of one service tree, and what sets the tree apart.
struct ServiceTree {
    Item root;
    std::array<Item, 11> pages;
    const char* label;
    Access access;
    const Page* antennaTable;
};

template <ServiceTree tree, std::array<Item, 11> page = tree.pages>
inline constexpr MenuRow serviceTree[] = {
    {tree.root,
     tree.access,
     {tree.label,
      {page[0], page[1], page[2], page[3], page[4], page[5], page[6], page[7], page[8], page[9], page[10]}}},
    {page[0], tree.access, infoPage},
    {page[1], tree.access, distancePage},
    {page[2], tree.access, envelopePage},
    {page[3], tree.access, mappingPage},
    {page[4], tree.access, edgePage},
    {page[5], tree.access, firstEchoPage},
    {page[6], tree.access, tankBottomPage},
    {page[7], tree.access, modulePage},
    {page[8], tree.access, *tree.antennaTable},
    {page[9], tree.access, systemPage},
    {page[10], tree.access, debugPage},
};

inline constexpr auto& onlineServiceMenus = serviceTree<ServiceTree{
    .root = Item::var_service_online,
    .pages = {Item::page_Service_1_11_online, Item::page_Service_2_11_online, Item::page_Service_3_11_online,
              Item::page_Service_4_11_online, Item::page_Service_5_11_online, Item::page_Service_6_11_online,
              Item::page_Service_7_11_online, Item::page_Service_8_11_online, Item::page_Service_9_11_online,
              Item::page_Service_10_11_online, Item::page_Service_11_11_online},
    .label = serviceLabel,
    .access = online,
    .antennaTable = &antennaTablePage,
}>;

inline constexpr auto& offlineServiceMenus = serviceTree<ServiceTree{
    .root = Item::var_service_offline,
    .pages = {Item::pardService0, Item::pardService1, Item::pardService2, Item::pardService3, Item::pardService4,
              Item::pardService5, Item::pardService6, Item::pardService7, Item::pardService8, Item::pardService12,
              Item::pardService15},
    .label = serviceLabel,
    .access = offline,
    .antennaTable = &offlineAntennaTablePage,
}>;

/// The device's own service menu shows the offline tree.
inline constexpr MenuRow deviceServiceMenu[] = {{Item::var_service, offline, offlineServiceMenus[0].page}};

inline constexpr auto& serviceWizardMenus = serviceTree<ServiceTree{
    .root = Item::OnlineDialog_Adjust_Service,
    .pages = {Item::page_Service_1_11, Item::page_Service_2_11, Item::page_Service_3_11, Item::page_Service_4_11,
              Item::page_Service_5_11, Item::page_Service_6_11, Item::page_Service_7_11, Item::page_Service_8_11,
              Item::page_Service_9_11, Item::page_Service_10_11, Item::page_Service_11_11},
    .label = noLabel,
    .access = online,
    .antennaTable = &antennaTablePage,
}>;

}  // namespace kvr::menus
