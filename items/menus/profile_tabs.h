#pragma once

#include "items/common/codes.h"
#include "items/common/texts.h"
#include "items/menus/shared_entries.h"

// The tabs of the PA profile: an editable and a read-only tree, online, offline and in the device's own menus.
namespace kvr::menus {

inline bool hasTextualOutputUnit(Call& call) { return call.is(Item::func1_AI_out_unit, unit::textual); }

inline constexpr char profileLabel[] = "Microwave Level Meter  |de|Radar Füllstandsmeßeinrichtung";
inline constexpr char identificationLabel[] =
    "Identification  |de|Identifikation  |fr|Identification  |it|Identificazione  |es|Identificación";
inline constexpr char operationUnitLabel[] =
    "Operation Unit  |de|Betriebseinheit  |fr|Unité de commande  |it|Unità operativa  |es|Unidad operativa";

inline constexpr MenuEntry userTexts[] = {Item::phys_descriptor, Item::phys_message};
/// Offline, the tag may be edited whatever the access code, even in the read-only tree.
inline constexpr Page operationUnitTab = {operationUnitLabel, {Item::phys_tag_desc, userTexts}};
inline constexpr Page tagOnlyOperationUnitTab = {operationUnitLabel, {Item::phys_tag_desc, readOnly(userTexts)}};
/// Online and in the device's own tabs, only a customer-level code lets the user edit the tag.
inline constexpr MenuEntry guardedTag = readOnlyUnless(hasCustomerAccess, Item::phys_tag_desc);
inline constexpr Page guardedOperationUnitTab = {operationUnitLabel, {guardedTag, userTexts}};
/// Online, the editable tree shows this tab too.
inline constexpr Page guardedTagOnlyOperationUnitTab = {operationUnitLabel, {guardedTag, readOnly(userTexts)}};

inline constexpr Page deviceTab = {
    "Device  |de|Gerät  |fr|Appareil  |it|Dispositivo  |es|Aparato",
    {
        Item::phys_device_man_id,
        Item::phys_device_ser_num,
        Item::phys_software_rev,
        Item::phys_hardware_rev,
        Item::phys_install_date,
        Item::phys_st_rev,
    },
};

inline constexpr Page processValueScaleTab = {
    "Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  |it|Scala di valori di misura  "
    "|es|Escala v. medidos",
    {
        Item::func1_AI_pv_lower_range_value,
        Item::func1_AI_pv_upper_range_value,
    },
};

inline constexpr Page outputSignalTab = {
    "Output Signal  |de|Ausgangssignal  |fr|Signal de sortie  |it|Segnale di uscita  |es|Señal de salida",
    {
        Item::func1_AI_out_lower_range_value,
        Item::func1_AI_out_upper_range_value,
        Item::func1_AI_out_unit,
        onlyIf(hasTextualOutputUnit, Item::func1_AI_out_unit_text),
        Item::func1_AI_pv_ftime,
        Item::func1_AI_out_decimal_point,
    },
};

inline constexpr Page outputLimitsTab = {
    "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
    "|es|Límites de salida",
    {
        Item::func1_AI_lo_lo_lim,
        Item::func1_AI_lo_lim,
        Item::func1_AI_hi_lim,
        Item::func1_AI_hi_hi_lim,
        Item::func1_AI_alarm_hys,
    },
};

inline constexpr Page failSafeTab = {
    text::failSafeMode,
    {
        Item::func1_AI_FSafeType,
        Item::func1_AI_FSafeValue,
    },
};

inline constexpr Page certificatesTab = {
    "Certificates and Approvals  |de|Zertifikate und Zulassungen  |fr|Certificats et homologations  "
    "|it|Certificati e omologazioni  |es|Certificados y homologaciones",
    {
        Item::phys_device_certification,
    },
};

inline constexpr MenuRow onlineProfileTabs[] = {
    {Item::Tab_s_PA_Profil_online,
     online,
     {profileLabel,
      {Item::Tab_s_ident_online, Item::Tab_s_input_online, Item::Tab_s_output_online,
       Item::Tab_s_certificates_online}}},
    {Item::Tab_s_ident_online,
     online,
     {identificationLabel, {Item::Tab_s_ident_opunit_online, Item::Tab_s_ident_device_online}}},
    {Item::Tab_s_ident_opunit_online, online, guardedTagOnlyOperationUnitTab},
    {Item::Tab_s_ident_device_online, online, deviceTab},
    {Item::Tab_s_input_online, online, {text::input, {Item::Tab_s_input_measwindow_online}}},
    {Item::Tab_s_input_measwindow_online, online, processValueScaleTab},
    {Item::Tab_s_output_online,
     online,
     {text::output,
      {Item::Tab_s_output_signal_online, Item::Tab_s_output_limits_online, Item::Tab_s_func1_FSafe_online}}},
    {Item::Tab_s_output_signal_online, online, outputSignalTab},
    {Item::Tab_s_output_limits_online, online, outputLimitsTab},
    {Item::Tab_s_func1_FSafe_online, online, failSafeTab},
    {Item::Tab_s_certificates_online, online, certificatesTab},

    {Item::Tab_s_PA_Profil_RO_online,
     online,
     {profileLabel,
      {Item::Tab_s_ident_RO_online, Item::Tab_s_input_RO_online, Item::Tab_s_output_RO_online,
       Item::Tab_s_certificates_RO_online}}},
    {Item::Tab_s_ident_RO_online,
     online,
     {identificationLabel, {Item::Tab_s_ident_opunit_RO_online, Item::Tab_s_ident_device_RO_online}}},
    {Item::Tab_s_ident_opunit_RO_online, online, guardedTagOnlyOperationUnitTab},
    {Item::Tab_s_ident_device_RO_online, online, readOnlyPage(deviceTab)},
    {Item::Tab_s_input_RO_online, online, {text::input, {Item::Tab_s_input_measwindow_RO_online}}},
    {Item::Tab_s_input_measwindow_RO_online, online, readOnlyPage(processValueScaleTab)},
    {Item::Tab_s_output_RO_online,
     online,
     {text::output,
      {Item::Tab_s_output_signal_RO_online, Item::Tab_s_output_limits_RO_online, Item::Tab_s_func1_FSafe_RO_online}}},
    {Item::Tab_s_output_signal_RO_online, online, readOnlyPage(outputSignalTab)},
    {Item::Tab_s_output_limits_RO_online, online, readOnlyPage(outputLimitsTab)},
    {Item::Tab_s_func1_FSafe_RO_online, online, readOnlyPage(failSafeTab)},
    {Item::Tab_s_certificates_RO_online, online, readOnlyPage(certificatesTab)},
};

inline constexpr MenuRow offlineProfileTabs[] = {
    {Item::Tab_s_PA_Profil_offline,
     offline,
     {profileLabel,
      {Item::Tab_s_ident_offline, Item::Tab_s_input_offline, Item::Tab_s_output_offline,
       Item::Tab_s_certificates_offline}}},
    {Item::Tab_s_ident_offline,
     offline,
     {identificationLabel, {Item::Tab_s_ident_opunit_offline, Item::Tab_s_ident_device_offline}}},
    {Item::Tab_s_ident_opunit_offline, offline, operationUnitTab},
    {Item::Tab_s_ident_device_offline, offline, deviceTab},
    {Item::Tab_s_input_offline, offline, {text::input, {Item::Tab_s_input_measwindow_offline}}},
    {Item::Tab_s_input_measwindow_offline, offline, processValueScaleTab},
    {Item::Tab_s_output_offline,
     offline,
     {text::output,
      {Item::Tab_s_output_signal_offline, Item::Tab_s_output_limits_offline, Item::Tab_s_func1_FSafe_offline}}},
    {Item::Tab_s_output_signal_offline, offline, outputSignalTab},
    {Item::Tab_s_output_limits_offline, offline, outputLimitsTab},
    {Item::Tab_s_func1_FSafe_offline, offline, failSafeTab},
    {Item::Tab_s_certificates_offline, offline, certificatesTab},

    {Item::Tab_s_PA_Profil_RO_offline,
     offline,
     {profileLabel,
      {Item::Tab_s_ident_RO_offline, Item::Tab_s_input_RO_offline, Item::Tab_s_output_RO_offline,
       Item::Tab_s_certificates_RO_offline}}},
    {Item::Tab_s_ident_RO_offline,
     offline,
     {identificationLabel, {Item::Tab_s_ident_opunit_RO_offline, Item::Tab_s_ident_device_RO_offline}}},
    {Item::Tab_s_ident_opunit_RO_offline, offline, tagOnlyOperationUnitTab},
    {Item::Tab_s_ident_device_RO_offline, offline, readOnlyPage(deviceTab)},
    {Item::Tab_s_input_RO_offline, offline, {text::input, {Item::Tab_s_input_measwindow_RO_offline}}},
    {Item::Tab_s_input_measwindow_RO_offline, offline, readOnlyPage(processValueScaleTab)},
    {Item::Tab_s_output_RO_offline,
     offline,
     {text::output,
      {Item::Tab_s_output_signal_RO_offline, Item::Tab_s_output_limits_RO_offline,
       Item::Tab_s_func1_FSafe_RO_offline}}},
    {Item::Tab_s_output_signal_RO_offline, offline, readOnlyPage(outputSignalTab)},
    {Item::Tab_s_output_limits_RO_offline, offline, readOnlyPage(outputLimitsTab)},
    {Item::Tab_s_func1_FSafe_RO_offline, offline, readOnlyPage(failSafeTab)},
    {Item::Tab_s_certificates_RO_offline, offline, readOnlyPage(certificatesTab)},
};

// The device's own tabs follow the offline ones, but guard the tag as the online ones do.
inline constexpr MenuRow deviceProfileTabs[] = {
    {Item::Tab_s_PA_Profil,
     offline,
     {profileLabel, {Item::Tab_s_ident, Item::Tab_s_input, Item::Tab_s_output, Item::Tab_s_certificates}}},
    {Item::Tab_s_ident, offline, {identificationLabel, {Item::Tab_s_ident_opunit, Item::Tab_s_ident_device}}},
    {Item::Tab_s_ident_opunit, offline, guardedOperationUnitTab},
    {Item::Tab_s_ident_device, offline, deviceTab},
    {Item::Tab_s_input, offline, {text::input, {Item::Tab_s_input_measwindow}}},
    {Item::Tab_s_input_measwindow, offline, processValueScaleTab},
    {Item::Tab_s_output,
     offline,
     {text::output, {Item::Tab_s_output_signal, Item::Tab_s_output_limits, Item::Tab_s_func1_FSafe}}},
    {Item::Tab_s_output_signal, offline, outputSignalTab},
    {Item::Tab_s_output_limits, offline, outputLimitsTab},
    {Item::Tab_s_func1_FSafe, offline, failSafeTab},
    {Item::Tab_s_certificates, offline, certificatesTab},

    {Item::Tab_s_PA_Profil_RO,
     offline,
     {profileLabel, {Item::Tab_s_ident_RO, Item::Tab_s_input_RO, Item::Tab_s_output_RO, Item::Tab_s_certificates_RO}}},
    {Item::Tab_s_ident_RO, offline, {identificationLabel, {Item::Tab_s_ident_opunit_RO, Item::Tab_s_ident_device_RO}}},
    {Item::Tab_s_ident_opunit_RO, offline, guardedTagOnlyOperationUnitTab},
    {Item::Tab_s_ident_device_RO, offline, readOnlyPage(deviceTab)},
    {Item::Tab_s_input_RO, offline, {text::input, {Item::Tab_s_input_measwindow_RO}}},
    {Item::Tab_s_input_measwindow_RO, offline, readOnlyPage(processValueScaleTab)},
    {Item::Tab_s_output_RO,
     offline,
     {text::output, {Item::Tab_s_output_signal_RO, Item::Tab_s_output_limits_RO, Item::Tab_s_func1_FSafe_RO}}},
    {Item::Tab_s_output_signal_RO, offline, readOnlyPage(outputSignalTab)},
    {Item::Tab_s_output_limits_RO, offline, readOnlyPage(outputLimitsTab)},
    {Item::Tab_s_func1_FSafe_RO, offline, readOnlyPage(failSafeTab)},
    {Item::Tab_s_certificates_RO, offline, readOnlyPage(certificatesTab)},
};

}  // namespace kvr::menus
