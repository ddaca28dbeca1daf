#pragma once

#include "items/commands/command_row.h"

// The commands of the physical block.
namespace kvr {

inline constexpr CommandRow physicalBlockCommands[] = {
    // Block header
    read(Item::read_phys_blk, physicalBlock(0),
         {Item::phys_blk_reserve, Item::phys_blk_object, Item::phys_blk_parent_class, Item::phys_blk_class,
          Item::phys_blk_dd_reference, Item::phys_blk_dd_rev, Item::phys_blk_profile, Item::phys_blk_profile_rev,
          Item::phys_blk_execution_time, Item::phys_blk_num_parameters, Item::phys_blk_index_view_1,
          Item::phys_blk_num_view_lists}),
    read(Item::read_phys_st_rev, physicalBlock(1), {Item::phys_st_rev}),
    read(Item::read_phys_tag_desc, physicalBlock(2), {Item::phys_tag_desc}),
    write(Item::write_phys_tag_desc, physicalBlock(2), {Item::phys_tag_desc}),
    read(Item::read_phys_strategy, physicalBlock(3), {Item::phys_strategy}),
    write(Item::write_phys_strategy, physicalBlock(3), {Item::phys_strategy}),
    read(Item::read_phys_alert_key, physicalBlock(4), {Item::phys_alert_key}),
    write(Item::write_phys_alert_key, physicalBlock(4), {Item::phys_alert_key}),
    read(Item::read_phys_target_mode, physicalBlock(5), {Item::phys_target_mode}),
    write(Item::write_phys_target_mode, physicalBlock(5), {Item::phys_target_mode}),
    read(Item::read_phys_mode, physicalBlock(6),
         {Item::phys_actual_mode, Item::phys_permitted_mode, Item::phys_normal_mode}),
    read(Item::read_phys_alarm, physicalBlock(7),
         {Item::phys_current_state_alarm_sum, Item::phys_unacknowledged_state_alarm_sum,
          Item::phys_unreported_state_alarm_sum, Item::phys_disabled_state_alarm_sum}),

    // Identification
    read(Item::read_phys_software_rev, physicalBlock(8), {Item::phys_software_rev}),
    read(Item::read_phys_software_rev_numeric, physicalBlock(8),
         {Item::phys_software_rev_000, Item::phys_software_rev_001, Item::phys_software_rev_002,
          Item::phys_software_rev_003, Item::phys_software_rev_004, Item::phys_software_rev_005,
          Item::phys_software_rev_rest}),
    read(Item::read_phys_hardware_rev, physicalBlock(9), {Item::phys_hardware_rev}),
    read(Item::read_phys_device_man_id, physicalBlock(10), {Item::phys_device_man_id}),
    read(Item::read_phys_device_id, physicalBlock(11), {Item::phys_device_id}),
    read(Item::read_phys_device_ser_num, physicalBlock(12), {Item::phys_device_ser_num}),

    // Diagnosis
    read(Item::read_phys_diagnosis, physicalBlock(13), {Item::phys_diagnosis}),
    read(Item::read_phys_diagnosis_extension, physicalBlock(14), {Item::phys_diagnosis_extension}),
    read(Item::read_phys_diagnosis_mask, physicalBlock(15), {Item::phys_diagnosis_mask}),
    read(Item::read_phys_diagnosis_extension_mask, physicalBlock(16), {Item::phys_diagnosis_extension_mask}),

    // Device management
    read(Item::read_phys_device_certification, physicalBlock(17), {Item::phys_device_certification}),
    read(Item::read_phys_write_locking, physicalBlock(18), {Item::phys_write_locking}),
    write(Item::write_phys_write_locking, physicalBlock(18), {Item::phys_write_locking}),
    read(Item::read_phys_factory_reset, physicalBlock(19), {Item::phys_factory_reset}),
    write(Item::write_phys_factory_reset, physicalBlock(19), {Item::phys_factory_reset}),
    read(Item::read_phys_descriptor, physicalBlock(20), {Item::phys_descriptor}),
    write(Item::write_phys_descriptor, physicalBlock(20), {Item::phys_descriptor}),
    read(Item::read_phys_message, physicalBlock(21), {Item::phys_message}),
    write(Item::write_phys_message, physicalBlock(21), {Item::phys_message}),
    read(Item::read_phys_install_date, physicalBlock(22), {Item::phys_install_date}),
    write(Item::write_phys_install_date, physicalBlock(22), {Item::phys_install_date}),
    read(Item::read_phys_local_operation_enable, physicalBlock(23), {Item::phys_local_operation_enable}),
    write(Item::write_phys_local_operation_enable, physicalBlock(23), {Item::phys_local_operation_enable}),
    read(Item::read_phys_ident_number, physicalBlock(24), {Item::phys_ident_number}),
    write(Item::write_phys_ident_number, physicalBlock(24), {Item::phys_ident_number}),
    read(Item::read_phys_hw_write_protection, physicalBlock(25), {Item::phys_hw_write_protection}),

    // What the host reads to recognise the device, into variables of its own
    read(Item::read__KVR__phys_device_man_id, physicalBlock(10), {Item::__KVR__phys_device_man_id}),
    read(Item::read__KVR__phys_device_id, physicalBlock(11), {Item::__KVR__phys_device_id}),
    read(Item::read__KVR__software_rev, physicalBlock(8), {Item::__KVR__phys_software_rev}),
    // The block object record, with fillers in place of all fields but one.
    read(
        Item::read__KVR__profile_rev, physicalBlock(0),
        {Item::__KVR__dummy__8bit, Item::__KVR__dummy__8bit, Item::__KVR__dummy__8bit, Item::__KVR__dummy__8bit,
         Item::__KVR__dummy__32bit, Item::__KVR__dummy__16bit, Item::__KVR__dummy__16bit, Item::__KVR__phys_profile_rev,
         Item::__KVR__dummy__8bit, Item::__KVR__dummy__16bit, Item::__KVR__dummy__16bit, Item::__KVR__dummy__8bit}),
};

}  // namespace kvr
