#pragma once

#include "calculator/call.h"

// What the status and the alarm limits share with the output value.
namespace kvr {

/// The block's target mode is MAN, so the user sets the output.
bool isOutputManual(Call& call);

/// The display format for the current value of `shown`, with the places of `func1_AI_out_decimal_point`.
const char* formatByDecimalPoint(Call& call, VariableItem shown);

}  // namespace kvr
