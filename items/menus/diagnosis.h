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
    text::upperAlarmLimit,
    {
        Item::func1_AI_hi_hi_alm_unacknowledged,
        Item::func1_AI_hi_hi_alm_state,
        Item::func1_AI_hi_hi_alm_subcode,
        readOnly(Item::func1_AI_hi_hi_lim),
        Item::func1_AI_hi_hi_alm_value,
    },
};

inline constexpr Page upperWarningPage = {
    text::upperWarningLimit,
    {
        Item::func1_AI_hi_alm_unacknowledged,
        Item::func1_AI_hi_alm_state,
        Item::func1_AI_hi_alm_subcode,
        readOnly(Item::func1_AI_hi_lim),
        Item::func1_AI_hi_alm_value,
    },
};

inline constexpr Page lowerWarningPage = {
    text::lowerWarningLimit,
    {
        Item::func1_AI_lo_alm_unacknowledged,
        Item::func1_AI_lo_alm_state,
        Item::func1_AI_lo_alm_subcode,
        readOnly(Item::func1_AI_lo_lim),
        Item::func1_AI_lo_alm_value,
    },
};

inline constexpr Page lowerAlarmPage = {
    text::lowerAlarmLimit,
    {
        Item::func1_AI_lo_lo_alm_unacknowledged,
        Item::func1_AI_lo_lo_alm_state,
        Item::func1_AI_lo_lo_alm_subcode,
        readOnly(Item::func1_AI_lo_lo_lim),
        Item::func1_AI_lo_lo_alm_value,
    },
};

inline constexpr MenuRow diagnosisMenus[] = {
    {Item::DTM_Diagnosis_menu,
     online,
     {"View  |de|Ansicht  |fr|Affichage  |it|Visualizza  |es|Ver",
      {Item::OnlineWindow_diagnosis_online, Item::OnlineWindow_S_alarm_func1_online}}},

    {Item::OnlineWindow_diagnosis_online,
     online,
     {deviceStatusLabel,
      {Item::Page_diagnosis_general_online, Item::Page_diagnosis_phys_block_online,
       Item::Page_diagnosis_func1_online}}},
    {Item::Page_diagnosis_general_online, online, generalStatusPage},
    {Item::Page_diagnosis_phys_block_online, online, physicalBlockPage},
    {Item::Page_diagnosis_func1_online, onlineAfterLabel, functionBlockPage},
    {Item::OnlineWindow_S_alarm_func1_online,
     onlineAfterLabel,
     {text::output,
      {
          Item::Page_alarm_overview_func1_online,
          Item::Page_alarm_sum_func1_online,
          Item::Page_alarm_hi_hi_alm_func1_online,
          Item::Page_alarm_hi_alm_func1_online,
          Item::Page_alarm_lo_alm_func1_online,
          Item::Page_alarm_lo_lo_alm_func1_online,
      }}},
    {Item::Page_alarm_overview_func1_online, onlineAfterLabel, alarmOverviewPage},
    {Item::Page_alarm_sum_func1_online, onlineAfterLabel, alarmSummaryPage},
    {Item::Page_alarm_hi_hi_alm_func1_online, onlineAfterLabel, upperAlarmPage},
    {Item::Page_alarm_hi_alm_func1_online, onlineAfterLabel, upperWarningPage},
    {Item::Page_alarm_lo_alm_func1_online, onlineAfterLabel, lowerWarningPage},
    {Item::Page_alarm_lo_lo_alm_func1_online, onlineAfterLabel, lowerAlarmPage},

    // The device's own windows follow the online ones.
    {Item::OnlineWindow_diagnosis,
     online,
     {deviceStatusLabel, {Item::Page_diagnosis_general, Item::Page_diagnosis_phys_block, Item::Page_diagnosis_func1}}},
    {Item::Page_diagnosis_general, online, generalStatusPage},
    {Item::Page_diagnosis_phys_block, online, physicalBlockPage},
    {Item::Page_diagnosis_func1, onlineAfterLabel, functionBlockPage},
    {Item::OnlineWindow_S_alarm_func1,
     onlineAfterLabel,
     {text::output,
      {
          Item::Page_alarm_overview_func1,
          Item::Page_alarm_sum_func1,
          Item::Page_alarm_hi_hi_alm_func1,
          Item::Page_alarm_hi_alm_func1,
          Item::Page_alarm_lo_alm_func1,
          Item::Page_alarm_lo_lo_alm_func1,
      }}},
    {Item::Page_alarm_overview_func1, onlineAfterLabel, alarmOverviewPage},
    {Item::Page_alarm_sum_func1, onlineAfterLabel, alarmSummaryPage},
    {Item::Page_alarm_hi_hi_alm_func1, onlineAfterLabel, upperAlarmPage},
    {Item::Page_alarm_hi_alm_func1, onlineAfterLabel, upperWarningPage},
    {Item::Page_alarm_lo_alm_func1, onlineAfterLabel, lowerWarningPage},
    {Item::Page_alarm_lo_lo_alm_func1, onlineAfterLabel, lowerAlarmPage},
};

}  // namespace kvr::menus
