#pragma once

#include "items/commands/command_row.h"

// The commands of the service parameters.
namespace kvr {

inline constexpr CommandRow serviceCommands[] = {
    // Present signal
    read(Item::read_parCurrentAmplitude, slot(2, 0), {Item::parCurrentAmplitude}),
    read(Item::read_parAmplitudeOverSuppression, slot(2, 1), {Item::parAmplitudeOverSuppression}),
    read(Item::read_parAmplitudeOverFAC, slot(2, 2), {Item::parAmplitudeOverFAC}),
    read(Item::read_parUnfilteredDistance, slot(2, 3), {Item::parUnfilteredDistance}),
    read(Item::read_parCalcEdgeParameter, slot(2, 4), {Item::parCalcEdgeParameter}),
    read(Item::read_parCurrentFirstEchoFactor, slot(2, 5), {Item::parCurrentFirstEchoFactor}),

    // Identification
    read(Item::read_parDeviceName, slot(2, 7), {Item::parDeviceName}),
    write(Item::write_parDeviceName, slot(2, 7), {Item::parDeviceName}),
    read(Item::read_parOrderCode, slot(2, 8), {Item::parOrderCode}),
    write(Item::write_parOrderCode, slot(2, 8), {Item::parOrderCode}),

    // Distance filters
    read(Item::read_parMamFilterLength, slot(2, 9), {Item::parMamFilterLength}),
    write(Item::write_parMamFilterLength, slot(2, 9), {Item::parMamFilterLength}),
    read(Item::read_parMamFilterBorder, slot(2, 10), {Item::parMamFilterBorder}),
    write(Item::write_parMamFilterBorder, slot(2, 10), {Item::parMamFilterBorder}),
    read(Item::read_parLowPassFilter, slot(2, 11), {Item::parLowPassFilter}),
    write(Item::write_parLowPassFilter, slot(2, 11), {Item::parLowPassFilter}),
    read(Item::read_parHystereseWidth, slot(2, 12), {Item::parHystereseWidth}),
    write(Item::write_parHystereseWidth, slot(2, 12), {Item::parHystereseWidth}),
    read(Item::read_parEchoLostRampUp, slot(2, 13), {Item::parEchoLostRampUp}),
    write(Item::write_parEchoLostRampUp, slot(2, 13), {Item::parEchoLostRampUp}),
    read(Item::read_parEchoLostRampDown, slot(2, 14), {Item::parEchoLostRampDown}),
    write(Item::write_parEchoLostRampDown, slot(2, 14), {Item::parEchoLostRampDown}),
    read(Item::read_parUnfilteredDistanceRaw, slot(2, 15), {Item::parUnfilteredDistanceRaw}),

    // Envelope
    read(Item::read_parHKStatistik, slot(2, 18), {Item::parHKStatistik}),
    write(Item::write_parHKStatistik, slot(2, 18), {Item::parHKStatistik}),
    read(Item::read_parFilterBreite, slot(2, 19), {Item::parFilterBreite}),
    write(Item::write_parFilterBreite, slot(2, 19), {Item::parFilterBreite}),
    read(Item::read_parEnvelopeEnergy, slot(2, 26), {Item::parEnvelopeEnergy}),

    // Mapping and FAC
    read(Item::read_parMappingAdder, slot(2, 27), {Item::parMappingAdder}),
    write(Item::write_parMappingAdder, slot(2, 27), {Item::parMappingAdder}),
    read(Item::read_parMappingWidth, slot(2, 28), {Item::parMappingWidth}),
    write(Item::write_parMappingWidth, slot(2, 28), {Item::parMappingWidth}),
    read(Item::read_parMappingAverage, slot(2, 29), {Item::parMappingAverage}),
    write(Item::write_parMappingAverage, slot(2, 29), {Item::parMappingAverage}),
    read(Item::read_parFactoryTdt, slot(2, 30), {Item::parFactoryTdt}),
    write(Item::write_parFactoryTdt, slot(2, 30), {Item::parFactoryTdt}),
    read(Item::read_parFacAdder, slot(2, 31), {Item::parFacAdder}),
    write(Item::write_parFacAdder, slot(2, 31), {Item::parFacAdder}),
    read(Item::read_parFACWidth, slot(2, 32), {Item::parFACWidth}),
    write(Item::write_parFACWidth, slot(2, 32), {Item::parFACWidth}),
    read(Item::read_parRangeFactoryMap, slot(2, 33), {Item::parRangeFactoryMap}),
    read(Item::read_parFactoryMappingValid, slot(2, 34), {Item::parFactoryMappingValid}),
    read(Item::read_parCustomerMappingValid, slot(2, 35), {Item::parCustomerMappingValid}),

    // Edge detection
    read(Item::read_parEdgeDetectionMode, slot(2, 36), {Item::parEdgeDetectionMode}),
    write(Item::write_parEdgeDetectionMode, slot(2, 36), {Item::parEdgeDetectionMode}),
    read(Item::read_parEdgeParameter, slot(2, 37), {Item::parEdgeParameter}),
    write(Item::write_parEdgeParameter, slot(2, 37), {Item::parEdgeParameter}),

    // First echo
    read(Item::read_parFirstEchoFactor, slot(2, 45), {Item::parFirstEchoFactor}),
    write(Item::write_parFirstEchoFactor, slot(2, 45), {Item::parFirstEchoFactor}),
    read(Item::read_parFefThreshold, slot(2, 46), {Item::parFefThreshold}),
    write(Item::write_parFefThreshold, slot(2, 46), {Item::parFefThreshold}),
    read(Item::read_parFefNearFactor, slot(2, 47), {Item::parFefNearFactor}),
    write(Item::write_parFefNearFactor, slot(2, 47), {Item::parFefNearFactor}),
    read(Item::read_parFefDistanceNear, slot(2, 48), {Item::parFefDistanceNear}),
    write(Item::write_parFefDistanceNear, slot(2, 48), {Item::parFefDistanceNear}),
    read(Item::read_parFefDistanceFar, slot(2, 49), {Item::parFefDistanceFar}),
    write(Item::write_parFefDistanceFar, slot(2, 49), {Item::parFefDistanceFar}),
    read(Item::read_parFefEdge, slot(2, 50), {Item::parFefEdge}),
    write(Item::write_parFefEdge, slot(2, 50), {Item::parFefEdge}),
    read(Item::read_parMaxEchoSN, slot(2, 52), {Item::parMaxEchoSN}),

    // Tank bottom
    read(Item::read_parDishBottomDetection, slot(2, 54), {Item::parDishBottomDetection}),
    write(Item::write_parDishBottomDetection, slot(2, 54), {Item::parDishBottomDetection}),
    read(Item::read_parAmplLevelBottomDetection, slot(2, 55), {Item::parAmplLevelBottomDetection}),
    write(Item::write_parAmplLevelBottomDetection, slot(2, 55), {Item::parAmplLevelBottomDetection}),
    read(Item::read_parMinLevelBottomDetection, slot(2, 56), {Item::parMinLevelBottomDetection}),
    write(Item::write_parMinLevelBottomDetection, slot(2, 56), {Item::parMinLevelBottomDetection}),
    read(Item::read_parLevelSpeed, slot(2, 62), {Item::parLevelSpeed}),

    // HF module and reference pulse
    read(Item::read_parHfModul, slot(2, 63), {Item::parHfModul}),
    write(Item::write_parHfModul, slot(2, 63), {Item::parHfModul}),
    read(Item::read_parZeroDistance, slot(2, 64), {Item::parZeroDistance}),
    write(Item::write_parZeroDistance, slot(2, 64), {Item::parZeroDistance}),
    read(Item::read_parAmplOfReferencePulse02, slot(2, 71), {Item::parAmplOfReferencePulse02}),
    read(Item::read_parPositionOfReferencePulse, slot(2, 79), {Item::parPositionOfReferencePulse}),
    read(Item::read_parAmplOfReferencePulse, slot(2, 80), {Item::parAmplOfReferencePulse}),

    // Antenna table
    read(Item::read_parAntennaType, slot(2, 72), {Item::parAntennaType}),
    write(Item::write_parAntennaType, slot(2, 72), {Item::parAntennaType}),
    read(Item::read_parInactiveLength, slot(2, 73), {Item::parInactiveLength}),
    write(Item::write_parInactiveLength, slot(2, 73), {Item::parInactiveLength}),
    read(Item::read_parTotalLength, slot(2, 74), {Item::parTotalLength}),
    write(Item::write_parTotalLength, slot(2, 74), {Item::parTotalLength}),
    read(Item::read_parAbsMaxMessDist, slot(2, 75), {Item::parAbsMaxMessDist}),
    // Index 79 again, on purpose: two variables are read from it.
    read(Item::read_parEditRangeMaxSampleDist, slot(2, 79), {Item::parEditRangeMaxSampleDist}),

    // Plausibility
    read(Item::read_parPlausibilityFunction, slot(2, 108), {Item::parPlausibilityFunction}),
    write(Item::write_parPlausibilityFunction, slot(2, 108), {Item::parPlausibilityFunction}),
    read(Item::read_parMaxDeltaPlausibilityFunction, slot(2, 109), {Item::parMaxDeltaPlausibilityFunction}),
    write(Item::write_parMaxDeltaPlausibilityFunction, slot(2, 109), {Item::parMaxDeltaPlausibilityFunction}),
    read(Item::read_parUpperAreaPlausibilityFunction, slot(2, 110), {Item::parUpperAreaPlausibilityFunction}),
    write(Item::write_parUpperAreaPlausibilityFunction, slot(2, 110), {Item::parUpperAreaPlausibilityFunction}),

    // Versions and cycle time
    read(Item::read_parDisplayVersion, slot(2, 112), {Item::parDisplayVersion}),
    read(Item::read_parCalculatedCycleTime, slot(2, 113), {Item::parCalculatedCycleTime}),
    read(Item::read_parSwVersion, slot(2, 115), {Item::parSwVersion}),
    read(Item::read_parParamVersion, slot(2, 116), {Item::parParamVersion}),

    // Debug
    read(Item::read_parDaaIndex1, slot(2, 135), {Item::parDaaIndex1}),
    write(Item::write_parDaaIndex1, slot(2, 135), {Item::parDaaIndex1}),
    read(Item::read_parDaaIndex2, slot(2, 136), {Item::parDaaIndex2}),
    write(Item::write_parDaaIndex2, slot(2, 136), {Item::parDaaIndex2}),
    read(Item::read_parDaaRdWrValue, slot(2, 137), {Item::parDaaRdWrValue}),
    write(Item::write_parDaaRdWrValue, slot(2, 137), {Item::parDaaRdWrValue}),
    read(Item::read_parErrorStateOfAlgorithm, slot(2, 141), {Item::parErrorStateOfAlgorithm}),
    read(Item::read_parStateOfAlgorithm, slot(2, 142), {Item::parStateOfAlgorithm}),
};

}  // namespace kvr
