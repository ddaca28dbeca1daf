#pragma once

#include "items/commands/command_row.h"

// The commands of the analog-input function block.
namespace kvr {

// Quality and limit share one status byte.
inline constexpr std::uint8_t qualityBits = 0xFC;
inline constexpr std::uint8_t limitBits = 0x03;

// The records that are written as they are read.
inline constexpr CommandDataItem batchRecord[] = {
    Item::func1_AI_batch_id,
    Item::func1_AI_batch_unit,
    Item::func1_AI_batch_operation,
    Item::func1_AI_batch_phase,
};
inline constexpr CommandDataItem outputRecord[] = {
    Item::func1_AI_out_value,
    {Item::func1_AI_out_status_quality, qualityBits},
    {Item::func1_AI_out_status_limit, limitBits},
};
inline constexpr CommandDataItem pvScaleRecord[] = {
    Item::func1_AI_pv_upper_range_value,
    Item::func1_AI_pv_lower_range_value,
};
inline constexpr CommandDataItem simulationRecord[] = {
    {Item::func1_AI_simulate_status_quality, qualityBits},
    {Item::func1_AI_simulate_status_limit, limitBits},
    Item::func1_AI_simulate_value,
    Item::func1_AI_simulation_enabled,
};

inline constexpr CommandRow aiBlockCommands[] = {
    // Block header
    read(Item::read_func1_AI_blk, functionBlock(0),
         {Item::func1_AI_blk_reserve, Item::func1_AI_blk_object, Item::func1_AI_blk_parent_class,
          Item::func1_AI_blk_class, Item::func1_AI_blk_dd_reference, Item::func1_AI_blk_dd_rev,
          Item::func1_AI_blk_profile, Item::func1_AI_blk_profile_rev, Item::func1_AI_blk_execution_time,
          Item::func1_AI_blk_num_parameters, Item::func1_AI_blk_index_view_1, Item::func1_AI_blk_num_view_lists}),
    read(Item::read_func1_AI_st_rev, functionBlock(1), {Item::func1_AI_st_rev}),
    read(Item::read_func1_AI_tag_desc, functionBlock(2), {Item::func1_AI_tag_desc}),
    write(Item::write_func1_AI_tag_desc, functionBlock(2), {Item::func1_AI_tag_desc}),
    read(Item::read_func1_AI_strategy, functionBlock(3), {Item::func1_AI_strategy}),
    write(Item::write_func1_AI_strategy, functionBlock(3), {Item::func1_AI_strategy}),
    read(Item::read_func1_AI_alert_key, functionBlock(4), {Item::func1_AI_alert_key}),
    write(Item::write_func1_AI_alert_key, functionBlock(4), {Item::func1_AI_alert_key}),
    read(Item::read_func1_AI_target_mode, functionBlock(5), {Item::func1_AI_target_mode}),
    write(Item::write_func1_AI_target_mode, functionBlock(5), {Item::func1_AI_target_mode}),
    read(Item::read_func1_AI_mode, functionBlock(6),
         {Item::func1_AI_actual_mode, Item::func1_AI_permitted_mode, Item::func1_AI_normal_mode}),
    read(Item::read_func1_AI_alarm, functionBlock(7),
         {Item::func1_AI_current_state_alarm_sum, Item::func1_AI_unacknowledged_state_alarm_sum,
          Item::func1_AI_unreported_state_alarm_sum, Item::func1_AI_disabled_state_alarm_sum}),
    read(Item::read_func1_AI_batch_information, functionBlock(8), batchRecord),
    write(Item::write_func1_AI_batch_information, functionBlock(8), batchRecord),

    // Output and scaling
    read(Item::read_func1_AI_out, functionBlock(10), outputRecord),
    read(Item::read_func1_AI_out_DIAGNOSTIC, functionBlock(10),
         {Item::func1_AI_out_value_DIAGNOSTIC,
          {Item::func1_AI_out_status_quality, qualityBits},
          {Item::func1_AI_out_status_limit, limitBits}}),
    write(Item::write_func1_AI_out, functionBlock(10), outputRecord),
    read(Item::read_func1_AI_pv, functionBlock(11), pvScaleRecord),
    write(Item::write_func1_AI_pv, functionBlock(11), pvScaleRecord),
    // The scale is read in two halves, with fillers in place of the other half, and written whole.
    read(Item::read_func1_AI_out_scale, functionBlock(12),
         {Item::func1_AI_out_upper_range_value, Item::func1_AI_out_lower_range_value, Item::dummy_2bytes_value,
          Item::dummy_1byte_value}),
    read(Item::read_func1_AI_out_scale_2, functionBlock(12),
         {Item::dummy_float_value, Item::dummy_float_value, Item::func1_AI_out_unit, Item::func1_AI_out_decimal_point}),
    write(Item::write_func1_AI_out_scale, functionBlock(12),
          {Item::func1_AI_out_upper_range_value, Item::func1_AI_out_lower_range_value, Item::func1_AI_out_unit,
           Item::func1_AI_out_decimal_point}),
    read(Item::read_func1_AI_lin_type, functionBlock(13), {Item::func1_AI_lin_type}),
    write(Item::write_func1_AI_lin_type, functionBlock(13), {Item::func1_AI_lin_type}),
    read(Item::read_func1_AI_channel, functionBlock(14), {Item::func1_AI_channel}),
    write(Item::write_func1_AI_channel, functionBlock(14), {Item::func1_AI_channel}),
    read(Item::read_func1_AI_pv_ftime, functionBlock(16), {Item::func1_AI_pv_ftime}),
    write(Item::write_func1_AI_pv_ftime, functionBlock(16), {Item::func1_AI_pv_ftime}),
    read(Item::read_func1_AI_out_unit_text, functionBlock(35), {Item::func1_AI_out_unit_text}),
    write(Item::write_func1_AI_out_unit_text, functionBlock(35), {Item::func1_AI_out_unit_text}),

    // Fail-safe
    read(Item::read_func1_AI_FSafeType, functionBlock(17), {Item::func1_AI_FSafeType}),
    write(Item::write_func1_AI_FSafeType, functionBlock(17), {Item::func1_AI_FSafeType}),
    read(Item::read_func1_AI_FSafeValue, functionBlock(18), {Item::func1_AI_FSafeValue}),
    write(Item::write_func1_AI_FSafeValue, functionBlock(18), {Item::func1_AI_FSafeValue}),

    // Alarm limits
    read(Item::read_func1_AI_alarm_hys, functionBlock(19), {Item::func1_AI_alarm_hys}),
    write(Item::write_func1_AI_alarm_hys, functionBlock(19), {Item::func1_AI_alarm_hys}),
    read(Item::read_func1_AI_hi_hi_lim, functionBlock(21), {Item::func1_AI_hi_hi_lim}),
    write(Item::write_func1_AI_hi_hi_lim, functionBlock(21), {Item::func1_AI_hi_hi_lim}),
    read(Item::read_func1_AI_hi_lim, functionBlock(23), {Item::func1_AI_hi_lim}),
    write(Item::write_func1_AI_hi_lim, functionBlock(23), {Item::func1_AI_hi_lim}),
    read(Item::read_func1_AI_lo_lim, functionBlock(25), {Item::func1_AI_lo_lim}),
    write(Item::write_func1_AI_lo_lim, functionBlock(25), {Item::func1_AI_lo_lim}),
    read(Item::read_func1_AI_lo_lo_lim, functionBlock(27), {Item::func1_AI_lo_lo_lim}),
    write(Item::write_func1_AI_lo_lo_lim, functionBlock(27), {Item::func1_AI_lo_lo_lim}),

    // Alarms
    read(Item::read_func1_AI_hi_hi_alm, functionBlock(30),
         {Item::func1_AI_hi_hi_alm_unacknowledged, Item::func1_AI_hi_hi_alm_state, Item::func1_AI_hi_hi_alm_time_stamp,
          Item::func1_AI_hi_hi_alm_subcode, Item::func1_AI_hi_hi_alm_value}),
    read(Item::read_func1_AI_hi_alm, functionBlock(31),
         {Item::func1_AI_hi_alm_unacknowledged, Item::func1_AI_hi_alm_state, Item::func1_AI_hi_alm_time_stamp,
          Item::func1_AI_hi_alm_subcode, Item::func1_AI_hi_alm_value}),
    read(Item::read_func1_AI_lo_alm, functionBlock(32),
         {Item::func1_AI_lo_alm_unacknowledged, Item::func1_AI_lo_alm_state, Item::func1_AI_lo_alm_time_stamp,
          Item::func1_AI_lo_alm_subcode, Item::func1_AI_lo_alm_value}),
    read(Item::read_func1_AI_lo_lo_alm, functionBlock(33),
         {Item::func1_AI_lo_lo_alm_unacknowledged, Item::func1_AI_lo_lo_alm_state, Item::func1_AI_lo_lo_alm_time_stamp,
          Item::func1_AI_lo_lo_alm_subcode, Item::func1_AI_lo_lo_alm_value}),

    // Simulation
    read(Item::read_func1_AI_simulate, functionBlock(34), simulationRecord),
    write(Item::write_func1_AI_simulate, functionBlock(34), simulationRecord),
};

}  // namespace kvr
