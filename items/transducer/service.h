#pragma once

#include "items/common/rules.h"
#include "items/common/variable.h"

// What the parameters of several service pages have in common. Their defaults are the same numbers in millimetres and
// in inches.
namespace kvr {

inline constexpr ByDistanceUnit fiveMetres = inMillimetresOrInches(5000.0, 196.85);

const char* millimetresOrInchesPerSecond(Call& call);

/// A signal strength in dB that the device reports.
Variable& amplitude(Variable& v, const char* label, const char* format);

/// A setting of 0 to 255 dB.
Variable& decibelSetting(Variable& v, const char* label);

/// A length or a speed in millimetres or inches, with three decimals; its bounds and default follow.
Variable& lengthSetting(Variable& v, const char* label, TextRule unit);

struct WidthLimits {
    int defaultValue;
    int maximum;
};

/// The width over which the envelope curve is smoothed or scanned. Its range does not follow the unit.
void envelopeWidth(Variable& v, const char* label, WidthLimits limits);

}  // namespace kvr
