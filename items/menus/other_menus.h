#pragma once

#include "items/common/member_names.h"
#include "items/common/texts.h"
#include "items/menus/shared_entries.h"

// The device's own menus that stand in no tree.
namespace kvr::menus {

inline constexpr MenuRow singleMenus[] = {
    {Item::LinMenu_00_00, offline, {noLabel, {linearisationTable}}},
    {Item::_KVRGSD_channel_module_setup,
     offline,
     {"Channel Module Setup",
      {Item::_KVRGSD_ChannelSetup01, Item::_KVRGSD_ChannelSetup02, Item::_KVRGSD_ChannelSetup03}}},
    {Item::HeaderDummy, offline, {noLabel, {Item::metaDeviceType_local, Item::device_type_local}}},
    {Item::Page_Reset_1_1, online, {noLabel, {Item::parReset}}},
    {Item::BarVal_measuredValue,
     offline,
     {text::measuredValue, {Item::parMeasuredValue, Item::parBarLowerRange, Item::parMaxVolume}}},
    {Item::Val_parEchoQuality, offline, {noLabel, {Item::parEchoQuality}}},
    {Item::Val_parPADisplayValue, offline, {noLabel, {Item::parPADisplayValue}}},
    {Item::Group_display_func1_out, offline, {noLabel, {member(Item::func1_short, memberName::alarm_sum)}}},
    {Item::Tab_s_func1_batch,
     offline,
     {noLabel,
      {Item::func1_AI_batch_id, Item::func1_AI_batch_unit, Item::func1_AI_batch_operation,
       Item::func1_AI_batch_phase}}},
};

// Hosts know these items and may ask for them, but they have no contents.
inline constexpr MenuRow emptyMenus[] = {
    {Item::Val_func1_out_display, offline, emptyPage},
    {Item::BarVal_out_display_func1, offline, emptyPage},
    {Item::OnlineWindow_M_alarm_func1, online, emptyPage},
    {Item::Page_display_func1, online, emptyPage},
    {Item::Group_display_func1, offline, emptyPage},
    {Item::Group_display_func1_in, offline, emptyPage},
    {Item::OnlineDialog_simulation_func1, online, emptyPage},
    {Item::Group_simulate_input_func1, offline, emptyPage},
    {Item::Group_simulate_output_func1, offline, emptyPage},
    {Item::Tab_s_func1, offline, emptyPage},
    {Item::Tab_m_func1, offline, emptyPage},
    {Item::Tab_s_func1_pv_range, offline, emptyPage},
    {Item::Tab_s_func1_outscale, offline, emptyPage},
    {Item::Tab_m_func1_pv_range, offline, emptyPage},
    {Item::Tab_m_func1_outscale, offline, emptyPage},
    {Item::Tab_m_func1_FSafe, offline, emptyPage},
    {Item::Tab_s_func1_limits, offline, emptyPage},
    {Item::Tab_m_func1_limits, offline, emptyPage},
    {Item::Tab_s_func1_interface, offline, emptyPage},
    {Item::OnlineDialog_reset, online, emptyPage},
    {Item::Page_reset, online, emptyPage},
    {Item::Tab_m_ident, offline, emptyPage},
    {Item::Tab_m_ident_opunit, offline, emptyPage},
    {Item::Tab_m_ident_device, offline, emptyPage},
    {Item::Menu_Main_Maintenance, offline, emptyPage},
    {Item::Table_Main_Maintenance, offline, emptyPage},
    {Item::Menu_Main_Specialist, offline, emptyPage},
    {Item::Menu_S_Device, offline, emptyPage},
    {Item::OnlineDialog_Simulation, online, emptyPage},
    {Item::OnlineDialog_Reset, online, emptyPage},
    {Item::OnlineDialog_SetUnitToBus, online, emptyPage},
    {Item::Page_SetUnitToBus_1_1, online, emptyPage},
    {Item::OnlineDialog_write_locking, online, emptyPage},
    {Item::page_phys_write_locking_user, online, emptyPage},
    {Item::Menu_S_View, offline, emptyPage},
    {Item::OnlineWindow_display, online, emptyPage},
    {Item::Page_display_measure, online, emptyPage},
    {Item::group_1, offline, emptyPage},
    {Item::Val_parMeasuredValue, offline, emptyPage},
    {Item::Val_parMeasuredDistance, offline, emptyPage},
    {Item::Val_parMeasuredLevel, offline, emptyPage},
    {Item::Val_parActualError, offline, emptyPage},
    {Item::Page_display_value, online, emptyPage},
    {Item::Table_Main_Specialist, offline, emptyPage},
};

}  // namespace kvr::menus
