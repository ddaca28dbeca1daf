#pragma once

#include "items/methods/method_run.h"

// A body is named after its method, unless several methods share it.
namespace kvr {

// In access.cpp.
void run_preOperationCodeModified(MethodRun& run);
void run_updateParShowAccess(MethodRun& run);

// In device_management.cpp.
void run_setIsOnline(MethodRun& run);
void run_PostReadPhys_software_rev(MethodRun& run);
void run_downloadVariablesPreReadActions(MethodRun& run);
void run_synchronizeParProcessConditionToParOutputDamping(MethodRun& run);
void run_method_phys_factory_reset_params(MethodRun& run);
void run_method_phys_factory_reset_warm(MethodRun& run);
void run_method_phys_factory_reset_address(MethodRun& run);
void run_method_phys_factory_reset_device_specific(MethodRun& run);

// In units.cpp.
void run_unitsMetricAndNonMetric(MethodRun& run);
void run_set_unit_to_bus_online_post_edit(MethodRun& run);
void copyCustomerUnitToDevice(MethodRun& run);
void copyCustomerUnitToLocal(MethodRun& run);

// In table_transfer.cpp.
void run_ReadTableFromDevice_StdLin(MethodRun& run);
void run_WriteTableToDevice_StdLin(MethodRun& run);
void run_actualize_lin2_readfromdevice_pre(MethodRun& run);
void run_actualize_lin2_readfromdevice_post(MethodRun& run);
void run_actualize_lin2_writetodevice_pre(MethodRun& run);
void run_actualize_lin2_writetodevice_post(MethodRun& run);
void invalidateTable(MethodRun& run);
void run_method_table_modified(MethodRun& run);
void run_method_table_modified_lin(MethodRun& run);

}  // namespace kvr
