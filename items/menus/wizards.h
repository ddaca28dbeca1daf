#pragma once

#include "items/menus/shared_entries.h"

// The dialogs that lead through the settings step by step. The service wizard is with the service pages.
namespace kvr::menus {

inline constexpr char step1Of3[] = "Step 1/3";
inline constexpr char step2Of3[] = "Step 2/3";
inline constexpr char step3Of3[] = "Step 3/3";

inline constexpr MenuRow wizards[] = {
    {Item::OnlineDialog_Adjust_BasicSetup,
     online,
     {noLabel,
      {Item::page_Basic_Setup_1_4, Item::page_Basic_Setup_2_4, Item::page_Basic_Setup_3_4,
       Item::page_Basic_Setup_4_4}}},
    {Item::page_Basic_Setup_1_4, online, emptyPage},
    {Item::page_Basic_Setup_2_4, online, emptyPage},
    {Item::page_Basic_Setup_3_4, online, emptyPage},
    {Item::page_Basic_Setup_4_4, online, emptyPage},

    {Item::OnlineDialog_Adjust_SafetySettings,
     online,
     {noLabel,
      {Item::page_Safety_Settings_1_4, Item::page_Safety_Settings_2_4, Item::page_Safety_Settings_3_4,
       Item::page_Safety_Settings_4_4}}},
    {Item::page_Safety_Settings_1_4, online, {"Step 1/4", {Item::parOutputOnAlarm}}},
    {Item::page_Safety_Settings_2_4, online, {"Step 2/4", {echoLossReaction}}},
    {Item::page_Safety_Settings_3_4, online, {"Step 3/4", {safetyDistance}}},
    {Item::page_Safety_Settings_4_4, online, {"Step 4/4", {Item::parOperationMode}}},

    {Item::OnlineDialog_Adjust_Linearisation,
     online,
     {noLabel, {Item::page_Linearisation_1_3, Item::page_Linearisation_2_3, Item::page_Linearisation_3_3}}},
    {Item::page_Linearisation_1_3, online, {step1Of3, {linearisationMode}}},
    {Item::page_Linearisation_2_3, online, {step2Of3, {Item::parCustomerUnit, tablePointInput, vesselSize}}},
    {Item::page_Linearisation_3_3, online, {step3Of3, {Item::parLinearisation}}},

    {Item::OnlineDialog_Adjust_ExtendedCalibration,
     online,
     {noLabel,
      {Item::page_Extended_Calibration_1_3, Item::page_Extended_Calibration_2_3, Item::page_Extended_Calibration_3_3}}},
    {Item::page_Extended_Calibration_1_3, online, {step1Of3, {mappingProcedure}}},
    {Item::page_Extended_Calibration_2_3, online, {step2Of3, {presentMapping}}},
    {Item::page_Extended_Calibration_3_3,
     online,
     {step3Of3, {Item::phys_software_rev, Item::parEchoQuality, fineTuning}}},

    {Item::OnlineDialog_Adjust_ProfibusParam,
     online,
     {noLabel, {Item::page_Profibus_Param_1_3, Item::page_Profibus_Param_2_3, Item::page_Profibus_Param_3_3}}},
    {Item::page_Profibus_Param_1_3, online, {step1Of3, {busIdentity}}},
    {Item::page_Profibus_Param_2_3, online, {step2Of3, {busOutput, busValueSelection}}},
    {Item::page_Profibus_Param_3_3, online, {step3Of3, {deviceSimulation}}},

    {Item::OnlineDialog_Adjust_Display, online, {noLabel, {Item::page_Display_1_1}}},
    {Item::page_Display_1_1, online, emptyPage},

    {Item::OnlineDialog_Adjust_Diagnostics,
     online,
     {noLabel, {Item::page_Diagnostics_1_2, Item::page_Diagnostics_2_2}}},
    {Item::page_Diagnostics_1_2, online, {noLabel, {readOnly(Item::TitleDiagnosticsReset)}}},
    {Item::page_Diagnostics_2_2, online, emptyPage},

    {Item::OnlineDialog_Adjust_SystemParam, online, {noLabel, {Item::page_System_Param_1_1}}},
    {Item::page_System_Param_1_1, online, {"Step 1/1", {Item::parTagNumber, systemParameters}}},
};

}  // namespace kvr::menus
