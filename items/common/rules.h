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

/// Reads the selector once and gives the first row whose `code` is its value, or null.
template <class Row, class Code>
const Row* lookUp(Call& call, VariableItem selector, List<Row> rows, Code Row::*code) {
    if (const CDDCommonVariant* value = call.currentValue(selector)) {
        for (const Row& row : rows) {
            if (*value == row.*code) {
                return &row;
            }
        }
    }
    return nullptr;
}

/// Reads the selector once and gives the result of the first case that has its value.
template <class Result>
Result select(Call& call, VariableItem selector, List<Case<Result>> cases, Result otherwise) {
    const Case<Result>* match = lookUp(call, selector, cases, &Case<Result>::code);
    return match != nullptr ? match->result : otherwise;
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
bool distanceInFeetOrInches(Call& call);

/// The unit of short lengths: they are never shown in metres or feet.
const char* millimetresOrInches(Call& call);

/// The current value of `parAbsMaxMessDist`, in the kind the host gives it.
std::optional<CDDCommonVariant> maxMeasuringDistance(Call& call);

}  // namespace kvr
