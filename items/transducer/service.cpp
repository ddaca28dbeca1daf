#include "items/transducer/service.h"

#include "items/common/conditions.h"

namespace kvr {

const char* millimetresOrInchesPerSecond(Call& call) { return distanceInFeetOrInches(call) ? "in/s" : "mm/s"; }

Variable& amplitude(Variable& v, const char* label, const char* format) {
    return v.label(label).classes(ddVarClassDynamic).readOnly().unit("dB").integer(1).formats(format);
}

Variable& decibelSetting(Variable& v, const char* label) {
    return v.label(label)
        .classes(ddVarClassContained)
        .writableIf(hasServiceAccess)
        .unit("dB")
        .unsignedInteger(1, Ranged)
        .formats("3.1u")
        .minimum(0)
        .maximum(255);
}

Variable& lengthSetting(Variable& v, const char* label, TextRule unit) {
    return v.label(label)
        .classes(ddVarClassContained)
        .writableIf(hasServiceAccess)
        .unit(unit)
        .floatingPoint(Ranged)
        .formats("9.3f");
}

void envelopeWidth(Variable& v, const char* label, WidthLimits limits) {
    v.label(label)
        .classes(ddVarClassContained)
        .writableIf(hasServiceAccess)
        .floatingPoint(Ranged)
        .formats("5.3f")
        .defaultValue(limits.defaultValue)
        .minimum(0)
        .maximum(limits.maximum)
        .unit(millimetresOrInches);
}

}  // namespace kvr
