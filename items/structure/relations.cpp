// What the host reads again after a change, and which variables take their unit from another.

#include <memory>
#include <span>

#include "calculator/row_index.h"
#include "items/common/short_lengths.h"
#include "items/structure/routines.h"

namespace kvr {
namespace {

template <Item... items>
constexpr VariableItem variables[] = {items...};

struct RefreshRow {
    Item item;
    std::span<const VariableItem> changed;
    std::span<const VariableItem> reread;
};

struct UnitRow {
    Item item;
    VariableItem unit;
    std::span<const VariableItem> reread;
};

constexpr RefreshRow refreshRows[] = {
    {.item = Item::refreshDistanceUnit, .changed = variables<Item::parDistanceUnit>, .reread = shortLengths},
    {.item = Item::parOperationMode_parOperationCode,
     .changed = variables<Item::parOperationMode>,
     .reread = variables<Item::parOperationCode>},
    {.item = Item::parOperationCode_parOperationMode,
     .changed = variables<Item::parOperationCode>,
     .reread = variables<Item::parOperationMode, Item::parShowAccess>},
    {.item = Item::parTableNumber_parInputLevelManual,
     .changed = variables<Item::parTableNumber>,
     .reread = variables<Item::parInputLevelManual, Item::parInputVolume>},
    {.item = Item::parLinearisation_4vars,
     .changed = variables<Item::parLinearisation>,
     .reread = variables<Item::parTableNumber, Item::parInputLevelManual, Item::parInputVolume,
                         Item::parInputLevelHalfAutomatic>},
    {.item = Item::parCustomerUnit_notdynamic_refresh,
     .changed = variables<Item::parDistanceUnit, Item::parLinearisation, Item::parLevelUllageMode>,
     .reread = variables<Item::parCustomerUnit>},
    {.item = Item::parLevelUllageMode_notdynamic_refresh,
     .changed = variables<Item::parLevelUllageMode>,
     .reread = variables<Item::parLinearisation, Item::parCustomerUnit>},
};

constexpr UnitRow unitRows[] = {
    {.item = Item::AI_1_OUT_SCALE_UNIT,
     .unit = Item::func1_AI_out_unit,
     .reread =
         variables<Item::func1_AI_out_value, Item::func1_AI_out_upper_range_value, Item::func1_AI_out_lower_range_value,
                   Item::func1_AI_alarm_hys, Item::func1_AI_hi_hi_lim, Item::func1_AI_hi_lim, Item::func1_AI_lo_lim,
                   Item::func1_AI_lo_lo_lim, Item::func1_AI_hi_hi_alm_value, Item::func1_AI_hi_alm_value,
                   Item::func1_AI_lo_alm_value, Item::func1_AI_lo_lo_alm_value, Item::func1_AI_FSafeValue>},
    {.item = Item::DistUnitRel,
     .unit = Item::parDistanceUnit,
     .reread =
         variables<Item::parAbsMaxMessDist, Item::parEmptyCalibration, Item::parFullCalibration,
                   Item::parCylinderVessel, Item::parPresMapRange, Item::parRangeFactoryMap,
                   Item::parLevelWithinSafetyDistance, Item::parMeasuredDistance, Item::parInputLevelManual,
                   Item::parInputLevelHalfAutomatic, Item::parSuppressionDistance, Item::parOffsetOfMeasuredDistance,
                   Item::parBlockingDistance, Item::parSimulationValueLevel, Item::MEASLEV_LOWER_LIMIT,
                   Item::MEASLEV_UPPER_LIMIT, Item::MEASDIS_LOWER_LIMIT, Item::MEASDIS_UPPER_LIMIT,
                   Item::parMeasuredLevel, Item::parAntennaExtensionLength, Item::parEditRangeMaxSampleDist>},
    // The two limits of the level chart stand in both this relation and the one before.
    {.item = Item::CustUnitRel,
     .unit = Item::parCustomerUnit,
     .reread = variables<Item::parMaxVolume, Item::parMeasuredValue, Item::parInputVolume, Item::MEASVAL_UPPER_LIMIT,
                         Item::MEASVAL_LOWER_LIMIT, Item::MEASLEV_LOWER_LIMIT, Item::MEASLEV_UPPER_LIMIT,
                         Item::ECHQUAL_LOWER_LIMIT, Item::ECHQUAL_UPPER_LIMIT, Item::parSimulationValueVolume>},
    {.item = Item::parPAAIOutValue_func1, .unit = Item::func1_AI_out_unit, .reread = variables<Item::parPAAIOutValue>},
};

constexpr RowIndex<RefreshRow> refreshRelations(refreshRows);
static_assert(isNoItem<refreshRelations.firstAmiss(ddKindRefresh)>(), "every refresh relation has exactly one row");

constexpr RowIndex<UnitRow> unitRelations(unitRows);
static_assert(isNoItem<unitRelations.firstAmiss(ddKindUnit)>(), "every unit relation has exactly one row");

}  // namespace

void calculateRefresh(Call& call, CDDRefresh& refresh) {
    const RefreshRow& row = refreshRelations[call.item()];
    refresh.setReread(std::make_unique<CDDVariableDefinitionSet>().release());
    for (const Item variable : row.reread) {
        refresh.getReread()->Insert(call.definition(variable));
    }
    refresh.setChanged(std::make_unique<CDDVariableDefinitionSet>().release());
    for (const Item variable : row.changed) {
        refresh.getChanged()->Insert(call.definition(variable));
    }
}

void calculateUnit(Call& call, CDDUnit& unit) {
    const UnitRow& row = unitRelations[call.item()];
    unit.putUnit(call.definition(row.unit));
    unit.setReread(std::make_unique<CDDVariableDefinitionSet>().release());
    for (const Item variable : row.reread) {
        unit.getReread()->Insert(call.definition(variable));
    }
}

}  // namespace kvr
