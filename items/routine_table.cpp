// Which routine calculates which item.

#include <tuple>
#include <type_traits>

#include "calculator/calculator.h"
#include "calculator/object_class.h"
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

/// The routines that fill an object from its row: one for each class but the variables'.
constexpr std::tuple rowRoutines{&calculateBlock,  &calculateItemArray,  &calculateCommand, &calculateMenu,
                                 &calculateMethod, &calculateCollection, &calculateRefresh, &calculateUnit};

template <class Object>
void rowRoutine(Call& call, CDDObject& object) {
    std::get<void (*)(Call&, Object&)>(rowRoutines)(call, static_cast<Object&>(object));
}

/// Every kind but the variables is described by rows, and the routine that fills its class serves all its items.
constexpr AttributeRoutine routineOfKind(enumDDObjectKind kind) {
    return withObjectClass(kind, []<class Object>(std::type_identity<Object>) -> AttributeRoutine {
        if constexpr (std::is_same_v<Object, CDDVariable>) {
            return nullptr;  // each variable has a routine of its own
        } else {
            return rowRoutine<Object>;
        }
    });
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
