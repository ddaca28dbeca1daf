#pragma once

#include "items/commands/command_row.h"

// The commands of the transducer block and of the operating parameters.
namespace kvr {

inline constexpr CommandRow transducerCommands[] = {
    // Block header
    read(Item::read_trans1_blk, transducerBlock(0),
         {Item::trans1_blk_reserve, Item::trans1_blk_object, Item::trans1_blk_parent_class, Item::trans1_blk_class,
          Item::trans1_blk_dd_reference, Item::trans1_blk_dd_rev, Item::trans1_blk_profile,
          Item::trans1_blk_profile_rev, Item::trans1_blk_execution_time, Item::trans1_blk_num_parameters,
          Item::trans1_blk_index_view_1, Item::trans1_blk_num_view_lists}),
    read(Item::read_trans1_st_rev, transducerBlock(1), {Item::trans1_st_rev}),
    read(Item::read_trans1_tag_desc, transducerBlock(2), {Item::trans1_tag_desc}),
    write(Item::write_trans1_tag_desc, transducerBlock(2), {Item::trans1_tag_desc}),
    read(Item::read_trans1_strategy, transducerBlock(3), {Item::trans1_strategy}),
    write(Item::write_trans1_strategy, transducerBlock(3), {Item::trans1_strategy}),
    read(Item::read_trans1_alert_key, transducerBlock(4), {Item::trans1_alert_key}),
    write(Item::write_trans1_alert_key, transducerBlock(4), {Item::trans1_alert_key}),
    read(Item::read_trans1_target_mode, transducerBlock(5), {Item::trans1_target_mode}),
    write(Item::write_trans1_target_mode, transducerBlock(5), {Item::trans1_target_mode}),
    read(Item::read_trans1_mode, transducerBlock(6),
         {Item::trans1_actual_mode, Item::trans1_permitted_mode, Item::trans1_normal_mode}),
    read(Item::read_trans1_alarm, transducerBlock(7),
         {Item::trans1_current_state_alarm_sum, Item::trans1_unacknowledged_state_alarm_sum,
          Item::trans1_unreported_state_alarm_sum, Item::trans1_disabled_state_alarm_sum}),

    // Basic setup
    read(Item::read_parMeasuredValue, transducerBlock(8), {Item::parMeasuredValue}),
    read(Item::read_parTankShape, transducerBlock(10), {Item::parTankShape}),
    write(Item::write_parTankShape, transducerBlock(10), {Item::parTankShape}),
    read(Item::read_parDielectricConstant, transducerBlock(11), {Item::parDielectricConstant}),
    write(Item::write_parDielectricConstant, transducerBlock(11), {Item::parDielectricConstant}),
    read(Item::read_parProcessCondition, transducerBlock(12), {Item::parProcessCondition}),
    write(Item::write_parProcessCondition, transducerBlock(12), {Item::parProcessCondition}),
    read(Item::read_parEmptyCalibration, transducerBlock(13), {Item::parEmptyCalibration}),
    write(Item::write_parEmptyCalibration, transducerBlock(13), {Item::parEmptyCalibration}),
    read(Item::read_parFullCalibration, transducerBlock(14), {Item::parFullCalibration}),
    write(Item::write_parFullCalibration, transducerBlock(14), {Item::parFullCalibration}),
    read(Item::read_parTubeDiameter, transducerBlock(15), {Item::parTubeDiameter}),
    write(Item::write_parTubeDiameter, transducerBlock(15), {Item::parTubeDiameter}),

    // Safety settings
    read(Item::read_parOutputOnAlarm, transducerBlock(18), {Item::parOutputOnAlarm}),
    write(Item::write_parOutputOnAlarm, transducerBlock(18), {Item::parOutputOnAlarm}),
    read(Item::read_parReactionLostEcho, transducerBlock(20), {Item::parReactionLostEcho}),
    write(Item::write_parReactionLostEcho, transducerBlock(20), {Item::parReactionLostEcho}),
    read(Item::read_parRampInPercentPerMin, transducerBlock(21), {Item::parRampInPercentPerMin}),
    write(Item::write_parRampInPercentPerMin, transducerBlock(21), {Item::parRampInPercentPerMin}),
    read(Item::read_parDelayTimeOnLostEcho, transducerBlock(22), {Item::parDelayTimeOnLostEcho}),
    write(Item::write_parDelayTimeOnLostEcho, transducerBlock(22), {Item::parDelayTimeOnLostEcho}),
    read(Item::read_parLevelWithinSafetyDistance, transducerBlock(23), {Item::parLevelWithinSafetyDistance}),
    write(Item::write_parLevelWithinSafetyDistance, transducerBlock(23), {Item::parLevelWithinSafetyDistance}),
    read(Item::read_parInSafetyDistance, transducerBlock(24), {Item::parInSafetyDistance}),
    write(Item::write_parInSafetyDistance, transducerBlock(24), {Item::parInSafetyDistance}),
    read(Item::read_parAcknowledgeAlarm, transducerBlock(25), {Item::parAcknowledgeAlarm}),
    write(Item::write_parAcknowledgeAlarm, transducerBlock(25), {Item::parAcknowledgeAlarm}),
    read(Item::read_parOperationMode, transducerBlock(26), {Item::parOperationMode}),
    write(Item::write_parOperationMode, transducerBlock(26), {Item::parOperationMode}),

    // Linearisation
    read(Item::read_parLevelUllageMode, transducerBlock(38), {Item::parLevelUllageMode}),
    write(Item::write_parLevelUllageMode, transducerBlock(38), {Item::parLevelUllageMode}),
    read(Item::read_parLinearisation, transducerBlock(39), {Item::parLinearisation}),
    write(Item::write_parLinearisation, transducerBlock(39), {Item::parLinearisation}),
    read(Item::read_parCustomerUnitPA, transducerBlock(40), {Item::parCustomerUnit}),
    write(Item::write_parCustomerUnitPA, transducerBlock(40), {Item::parCustomerUnit}),
    read(Item::read_parTableNumber, transducerBlock(41), {Item::parTableNumber}),
    write(Item::write_parTableNumber, transducerBlock(41), {Item::parTableNumber}),
    read(Item::read_parInputLevelHalfAutomatic, transducerBlock(118), {Item::parInputLevelHalfAutomatic}),
    // Not 42, the gap that the other indices leave: the device takes the level at 119.
    read(Item::read_parInputLevelManual, transducerBlock(119), {Item::parInputLevelManual}),
    write(Item::write_parInputLevelManual, transducerBlock(119), {Item::parInputLevelManual}),
    read(Item::read_parInputVolume, transducerBlock(43), {Item::parInputVolume}),
    write(Item::write_parInputVolume, transducerBlock(43), {Item::parInputVolume}),
    read(Item::read_parMaxVolume, transducerBlock(44), {Item::parMaxVolume}),
    write(Item::write_parMaxVolume, transducerBlock(44), {Item::parMaxVolume}),
    read(Item::read_parCylinderVessel, transducerBlock(45), {Item::parCylinderVessel}),
    write(Item::write_parCylinderVessel, transducerBlock(45), {Item::parCylinderVessel}),

    // Extended calibration
    read(Item::read_parCheckDistance, transducerBlock(49), {Item::parCheckDistance}),
    write(Item::write_parCheckDistance, transducerBlock(49), {Item::parCheckDistance}),
    read(Item::read_parSuppressionDistance, transducerBlock(50), {Item::parSuppressionDistance}),
    write(Item::write_parSuppressionDistance, transducerBlock(50), {Item::parSuppressionDistance}),
    read(Item::read_parStartMappingRecord, transducerBlock(51), {Item::parStartMappingRecord}),
    write(Item::write_parStartMappingRecord, transducerBlock(51), {Item::parStartMappingRecord}),
    read(Item::read_parPresMapRange, transducerBlock(52), {Item::parPresMapRange}),
    read(Item::read_parCustTankMap, transducerBlock(53), {Item::parCustTankMap}),
    write(Item::write_parCustTankMap, transducerBlock(53), {Item::parCustTankMap}),
    read(Item::read_parEchoQuality, transducerBlock(54), {Item::parEchoQuality}),
    read(Item::read_parOffsetOfMeasuredDistance, transducerBlock(55), {Item::parOffsetOfMeasuredDistance}),
    write(Item::write_parOffsetOfMeasuredDistance, transducerBlock(55), {Item::parOffsetOfMeasuredDistance}),
    read(Item::read_parOutputDamping, transducerBlock(56), {Item::parOutputDamping}),
    write(Item::write_parOutputDamping, transducerBlock(56), {Item::parOutputDamping}),
    read(Item::read_parBlockingDistance, transducerBlock(57), {Item::parBlockingDistance}),
    write(Item::write_parBlockingDistance, transducerBlock(57), {Item::parBlockingDistance}),

    // PROFIBUS parameters
    read(Item::read_parPADeviceBusAddress, transducerBlock(58), {Item::parPADeviceBusAddress}),
    read(Item::read_parPAIdentNumberSelector, transducerBlock(59), {Item::parPAIdentNumberSelector}),
    write(Item::write_parPAIdentNumberSelector, transducerBlock(59), {Item::parPAIdentNumberSelector}),
    read(Item::read_parPASetUnitToBus, transducerBlock(60), {Item::parPASetUnitToBus}),
    // The write is a trigger: it sends 0, whatever the variable holds.
    write(Item::write_parPASetUnitToBus, transducerBlock(60), {constant(0)}),
    read(Item::read_parPAAIOutValue, transducerBlock(61), {Item::parPAAIOutValue}),
    read(Item::read_parPAAIOutStatus, transducerBlock(62), {Item::parPAAIOutStatus}),
    read(Item::read_parPA2ndCyclicValue, transducerBlock(65), {Item::parPA2ndCyclicValue}),
    write(Item::write_parPA2ndCyclicValue, transducerBlock(65), {Item::parPA2ndCyclicValue}),
    read(Item::read_parPASelectMainValue, transducerBlock(66), {Item::parPASelectMainValue}),
    write(Item::write_parPASelectMainValue, transducerBlock(66), {Item::parPASelectMainValue}),
    read(Item::read_parPADisplayValue, slot(1, 111),
         {Item::parPADisplayValue, Item::parPADisplayValueStatus, Item::parPADisplayValueAvailable}),
    read(Item::read_parPAProfileRevision, slot(1, 113), {Item::parPAProfileRevision}),

    // Simulation
    read(Item::read_parSimulation, transducerBlock(63), {Item::parSimulation}),
    write(Item::write_parSimulation, transducerBlock(63), {Item::parSimulation}),
    read(Item::read_parSimulationValueLevel, transducerBlock(120), {Item::parSimulationValueLevel}),
    write(Item::write_parSimulationValueLevel, transducerBlock(120), {Item::parSimulationValueLevel}),
    read(Item::read_parSimulationValueVolume, transducerBlock(121), {Item::parSimulationValueVolume}),
    write(Item::write_parSimulationValueVolume, transducerBlock(121), {Item::parSimulationValueVolume}),

    // Display
    read(Item::read_parLanguage, transducerBlock(70), {Item::parLanguage}),
    write(Item::write_parLanguage, transducerBlock(70), {Item::parLanguage}),
    read(Item::read_parBackToHome, transducerBlock(71), {Item::parBackToHome}),
    write(Item::write_parBackToHome, transducerBlock(71), {Item::parBackToHome}),
    read(Item::read_parFormatDisplay_ft, transducerBlock(72), {Item::parFormatDisplay_ft}),
    write(Item::write_parFormatDisplay_ft, transducerBlock(72), {Item::parFormatDisplay_ft}),
    read(Item::read_parNoOfDecimals, transducerBlock(73), {Item::parNoOfDecimals}),
    write(Item::write_parNoOfDecimals, transducerBlock(73), {Item::parNoOfDecimals}),
    read(Item::read_parSeparationCharacter, transducerBlock(74), {Item::parSeparationCharacter}),
    write(Item::write_parSeparationCharacter, transducerBlock(74), {Item::parSeparationCharacter}),

    // Diagnostics
    read(Item::read_parActualError, transducerBlock(98), {Item::parActualError}),
    read(Item::read_parLastError, transducerBlock(99), {Item::parLastError}),
    read(Item::read_parClearLastError, transducerBlock(100), {Item::parClearLastError}),
    write(Item::write_parClearLastError, transducerBlock(100), {Item::parClearLastError}),
    read(Item::read_parMeasuredDistance, transducerBlock(103), {Item::parMeasuredDistance}),
    read(Item::read_parMeasuredLevel, transducerBlock(104), {Item::parMeasuredLevel}),
    read(Item::read_parApplicationParameter, transducerBlock(106), {Item::parApplicationParameter}),
    read(Item::read_parReset, slot(1, 231), {Item::parReset}),
    write(Item::write_parReset, slot(1, 231), {Item::parReset}),

    // Access code
    read(Item::read_parOperationCode, transducerBlock(102), {Item::parOperationCode}),
    read(Item::read_parOperationCode_DIAGNOSTIC, transducerBlock(102), {Item::parOperationCode_DIAGNOSTIC}),
    write(Item::write_parOperationCode, transducerBlock(102), {Item::parOperationCode}),

    // System parameters
    read(Item::read_parTagNumber, transducerBlock(108), {Item::parTagNumber}),
    write(Item::write_parTagNumber, transducerBlock(108), {Item::parTagNumber}),
    read(Item::read_parProtSoftVersionString, transducerBlock(110), {Item::parProtSoftVersionString}),
    read(Item::read_parSerialNumber, transducerBlock(112), {Item::parSerialNumber}),
    read(Item::read_parDistanceUnitPA, transducerBlock(113), {Item::parDistanceUnit}),
    write(Item::write_parDistanceUnitPA, transducerBlock(113), {Item::parDistanceUnit}),
    read(Item::read_parDownloadMode, transducerBlock(116), {Item::parDownloadMode}),
    write(Item::write_parDownloadMode, transducerBlock(116), {Item::parDownloadMode}),
    read(Item::read_parAntennaExtensionLength, slot(1, 247), {Item::parAntennaExtensionLength}),
    write(Item::write_parAntennaExtensionLength, slot(1, 247), {Item::parAntennaExtensionLength}),
};

}  // namespace kvr
