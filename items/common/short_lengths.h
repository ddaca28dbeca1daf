#pragma once

#include "calculator/catalogue.h"

namespace kvr {

/// The lengths and speeds that are given in millimetres or inches, whichever system `parDistanceUnit` belongs to. Only
/// what stands here is converted and reread when that unit changes.
inline constexpr VariableItem shortLengths[] = {
    Item::parZeroDistance,
    Item::parPositionOfReferencePulse,
    Item::parInactiveLength,
    Item::parTotalLength,
    Item::parMaxDeltaPlausibilityFunction,
    Item::parUpperAreaPlausibilityFunction,
    Item::parUnfilteredDistance,
    Item::parHystereseWidth,
    Item::parUnfilteredDistanceRaw,
    Item::parFilterBreite,
    Item::parMappingWidth,
    Item::parFACWidth,
    Item::parFefDistanceNear,
    Item::parFefDistanceFar,
    Item::parMinLevelBottomDetection,
    Item::parTubeDiameter,
    Item::parEchoLostRampUp,
    Item::parEchoLostRampDown,
    Item::parLevelSpeed,
};

}  // namespace kvr
