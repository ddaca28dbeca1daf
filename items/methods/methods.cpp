// Every method with its label, its access and its body.

#include "calculator/resets.h"
#include "calculator/row_index.h"
#include "items/methods/bodies.h"
#include "items/methods/routines.h"

namespace kvr {
namespace {

struct MethodRow {
    Item item;
    const char* label;
    enumDDAccessType access;
    MethodBody body;
};

constexpr enumDDAccessType online = ddAccessOnline;
constexpr enumDDAccessType offline = ddAccessOffline;

// The labels that twins share.
constexpr char setUnitToBusLabel[] = "Set unit to bus";
constexpr char applyTableUnitLabel[] = "Apply unit of table";
constexpr char updateTableUnitLabel[] = "Update unit of table";
constexpr char checkHysteresisLabel[] = "Check alarm hysteresis";
constexpr char setStatusLimitLabel[] = "Set status limit";

/// The body of a method whose steps are not known. Guessing them could write wrong values to the device, and a
/// success would vouch for a check or an unlocking that never ran.
void notAvailable(MethodRun& run) {
    Call& call = run.call();
    call.calculator().reportError("method not available: " + call.definition(call.item()).getName());
    run.fail();
}

constexpr MethodRow rows[] = {
    {Item::preOperationCodeModified, "Apply access code", offline, run_preOperationCodeModified},
    {Item::updateParShowAccess, "Update access rights", offline, run_updateParShowAccess},

    {Item::setIsOnline, "Set online", offline, run_setIsOnline},
    {Item::PostReadPhys_software_rev, "Set software version", offline, run_PostReadPhys_software_rev},
    {Item::downloadVariablesPreReadActions, "Prepare reading from device", online, run_downloadVariablesPreReadActions},
    {Item::synchronizeParProcessConditionToParOutputDamping, "Adapt output damping", offline,
     run_synchronizeParProcessConditionToParOutputDamping},
    {Item::method_phys_factory_reset_params, "Factory reset", online, run_method_phys_factory_reset_params},
    {Item::method_phys_factory_reset_warm, "Warm start", online, run_method_phys_factory_reset_warm},
    {Item::method_phys_factory_reset_address, "Reset bus address", online, run_method_phys_factory_reset_address},
    {Item::method_phys_factory_reset_device_specific, "Reset with code", online,
     run_method_phys_factory_reset_device_specific},

    {Item::unitsMetricAndNonMetric, "Convert mm and inch values", offline, run_unitsMetricAndNonMetric},
    {Item::set_unit_to_bus_online_post_edit, setUnitToBusLabel, online, run_set_unit_to_bus_online_post_edit},
    {Item::m_CopyLocalToDevice_CustomerUnit_online, applyTableUnitLabel, online, copyCustomerUnitToDevice},
    {Item::m_CopyLocalToDevice_CustomerUnit_offline, applyTableUnitLabel, offline, copyCustomerUnitToDevice},
    {Item::m_CopyDeviceToLocal_CustomerUnit_online, updateTableUnitLabel, online, copyCustomerUnitToLocal},
    {Item::m_CopyDeviceToLocal_CustomerUnit_offline, updateTableUnitLabel, offline, copyCustomerUnitToLocal},

    {Item::ReadTableFromDevice_StdLin, "Read table", online, run_ReadTableFromDevice_StdLin},
    {Item::WriteTableToDevice_StdLin, "Write table", online, run_WriteTableToDevice_StdLin},
    {Item::abort_ReadTableFromDevice_StdLin, "Abort reading table", offline, invalidateTable},
    {Item::abort_WriteTableToDevice_StdLin, "Abort writing table", offline, invalidateTable},
    {Item::actualize_lin2_readfromdevice_pre, "Prepare reading table", offline, run_actualize_lin2_readfromdevice_pre},
    {Item::actualize_lin2_readfromdevice_post, "Finish reading table", online, run_actualize_lin2_readfromdevice_post},
    {Item::actualize_lin2_writetodevice_pre, "Prepare writing table", offline, run_actualize_lin2_writetodevice_pre},
    {Item::actualize_lin2_writetodevice_post, "Finish writing table", online, run_actualize_lin2_writetodevice_post},
    {Item::method_table_modified, "Mark table as modified", offline, run_method_table_modified},
    {Item::method_table_modified_lin, "Mark table as cleared", offline, run_method_table_modified_lin},

    {Item::method_check_func1_AI_alarm_hys, checkHysteresisLabel, offline, notAvailable},
    {Item::method_check_func1_AI_alarm_hys_online, checkHysteresisLabel, online, notAvailable},
    {Item::method_set_status_limit_1, setStatusLimitLabel, offline, notAvailable},
    {Item::method_set_status_limit_1_offline, setStatusLimitLabel, offline, notAvailable},
    {Item::GetNumericSoftwareRevision, "Read software revision", online, notAvailable},
    {Item::method_set, "Set", offline, notAvailable},
    {Item::uploadVariablesPreWriteActions, "Prepare writing to device", online, notAvailable},
    {Item::uploadVariablesPostWriteActions, "Finish writing to device", online, notAvailable},
    {Item::std_NodeAddress, "Node address", offline, notAvailable},
    {Item::std_LoadinDevice, "Load into device", offline, notAvailable},
    {Item::std_LoadinPC, "Load into PC", offline, notAvailable},
    {Item::std_Funktionsleiste, "Toolbar", offline, notAvailable},
    {Item::std_Statuszeile, "Status bar", offline, notAvailable},
    {Item::std_Update, "Update", offline, notAvailable},
    {Item::method_parDistanceUnit_offline, "Apply distance unit", offline, notAvailable},
    {Item::parLevelUllageMode_offline, "Apply level/ullage mode", offline, notAvailable},
    {Item::set_unit_to_bus_offline_post_edit, setUnitToBusLabel, offline, notAvailable},
};

constexpr RowIndex<MethodRow> methods(rows);
static_assert(isNoItem<methods.firstAmiss(ddKindMethod)>(), "every method has exactly one row");

}  // namespace

void calculateMethod(Call& call, CDDMethod& method) {
    const MethodRow& row = methods[call.item()];
    method.putLabel(row.label);
    clearMethodClassInfo(method.getClass());
    method.getClass()->putClassInfo(ddMethodClassContained, true);
    method.putAccess(row.access);
    method.putValidity(call.calculator().calculateMethodValidity(call.context(), &method));
}

MethodBody bodyOf(Item method) { return methods[method].body; }

}  // namespace kvr
