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

/// The eleven menus of one tree of profile tabs, and what sets the tree apart.
struct ProfileTree {
    Item root, identification, operationUnit, device, input, processValueScale, output, outputSignal, outputLimits,
        failSafe, certificates;
    Access access;
    bool readOnly;
    const Page* operationUnitPage;

    constexpr Page shown(Page page) const { return readOnly ? readOnlyPage(page) : page; }
};

template <ProfileTree tree>
inline constexpr MenuRow profileTabs[] = {
    {tree.root, tree.access, {profileLabel, {tree.identification, tree.input, tree.output, tree.certificates}}},
    {tree.identification, tree.access, {identificationLabel, {tree.operationUnit, tree.device}}},
    {tree.operationUnit, tree.access, *tree.operationUnitPage},
    {tree.device, tree.access, tree.shown(deviceTab)},
    {tree.input, tree.access, {text::input, {tree.processValueScale}}},
    {tree.processValueScale, tree.access, tree.shown(processValueScaleTab)},
    {tree.output, tree.access, {text::output, {tree.outputSignal, tree.outputLimits, tree.failSafe}}},
    {tree.outputSignal, tree.access, tree.shown(outputSignalTab)},
    {tree.outputLimits, tree.access, tree.shown(outputLimitsTab)},
    {tree.failSafe, tree.access, tree.shown(failSafeTab)},
    {tree.certificates, tree.access, tree.shown(certificatesTab)},
};

inline constexpr auto& onlineProfileTabs = profileTabs<ProfileTree{
    .root = Item::Tab_s_PA_Profil_online,
    .identification = Item::Tab_s_ident_online,
    .operationUnit = Item::Tab_s_ident_opunit_online,
    .device = Item::Tab_s_ident_device_online,
    .input = Item::Tab_s_input_online,
    .processValueScale = Item::Tab_s_input_measwindow_online,
    .output = Item::Tab_s_output_online,
    .outputSignal = Item::Tab_s_output_signal_online,
    .outputLimits = Item::Tab_s_output_limits_online,
    .failSafe = Item::Tab_s_func1_FSafe_online,
    .certificates = Item::Tab_s_certificates_online,
    .access = online,
    .readOnly = false,
    .operationUnitPage = &guardedTagOnlyOperationUnitTab,
}>;

inline constexpr auto& onlineReadOnlyProfileTabs = profileTabs<ProfileTree{
    .root = Item::Tab_s_PA_Profil_RO_online,
    .identification = Item::Tab_s_ident_RO_online,
    .operationUnit = Item::Tab_s_ident_opunit_RO_online,
    .device = Item::Tab_s_ident_device_RO_online,
    .input = Item::Tab_s_input_RO_online,
    .processValueScale = Item::Tab_s_input_measwindow_RO_online,
    .output = Item::Tab_s_output_RO_online,
    .outputSignal = Item::Tab_s_output_signal_RO_online,
    .outputLimits = Item::Tab_s_output_limits_RO_online,
    .failSafe = Item::Tab_s_func1_FSafe_RO_online,
    .certificates = Item::Tab_s_certificates_RO_online,
    .access = online,
    .readOnly = true,
    .operationUnitPage = &guardedTagOnlyOperationUnitTab,
}>;

inline constexpr auto& offlineProfileTabs = profileTabs<ProfileTree{
    .root = Item::Tab_s_PA_Profil_offline,
    .identification = Item::Tab_s_ident_offline,
    .operationUnit = Item::Tab_s_ident_opunit_offline,
    .device = Item::Tab_s_ident_device_offline,
    .input = Item::Tab_s_input_offline,
    .processValueScale = Item::Tab_s_input_measwindow_offline,
    .output = Item::Tab_s_output_offline,
    .outputSignal = Item::Tab_s_output_signal_offline,
    .outputLimits = Item::Tab_s_output_limits_offline,
    .failSafe = Item::Tab_s_func1_FSafe_offline,
    .certificates = Item::Tab_s_certificates_offline,
    .access = offline,
    .readOnly = false,
    .operationUnitPage = &operationUnitTab,
}>;

inline constexpr auto& offlineReadOnlyProfileTabs = profileTabs<ProfileTree{
    .root = Item::Tab_s_PA_Profil_RO_offline,
    .identification = Item::Tab_s_ident_RO_offline,
    .operationUnit = Item::Tab_s_ident_opunit_RO_offline,
    .device = Item::Tab_s_ident_device_RO_offline,
    .input = Item::Tab_s_input_RO_offline,
    .processValueScale = Item::Tab_s_input_measwindow_RO_offline,
    .output = Item::Tab_s_output_RO_offline,
    .outputSignal = Item::Tab_s_output_signal_RO_offline,
    .outputLimits = Item::Tab_s_output_limits_RO_offline,
    .failSafe = Item::Tab_s_func1_FSafe_RO_offline,
    .certificates = Item::Tab_s_certificates_RO_offline,
    .access = offline,
    .readOnly = true,
    .operationUnitPage = &tagOnlyOperationUnitTab,
}>;

// The device's own tabs follow the offline ones, but guard the tag as the online ones do.

inline constexpr auto& deviceProfileTabs = profileTabs<ProfileTree{
    .root = Item::Tab_s_PA_Profil,
    .identification = Item::Tab_s_ident,
    .operationUnit = Item::Tab_s_ident_opunit,
    .device = Item::Tab_s_ident_device,
    .input = Item::Tab_s_input,
    .processValueScale = Item::Tab_s_input_measwindow,
    .output = Item::Tab_s_output,
    .outputSignal = Item::Tab_s_output_signal,
    .outputLimits = Item::Tab_s_output_limits,
    .failSafe = Item::Tab_s_func1_FSafe,
    .certificates = Item::Tab_s_certificates,
    .access = offline,
    .readOnly = false,
    .operationUnitPage = &guardedOperationUnitTab,
}>;

inline constexpr auto& deviceReadOnlyProfileTabs = profileTabs<ProfileTree{
    .root = Item::Tab_s_PA_Profil_RO,
    .identification = Item::Tab_s_ident_RO,
    .operationUnit = Item::Tab_s_ident_opunit_RO,
    .device = Item::Tab_s_ident_device_RO,
    .input = Item::Tab_s_input_RO,
    .processValueScale = Item::Tab_s_input_measwindow_RO,
    .output = Item::Tab_s_output_RO,
    .outputSignal = Item::Tab_s_output_signal_RO,
    .outputLimits = Item::Tab_s_output_limits_RO,
    .failSafe = Item::Tab_s_func1_FSafe_RO,
    .certificates = Item::Tab_s_certificates_RO,
    .access = offline,
    .readOnly = true,
    .operationUnitPage = &guardedTagOnlyOperationUnitTab,
}>;

}  // namespace kvr::menus
