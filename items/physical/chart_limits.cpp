// The limits of the axes in the host's charts.

#include "items/common/variable.h"

namespace kvr {
namespace {

constexpr double lower = 0.0;
constexpr double upper = 100.0;
constexpr char millivolts[] = "mV|de|mV|fr|mV|it|mV";

void limit(Variable& v, double value, const char* constantUnit = nullptr) {
    v.label(" ").classes(ddVarClassLocal).readOnly();
    if (constantUnit != nullptr) {
        v.unit(constantUnit);
    }
    v.floatingPoint().formats("7.3f").defaultValue(value).initialValue(value);
}

}  // namespace

void calculate_MEASVAL_LOWER_LIMIT(Variable& v) { limit(v, lower); }
void calculate_MEASVAL_UPPER_LIMIT(Variable& v) { limit(v, upper); }
void calculate_MEASLEV_LOWER_LIMIT(Variable& v) { limit(v, lower); }
void calculate_MEASLEV_UPPER_LIMIT(Variable& v) { limit(v, upper); }
void calculate_MEASDIS_LOWER_LIMIT(Variable& v) { limit(v, lower); }
void calculate_MEASDIS_UPPER_LIMIT(Variable& v) { limit(v, upper); }
void calculate_ECHQUAL_LOWER_LIMIT(Variable& v) { limit(v, lower, millivolts); }
void calculate_ECHQUAL_UPPER_LIMIT(Variable& v) { limit(v, upper, millivolts); }

}  // namespace kvr
