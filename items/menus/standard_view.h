#pragma once

#include "items/common/member_names.h"
#include "items/menus/shared_entries.h"

// The two root menus, and the standard view with its eight pages.
namespace kvr::menus {

inline constexpr char standardViewLabel[] =
    "Standard View (manufacturer specific table)  |de|Standard Ansicht (herstellerspezifische Tabelle)";
inline constexpr char basicSetupLabel[] = "Basic Setup  |de|Grundabgleich";
inline constexpr char linearisationLabel[] = "Linearisation  |de|Linearisierung";
inline constexpr char extendedCalibrationLabel[] = "Extended Calibration  |de|erweit. Abgleich";
inline constexpr char profibusLabel[] = "Profibus Parameters  |de|Profibus Parameter";
inline constexpr char diagnosticsLabel[] = "Diagnostics  |de|Diagnose";
inline constexpr char systemParametersLabel[] = "System Parameters  |de|System Parameter";

inline constexpr MenuEntry tagMember = member(Item::collectionTag, memberName::parTagMPM);

inline constexpr MenuEntry vesselSetup[] = {
    Item::parTankShape,        Item::parDielectricConstant, Item::parProcessCondition,
    Item::parEmptyCalibration, Item::parFullCalibration,    Item::parTubeDiameter,
};

inline constexpr Page basicSetupOnline = {
    basicSetupLabel,
    {
        onlyIf(isPrinting, Item::parMeasuredValue),
        Item::parProtSoftVersionString,
        Item::parTagNumber,
        Item::parDeviceName,
        Item::parOrderCode,
        vesselSetup,
        mappingProcedure,
    },
};

inline constexpr Page basicSetupOffline = {basicSetupLabel, {tagMember, Item::parMeasuredValue, vesselSetup}};
inline constexpr Page basicSetupDevice = {basicSetupLabel,
                                          {tagMember, onlyIf(isPrinting, Item::parMeasuredValue), vesselSetup}};

inline constexpr Page safetySettings = {
    "Safety Settings  |de|Sicherheitseinstellungen",
    {
        Item::parOutputOnAlarm,
        echoLossReaction,
        safetyDistance,
        readOnlyOffline(Item::parOperationMode),
    },
};

inline constexpr Page linearisationOnline = {
    linearisationLabel,
    {
        linearisationMode,
        Item::parCylinderVessel,
        Item::parCustomerUnit,
        Item::parMaxVolume,
        tablePointInput,
        Item::parActualError,
    },
};

inline constexpr Page linearisationOffline = {
    linearisationLabel,
    {
        linearisationMode,
        Item::parCustomerUnit,
        readOnly(tablePointInput),
        readOnly(vesselSize),
    },
};

inline constexpr Page extendedCalibrationOnline = {
    extendedCalibrationLabel,
    {
        mappingProcedure,
        presentMapping,
        qualifiedSoftwareRevision,
        Item::parEchoQuality,
        fineTuning,
    },
};

inline constexpr Page extendedCalibrationOffline = {
    extendedCalibrationLabel,
    {
        qualifiedSoftwareRevision,
        readOnly(mappingControls),
        readOnly(presentMapping),
        readOnly(Item::parEchoQuality),
        fineTuning,
    },
};

inline constexpr MenuEntry busValues[] = {
    busOutput,
    readOnlyOffline(deviceSimulation),
    busValueSelection,
    Item::parPADisplayValue,
};

inline constexpr Page displaySettings = {
    "Display  |de|Anzeige",
    {
        Item::parLanguage,
        Item::parBackToHome,
        Item::parFormatDisplay_ft,
        Item::parNoOfDecimals,
        Item::parSeparationCharacter,
    },
};

inline constexpr MenuEntry diagnostics[] = {
    readOnlyOffline(Item::parLastError),
    Item::parClearLastError,
    Item::parShowAccess,
    Item::parOperationCode,
    onlineOnly(Item::parReset),
    readOnly(Item::parMeasuredDistance),
    readOnlyOffline(Item::parMeasuredLevel),
    readOnlyOffline(Item::parApplicationParameter),
};
inline constexpr Page diagnosticsOnline = {diagnosticsLabel, {onlyIf(isPrinting, Item::parActualError), diagnostics}};
inline constexpr Page diagnosticsOffline = {diagnosticsLabel, {readOnly(Item::parActualError), diagnostics}};
inline constexpr Page diagnosticsDevice = {diagnosticsLabel,
                                           {onlyIf(isPrinting, readOnly(Item::parActualError)), diagnostics}};

// Offline, the tag may be edited whatever the access code.
inline constexpr Page systemSettingsOffline = {systemParametersLabel, {tagMember, systemParameters}};
inline constexpr Page systemSettings = {systemParametersLabel,
                                        {readOnlyUnless(hasCustomerAccess, tagMember), systemParameters}};

// A root holds both trees of profile tabs. Their validity lets the host show one.
inline constexpr MenuRow rootMenus[] = {
    {Item::DTM_online_root_menu,
     onlineAfterLabel,
     {"Online", {Item::OV_S_Matrix_online, Item::Tab_s_PA_Profil_online, Item::Tab_s_PA_Profil_RO_online}}},
    {Item::DTM_offline_root_menu,
     offlineAfterLabel,
     {"Offline", {Item::OV_S_Matrix_offline, Item::Tab_s_PA_Profil_offline, Item::Tab_s_PA_Profil_RO_offline}}},
};

inline constexpr MenuRow standardViews[] = {
    {Item::OV_S_Matrix_online,
     online,
     {standardViewLabel,
      {
          Item::var_basic_setup_online,
          Item::var_safety_settings_online,
          Item::var_linearisation_online,
          Item::var_extended_calibration_online,
          Item::var_profibus_parameter_online,
          Item::var_display_online,
          Item::var_diagnostics_online,
          Item::var_system_parameter_online,
          onlyIf(showsServiceParameters, Item::var_service_online),
      }}},
    {Item::var_basic_setup_online, online, basicSetupOnline},
    {Item::var_safety_settings_online, online, safetySettings},
    {Item::var_linearisation_online, online, linearisationOnline},
    {Item::var_extended_calibration_online, online, extendedCalibrationOnline},
    {Item::var_profibus_parameter_online,
     online,
     {profibusLabel, {busIdentity, Item::phys_pa_set_unit_to_bus_online, busValues}}},
    {Item::var_display_online, online, displaySettings},
    {Item::var_diagnostics_online, online, diagnosticsOnline},
    {Item::var_system_parameter_online, online, systemSettings},

    {Item::OV_S_Matrix_offline,
     offline,
     {standardViewLabel,
      {
          Item::var_basic_setup_offline,
          Item::var_safety_settings_offline,
          Item::var_linearisation_offline,
          Item::var_extended_calibration_offline,
          Item::var_profibus_parameter_offline,
          Item::var_display_offline,
          Item::var_diagnostics_offline,
          Item::var_system_parameter_offline,
          onlyIf(showsServiceParameters, Item::var_service_offline),
      }}},
    {Item::var_basic_setup_offline, offline, basicSetupOffline},
    {Item::var_safety_settings_offline, offline, safetySettings},
    {Item::var_linearisation_offline, offline, linearisationOffline},
    {Item::var_extended_calibration_offline, offline, extendedCalibrationOffline},
    {Item::var_profibus_parameter_offline,
     offline,
     {profibusLabel, {busIdentity, Item::phys_pa_set_unit_to_bus_offline, busValues}}},
    {Item::var_display_offline, offline, displaySettings},
    {Item::var_diagnostics_offline, offline, diagnosticsOffline},
    {Item::var_system_parameter_offline, offline, systemSettingsOffline},

    // The device's own view takes the offline entries, with the guards of the online one, and doesn't offer to set
    // the unit to the bus.
    {Item::OV_S_Matrix,
     offline,
     {standardViewLabel,
      {
          Item::var_basic_setup,
          Item::var_safety_settings,
          Item::var_linearisation,
          Item::var_extended_calibration,
          Item::var_profibus_parameter,
          Item::var_display,
          Item::var_diagnostics,
          Item::var_system_parameter,
          onlyIf(showsServiceParameters, Item::var_service),
      }}},
    {Item::var_basic_setup, offline, basicSetupDevice},
    {Item::var_safety_settings, offline, safetySettings},
    {Item::var_linearisation, offline, linearisationOffline},
    {Item::var_extended_calibration, offline, extendedCalibrationOffline},
    {Item::var_profibus_parameter, offline, {profibusLabel, {busIdentity, busValues}}},
    {Item::var_display, offline, displaySettings},
    {Item::var_diagnostics, offline, diagnosticsDevice},
    {Item::var_system_parameter, offline, systemSettings},
};

}  // namespace kvr::menus
