#pragma once

#include <optional>

#include "calculator/call.h"

// Bounds, defaults, units and formats that follow the current value of another variable.
namespace kvr {

template <class Result>
struct Case {
    int code;
    Result result;
};

/// Reads the selector once and gives the result of the first case that has its value.
template <class Result>
Result select(Call& call, VariableItem selector, List<Case<Result>> cases, Result otherwise) {
    if (const CDDCommonVariant* value = call.currentValue(selector)) {
        for (const Case<Result>& candidate : cases) {
            if (*value == candidate.code) {
                return candidate.result;
            }
        }
    }
    return otherwise;
}

/// A value for each setting of `parDistanceUnit`.
struct ByDistanceUnit {
    double metre;
    double foot;
    double inch;
    double millimetre;
    double otherwise;

    double operator()(Call& call) const;
};

/// A value for each of the two units of `millimetresOrInches`.
constexpr ByDistanceUnit inMillimetresOrInches(double millimetres, double inches) {
    return {.metre = millimetres, .foot = inches, .inch = inches, .millimetre = millimetres, .otherwise = millimetres};
}

/// Whether `parDistanceUnit` is feet or inches.
bool usesInches(Call& call);

/// The unit of short lengths: they are never shown in metres or feet.
const char* millimetresOrInches(Call& call);

/// The current value of `parAbsMaxMessDist`, in the kind the host gives it.
std::optional<CDDCommonVariant> maxMeasuringDistance(Call& call);

}  // namespace kvr
