// Which routine calculates which item.

#include "calculator/calculator.h"
#include "items/commands/routines.h"
#include "items/common/table_points.h"
#include "items/common/variable.h"
#include "items/linearisation_table/routines.h"
#include "items/menus/routines.h"
#include "items/methods/routines.h"
#include "items/structure/routines.h"

namespace kvr {
namespace {

template <void (&describe)(Variable&)>
void variableRoutine(Call& call, CDDObject& object) {
    Variable variable(call, static_cast<CDDVariable&>(object));
    describe(variable);
}

template <class Object, void (&fill)(Call&, Object&)>
void rowRoutine(Call& call, CDDObject& object) {
    fill(call, static_cast<Object&>(object));
}

/// Every kind but the variables is described by rows, and has one routine that fills an object from its row.
constexpr AttributeRoutine routineOfKind(enumDDObjectKind kind) {
    switch (kind) {
    case ddKindBlock:
        return rowRoutine<CDDBlock, calculateBlock>;
    case ddKindItemArray:
        return rowRoutine<CDDItemArray, calculateItemArray>;
    case ddKindCommand:
        return rowRoutine<CDDCommand, calculateCommand>;
    case ddKindMenu:
        return rowRoutine<CDDMenu, calculateMenu>;
    case ddKindMethod:
        return rowRoutine<CDDMethod, calculateMethod>;
    case ddKindCollection:
        return rowRoutine<CDDCollection, calculateCollection>;
    case ddKindRefresh:
        return rowRoutine<CDDRefresh, calculateRefresh>;
    case ddKindUnit:
        return rowRoutine<CDDUnit, calculateUnit>;
    default:
        return nullptr;
    }
}

}  // namespace

void CAttributeCalculation::fillRoutineTable() {
#define KVR_ITEM(id, name, kind) routines[id] = routineOfKind(kind);
#define KVR_VARIABLE(id, name, ...) routines[id] = variableRoutine<calculate_##name>;
#define KVR_TABLE_POINT(...)
#include "calculator/catalogue.inc"
    for (int n = 0; n < tablePointCount; ++n) {
        routines[idOf(xPoint(n))] = variableRoutine<calculateXPoint>;
        routines[idOf(yPoint(n))] = variableRoutine<calculateYPoint>;
    }
}

}  // namespace kvr
