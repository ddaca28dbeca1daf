// The host's copy of the linearisation table: 32 levels, 32 volumes, and the two arrays that list them.

#include <memory>
#include <string>

#include "calculator/row_index.h"
#include "items/common/rules.h"
#include "items/common/table_points.h"
#include "items/linearisation_table/routines.h"

namespace kvr {
namespace {

struct ItemArrayRow {
    Item item;
    Item (*element)(int index);
};

constexpr ItemArrayRow rows[] = {
    {Item::XValue_00_00, xPoint},
    {Item::YValue_00_00, yPoint},
};

constexpr RowIndex<ItemArrayRow> itemArrays(rows);
static_assert(isNoItem<itemArrays.firstAmiss(ddKindItemArray)>(), "every item array has exactly one row");

std::string pointLabel(const char* axis, Item point, Item firstPoint) {
    return axis + std::to_string(idOf(point) - idOf(firstPoint));
}

}  // namespace

void calculateXPoint(Variable& v) {
    v.classes(ddVarClassLocal)
        .label(pointLabel("X-Value ", v.call().item(), xPoint(0)).c_str())
        .floatingPoint(Ranged)
        .formats("8.3f")
        .maximum(maxMeasuringDistance)
        .minimum(0.0)
        .defaultValue(0.0);
}

void calculateYPoint(Variable& v) {
    v.classes(ddVarClassLocal)
        .label(pointLabel("Y-Value ", v.call().item(), yPoint(0)).c_str())
        .floatingPoint(Ranged)
        .maximum(999999.0)
        .minimum(-999999.0)
        .defaultValue(0.0);
}

void calculateItemArray(Call& call, CDDItemArray& array) {
    const ItemArrayRow& row = itemArrays[call.item()];
    array.putLabel("");
    array.setElementSet(std::make_unique<CDDElementSet>().release());
    for (int index = 0; index < tablePointCount; ++index) {
        CDDElement element;
        element.putValue(index);
        element.putDefinition(call.definition(row.element(index)));
        element.putDescription("");
        element.putHelp("");
        array.getElementSet()->Add(index, element);
    }
}

}  // namespace kvr
