// What follows when the distance unit, the customer unit or the unit on the bus changes.

#include <array>
#include <cmath>
#include <limits>
#include <optional>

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
        // All are converted before any is written: half the lengths in the new unit would be worse than none.
        std::array<std::optional<float>, std::size(shortLengths)> converted{};
        bool allFit = true;
        for (std::size_t n = 0; n < std::size(shortLengths); ++n) {
            const double before = run.floatValue(shortLengths[n]);
            if (std::isnan(before)) {
                continue;  // nothing to convert, so it stays as it is
            }
            const double after = wasInInches ? before * millimetresPerInch : before / millimetresPerInch;
            if (std::abs(after) <= std::numeric_limits<float>::max()) {
                converted[n] = static_cast<float>(after);
            } else {
                Call& call = run.call();
                call.calculator().reportError("value out of range (convert units) for object " +
                                              call.definition(shortLengths[n]).getName());
                allFit = false;
            }
        }
        if (!allFit) {
            run.fail();
            return;
        }
        for (std::size_t n = 0; n < std::size(shortLengths); ++n) {
            if (converted[n]) {
                run.putFloat(shortLengths[n], *converted[n]);
            }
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
