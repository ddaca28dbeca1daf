#pragma once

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

/// In the order in which every service tree shows them.
inline constexpr const Page* servicePages[] = {
    &infoPage,       &distancePage, &envelopePage,     &mappingPage, &edgePage,  &firstEchoPage,
    &tankBottomPage, &modulePage,   &antennaTablePage, &systemPage,  &debugPage,
};

inline constexpr char serviceLabel[] = "Service";

inline constexpr Page serviceOffline = {
    serviceLabel,
    {
        Item::pardService0,
        Item::pardService1,
        Item::pardService2,
        Item::pardService3,
        Item::pardService4,
        Item::pardService5,
        Item::pardService6,
        Item::pardService7,
        Item::pardService8,
        Item::pardService12,
        Item::pardService15,
    },
};

inline constexpr MenuRow serviceMenus[] = {
    {Item::var_service_online,
     online,
     {serviceLabel,
      {
          Item::page_Service_1_11_online,
          Item::page_Service_2_11_online,
          Item::page_Service_3_11_online,
          Item::page_Service_4_11_online,
          Item::page_Service_5_11_online,
          Item::page_Service_6_11_online,
          Item::page_Service_7_11_online,
          Item::page_Service_8_11_online,
          Item::page_Service_9_11_online,
          Item::page_Service_10_11_online,
          Item::page_Service_11_11_online,
      }}},
    {Item::page_Service_1_11_online, online, infoPage},
    {Item::page_Service_2_11_online, online, distancePage},
    {Item::page_Service_3_11_online, online, envelopePage},
    {Item::page_Service_4_11_online, online, mappingPage},
    {Item::page_Service_5_11_online, online, edgePage},
    {Item::page_Service_6_11_online, online, firstEchoPage},
    {Item::page_Service_7_11_online, online, tankBottomPage},
    {Item::page_Service_8_11_online, online, modulePage},
    {Item::page_Service_9_11_online, online, antennaTablePage},
    {Item::page_Service_10_11_online, online, systemPage},
    {Item::page_Service_11_11_online, online, debugPage},

    {Item::var_service_offline, offline, serviceOffline},
    {Item::var_service, offline, serviceOffline},
    {Item::pardService0, offline, infoPage},
    {Item::pardService1, offline, distancePage},
    {Item::pardService2, offline, envelopePage},
    {Item::pardService3, offline, mappingPage},
    {Item::pardService4, offline, edgePage},
    {Item::pardService5, offline, firstEchoPage},
    {Item::pardService6, offline, tankBottomPage},
    {Item::pardService7, offline, modulePage},
    {Item::pardService8, offline, offlineAntennaTablePage},
    {Item::pardService12, offline, systemPage},
    {Item::pardService15, offline, debugPage},

    {Item::OnlineDialog_Adjust_Service,
     online,
     {noLabel,
      {
          Item::page_Service_1_11,
          Item::page_Service_2_11,
          Item::page_Service_3_11,
          Item::page_Service_4_11,
          Item::page_Service_5_11,
          Item::page_Service_6_11,
          Item::page_Service_7_11,
          Item::page_Service_8_11,
          Item::page_Service_9_11,
          Item::page_Service_10_11,
          Item::page_Service_11_11,
      }}},
    {Item::page_Service_1_11, online, infoPage},
    {Item::page_Service_2_11, online, distancePage},
    {Item::page_Service_3_11, online, envelopePage},
    {Item::page_Service_4_11, online, mappingPage},
    {Item::page_Service_5_11, online, edgePage},
    {Item::page_Service_6_11, online, firstEchoPage},
    {Item::page_Service_7_11, online, tankBottomPage},
    {Item::page_Service_8_11, online, modulePage},
    {Item::page_Service_9_11, online, antennaTablePage},
    {Item::page_Service_10_11, online, systemPage},
    {Item::page_Service_11_11, online, debugPage},
};

}  // namespace kvr::menus
