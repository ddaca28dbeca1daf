// Items under a second name: for menus that show them with another text, and for the linearisation component.

#include <initializer_list>
#include <memory>

#include "calculator/row_index.h"
#include "items/common/member_names.h"
#include "items/common/texts.h"
#include "items/structure/routines.h"

namespace kvr {
namespace {

struct Member {
    const char* name;
    Item item;
    const char* description = "";
};

struct CollectionRow {
    Item item;
    std::initializer_list<Member> members;
    const char* label = nullptr;
};

// The members that several collections have.
constexpr char actualMode[] = "actual_mode";
constexpr char simulationEnabled[] = "simulation_enabled";
constexpr char out[] = "out";
constexpr char onlyTable[] = "DDLin_00";

constexpr CollectionRow blockParameters[] = {
    {Item::func1,
     {
         {actualMode, Item::func1_AI_actual_mode, text::output},
         {simulationEnabled, Item::func1_AI_simulation_enabled, text::output},
         {out, Item::func1_AI_out_value, text::output},
         {"simulate_value", Item::func1_AI_simulate_value, text::output},
     }},
    {Item::func1_short,
     {
         {memberName::alarm_sum, Item::func1_AI_current_state_alarm_sum, text::alarmSummary},
     }},
    {Item::func1_blank,
     {
         {actualMode, Item::func1_AI_actual_mode, text::actualMode},
         {simulationEnabled, Item::func1_AI_simulation_enabled, text::simulation},
         {out, Item::func1_AI_out_value, text::outputValue},
         {memberName::lo_lo_alm_state, Item::func1_AI_lo_lo_alm_state, text::lowerAlarmState},
         {memberName::lo_alm_state, Item::func1_AI_lo_alm_state, text::lowerWarningState},
         {memberName::hi_alm_state, Item::func1_AI_hi_alm_state, text::upperWarningState},
         {memberName::hi_hi_alm_state, Item::func1_AI_hi_hi_alm_state, text::upperAlarmState},
         {memberName::lo_lo_alm_value, Item::func1_AI_lo_lo_alm_value,
          "Output Value Lower Alarm  |de|Ausgangswert Alarm Unten  "
          "|fr|Valeur de sortie d'alarme inférieure  |it|Valore di uscita inferiore allarme  "
          "|es|Valor de salida inferior de la alarma"},
         {memberName::lo_alm_value, Item::func1_AI_lo_alm_value,
          "Output Value Lower Warning  |de|Ausgangswert Warnung Unten  "
          "|fr|Valeur de sortie d'avertissement inférieure  |it|Valore di uscita inferiore avviso  "
          "|es|Valor de salida inferior de advertencia"},
         {memberName::hi_alm_value, Item::func1_AI_hi_alm_value,
          "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  "
          "|fr|Valeur de sortie d'avertissement supérieure  |it|Valore di uscita superiore  avviso  "
          "|es|Valor de salida superior de advertencia"},
         {memberName::hi_hi_alm_value, Item::func1_AI_hi_hi_alm_value,
          "Output Value Upper Alarm  |de|Ausgangswert Alarm Oben  "
          "|fr|Valeur de sortie d'alarme supérieure  |it|Valore di uscita superiore allarme  "
          "|es|Valor de salida superior de la alarma"},
     }},
    {Item::collectionTag,
     {
         {memberName::parTagMPM, Item::phys_tag_desc, text::tagNumber},
     }},
};

// The component starts at the first four, and finds its way down by the members' names.
constexpr CollectionRow linearisationComponent[] = {
    {Item::LinearisationTables, {{onlyTable, Item::LinearisationArray_00}}},
    {Item::LinearisationMenus, {{onlyTable, Item::LinMenu_00}}},
    {Item::LinearisationMethods, {{onlyTable, Item::LinearisationMethods_00}}},
    {Item::LinearisationVariables, {{onlyTable, Item::LinearisationVariables_00}}},
    {Item::LinearisationArray_00,
     {
         {"DDLin_XValArr_00", Item::XValue_00_00},
         {"DDLin_YValArr_00", Item::YValue_00_00},
     }},
    {Item::LinearisationMethods_00, {{onlyTable, Item::LinearisationMethods_00_00}}},
    {Item::LinearisationVariables_00, {{onlyTable, Item::LinearisationVariables_00_00}}},
    {Item::LinMenu_00, {{onlyTable, Item::LinMenu_00_00}}},
    {Item::LinearisationMethods_00_00,
     {
         {"DDLin_WriteTable", Item::WriteTableToDevice_StdLin},
         {"DDLin_ReadTable", Item::ReadTableFromDevice_StdLin},
     }},
    {Item::LinearisationVariables_00_00,
     {
         {"DDLin_StatusCB", Item::StatusCallback_StdLin},
         {"DDLin_Availability", Item::StatusCallback_StdLin},
         {"DDLin_ProgressCB", Item::ProgressCallback_StdLin},
         {"DDLin_TypeX", Item::LinTypeX_StdLin},
         {"DDLin_TypeY", Item::LinTypeY_StdLin},
         {"DDLin_TankList", Item::LinTankList_StdLin},
         {"DDLin_OutputUnit", Item::parLocalCustomerUnit_StdLin},
         {"DDLin_TableDisplayType", Item::TableDisplayType},
         {"DD_VexDeviceType", Item::VexDeviceType},
         {"DD_VexDeviceVersion", Item::VexDeviceVersion},
         {"DD_VexDeviceNameShort", Item::VexDeviceNameShort},
         {"DD_VexDeviceNameLong", Item::VexDeviceNameLong},
         {"DD_VexDeviceTableID", Item::LinTable},
         {"DD_VexDeviceChannelID", Item::VexChannelID_StdLin},
         {"DDLin_TriggerModified", Item::parLocalTableModified},
         {"DDLin_InputUnit", Item::parDistanceUnit},
         {"DD_DeviceState", Item::parActualError},
         {"DD_Tag", Item::phys_tag_desc},
         {"DD_OrderCode", Item::parOrderCode},
         {"DD_DeviceAddress", Item::parPADeviceBusAddress},
         {"DD_DeviceSerialNumber", Item::parSerialNumber},
     },
     "Lin-Variables"},
};

constexpr RowIndex<CollectionRow> collections(blockParameters, linearisationComponent);
static_assert(isNoItem<collections.firstAmiss(ddKindCollection)>(), "every collection has exactly one row");

}  // namespace

void calculateCollection(Call& call, CDDCollection& collection) {
    const CollectionRow& row = collections[call.item()];
    collection.putLabel("");
    if (row.label != nullptr) {
        collection.putLabel(row.label);
    }
    collection.setMemberSet(std::make_unique<CDDMemberSet>().release());
    for (const Member& source : row.members) {
        CDDMember member(source.name);
        member.putDefinition(call.definition(source.item));
        member.putDescription(source.description);
        member.putHelp("");
        collection.getMemberSet()->Add(member);
    }
}

}  // namespace kvr
