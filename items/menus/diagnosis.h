#pragma once

#include "items/common/member_names.h"
#include "items/common/texts.h"
#include "items/menus/menu_row.h"

// The status of the device and the alarms of its analog-input block.
namespace kvr::menus {

inline constexpr char deviceStatusLabel[] =
    "Device Status  |de|Gerätezustand  |fr|Etat de l'appareil  |it|Stato del dispositivo  "
    "|es|Estado del aparato";

inline constexpr Page generalStatusPage = {
    "General  |de|Allgemein  |fr|Général  |it|Generale  |es|General",
    {
        readOnly(Item::parTagNumber),
        Item::phys_device_man_id,
        Item::phys_device_id,
        Item::phys_device_ser_num,
        Item::phys_software_rev,
        Item::phys_hardware_rev,
        readOnly(Item::phys_install_date),
        Item::phys_diagnosis,
    },
};

inline constexpr Page physicalBlockPage = {
    text::physicalBlock,
    {
        Item::phys_blk_object,
        Item::phys_blk_parent_class,
        Item::phys_blk_class,
        Item::phys_blk_dd_reference,
        Item::phys_blk_dd_rev,
        Item::phys_blk_profile,
        Item::phys_blk_profile_rev,
        Item::phys_st_rev,
        Item::phys_actual_mode,
    },
};

inline constexpr Page functionBlockPage = {
    text::output,
    {
        Item::func1_AI_blk_object,
        Item::func1_AI_blk_parent_class,
        Item::func1_AI_blk_class,
        Item::func1_AI_blk_dd_reference,
        Item::func1_AI_blk_dd_rev,
        Item::func1_AI_blk_profile,
        Item::func1_AI_blk_profile_rev,
        Item::func1_AI_st_rev,
        Item::func1_AI_actual_mode,
        readOnly(Item::func1_AI_simulation_enabled),
    },
};

inline constexpr Page alarmOverviewPage = {
    "Overview  |de|Übersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis",
    {
        readOnly(Item::func1_AI_hi_hi_lim),
        readOnly(Item::func1_AI_hi_lim),
        readOnly(Item::func1_AI_lo_lim),
        readOnly(Item::func1_AI_lo_lo_lim),
        member(Item::func1_blank, memberName::hi_hi_alm_state),
        member(Item::func1_blank, memberName::hi_alm_state),
        member(Item::func1_blank, memberName::lo_alm_state),
        member(Item::func1_blank, memberName::lo_lo_alm_state),
        member(Item::func1_blank, memberName::hi_hi_alm_value),
        member(Item::func1_blank, memberName::hi_alm_value),
        member(Item::func1_blank, memberName::lo_alm_value),
        member(Item::func1_blank, memberName::lo_lo_alm_value),
    },
    "Column 1: limit, column 2: state, column 3: alarm value  "
    "|de|Spalte 1: Grenzwert, Spalte 2: Zustand, Spalte 3: Alarmwert  "
    "|fr|Colonne 1 : Valeur limite, Colonne 2 : Etat, Colonne 3 : Valeur de l'alarme  "
    "|it|Colonna 1: Valore limite, colonna 2: stato, colonna 3: valore di allarme  "
    "|es|Columna 1: límite, Columna 2: estado, Columna 3: valor alarma",
};

inline constexpr Page alarmSummaryPage = {
    text::alarmSummary,
    {
        Item::func1_AI_current_state_alarm_sum,
        Item::func1_AI_unacknowledged_state_alarm_sum,
        Item::func1_AI_unreported_state_alarm_sum,
        Item::func1_AI_disabled_state_alarm_sum,
    },
};

inline constexpr Page upperAlarmPage = {
    text::upperAlarmLimitLabel,
    {
        Item::func1_AI_hi_hi_alm_unacknowledged,
        Item::func1_AI_hi_hi_alm_state,
        Item::func1_AI_hi_hi_alm_subcode,
        readOnly(Item::func1_AI_hi_hi_lim),
        Item::func1_AI_hi_hi_alm_value,
    },
};

inline constexpr Page upperWarningPage = {
    text::upperWarningLimitLabel,
    {
        Item::func1_AI_hi_alm_unacknowledged,
        Item::func1_AI_hi_alm_state,
        Item::func1_AI_hi_alm_subcode,
        readOnly(Item::func1_AI_hi_lim),
        Item::func1_AI_hi_alm_value,
    },
};

inline constexpr Page lowerWarningPage = {
    text::lowerWarningLimitLabel,
    {
        Item::func1_AI_lo_alm_unacknowledged,
        Item::func1_AI_lo_alm_state,
        Item::func1_AI_lo_alm_subcode,
        readOnly(Item::func1_AI_lo_lim),
        Item::func1_AI_lo_alm_value,
    },
};

inline constexpr Page lowerAlarmPage = {
    text::lowerAlarmLimitLabel,
    {
        Item::func1_AI_lo_lo_alm_unacknowledged,
        Item::func1_AI_lo_lo_alm_state,
        Item::func1_AI_lo_lo_alm_subcode,
        readOnly(Item::func1_AI_lo_lo_lim),
        Item::func1_AI_lo_lo_alm_value,
    },
};

inline constexpr MenuRow diagnosisView[] = {
    {Item::DTM_Diagnosis_menu,
     online,
     {"View  |de|Ansicht  |fr|Affichage  |it|Visualizza  |es|Ver",
      {Item::OnlineWindow_diagnosis_online, Item::OnlineWindow_S_alarm_func1_online}}},
};

/// The two windows of the device's status and alarms, with their pages.
struct DiagnosisWindows {
    Item status, generalPage, physicalBlockPage, functionBlockPage;
    Item alarms, overviewPage, summaryPage, upperAlarmPage, upperWarningPage, lowerWarningPage, lowerAlarmPage;
};

template <DiagnosisWindows windows>
inline constexpr MenuRow diagnosisWindows[] = {
    {windows.status,
     online,
     {deviceStatusLabel, {windows.generalPage, windows.physicalBlockPage, windows.functionBlockPage}}},
    {windows.generalPage, online, generalStatusPage},
    {windows.physicalBlockPage, online, physicalBlockPage},
    {windows.functionBlockPage, onlineAfterLabel, functionBlockPage},
    {windows.alarms,
     onlineAfterLabel,
     {text::output,
      {windows.overviewPage, windows.summaryPage, windows.upperAlarmPage, windows.upperWarningPage,
       windows.lowerWarningPage, windows.lowerAlarmPage}}},
    {windows.overviewPage, onlineAfterLabel, alarmOverviewPage},
    {windows.summaryPage, onlineAfterLabel, alarmSummaryPage},
    {windows.upperAlarmPage, onlineAfterLabel, upperAlarmPage},
    {windows.upperWarningPage, onlineAfterLabel, upperWarningPage},
    {windows.lowerWarningPage, onlineAfterLabel, lowerWarningPage},
    {windows.lowerAlarmPage, onlineAfterLabel, lowerAlarmPage},
};

inline constexpr auto& onlineDiagnosisWindows = diagnosisWindows<DiagnosisWindows{
    .status = Item::OnlineWindow_diagnosis_online,
    .generalPage = Item::Page_diagnosis_general_online,
    .physicalBlockPage = Item::Page_diagnosis_phys_block_online,
    .functionBlockPage = Item::Page_diagnosis_func1_online,
    .alarms = Item::OnlineWindow_S_alarm_func1_online,
    .overviewPage = Item::Page_alarm_overview_func1_online,
    .summaryPage = Item::Page_alarm_sum_func1_online,
    .upperAlarmPage = Item::Page_alarm_hi_hi_alm_func1_online,
    .upperWarningPage = Item::Page_alarm_hi_alm_func1_online,
    .lowerWarningPage = Item::Page_alarm_lo_alm_func1_online,
    .lowerAlarmPage = Item::Page_alarm_lo_lo_alm_func1_online,
}>;

// The device's own windows are the same.
inline constexpr auto& deviceDiagnosisWindows = diagnosisWindows<DiagnosisWindows{
    .status = Item::OnlineWindow_diagnosis,
    .generalPage = Item::Page_diagnosis_general,
    .physicalBlockPage = Item::Page_diagnosis_phys_block,
    .functionBlockPage = Item::Page_diagnosis_func1,
    .alarms = Item::OnlineWindow_S_alarm_func1,
    .overviewPage = Item::Page_alarm_overview_func1,
    .summaryPage = Item::Page_alarm_sum_func1,
    .upperAlarmPage = Item::Page_alarm_hi_hi_alm_func1,
    .upperWarningPage = Item::Page_alarm_hi_alm_func1,
    .lowerWarningPage = Item::Page_alarm_lo_alm_func1,
    .lowerAlarmPage = Item::Page_alarm_lo_lo_alm_func1,
}>;

}  // namespace kvr::menus
