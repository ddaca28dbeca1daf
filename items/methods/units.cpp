// What follows when the distance unit, the customer unit or the unit on the bus changes.

#include "items/common/codes.h"
#include "items/common/short_lengths.h"
#include "items/methods/bodies.h"

namespace kvr {
namespace {

constexpr double millimetresPerInch = 25.4;

}  // namespace

void run_unitsMetricAndNonMetric(MethodRun& run) {
    const bool wasInInches = unit::isImperial(run.longValue(Item::preDistanceUnit));
    const long newUnit = run.longValue(Item::parDistanceUnit);
    if (unit::isImperial(newUnit) != wasInInches) {
        for (const VariableItem length : shortLengths) {
            const double before = run.floatValue(length);
            const double after = wasInInches ? before * millimetresPerInch : before / millimetresPerInch;
            run.putFloat(length, static_cast<float>(after));
        }
    }
    run.putInt(Item::preDistanceUnit, newUnit).save();
}

void run_set_unit_to_bus_online_post_edit(MethodRun& run) {
    // Each of the two reads keeps one half of the output scale.
    run.write(Item::write_parPASetUnitToBus).read(Item::read_func1_AI_out_scale_2).read(Item::read_func1_AI_out_scale);
}

void copyCustomerUnitToDevice(MethodRun& run) {
    run.copy(Item::parLocalCustomerUnit_StdLin, Item::parCustomerUnit).save();
}

void copyCustomerUnitToLocal(MethodRun& run) {
    run.copy(Item::parCustomerUnit, Item::parLocalCustomerUnit_StdLin).save();
}

}  // namespace kvr
