// The service pages "Edge", "First Echo" and "Tank Bottom": how the device picks the echo of the surface.

#include "items/common/conditions.h"
#include "items/common/rules.h"
#include "items/common/variable.h"
#include "items/transducer/choices.h"
#include "items/transducer/service.h"

namespace kvr {
namespace {

/// The maximum is the number of the measuring distance, not converted into this unit.
void firstEchoDistance(Variable& v, const char* label) {
    lengthSetting(v, label, millimetresOrInches).minimum(0.0).maximum(maxMeasuringDistance).defaultValue(0.0);
}

}  // namespace

void calculate_parEdgeDetectionMode(Variable& v) {
    static constexpr Enumerator edges[] = {{0, "front of echo"}, {1, "behind echo"}, {2, "middle of echo"}};
    v.label("edge detec. mode")
        .classes(ddVarClassContained)
        .writableIf(hasServiceAccess)
        .enumerated(1)
        .defaultValue(0)
        .enumerators(edges);
}

void calculate_parEdgeParameter(Variable& v) { decibelSetting(v, "edge parameter").defaultValue(4); }

void calculate_parFirstEchoFactor(Variable& v) { decibelSetting(v, "First Echo Fact.").defaultValue(20); }

void calculate_parFefThreshold(Variable& v) { decibelSetting(v, "FEF threshold").defaultValue(0); }

void calculate_parFefNearFactor(Variable& v) { decibelSetting(v, "FEF at near dist").defaultValue(0); }

void calculate_parFefDistanceNear(Variable& v) { firstEchoDistance(v, "FEF dist. near"); }

void calculate_parFefDistanceFar(Variable& v) { firstEchoDistance(v, "FEF dist. far"); }

void calculate_parFefEdge(Variable& v) { decibelSetting(v, "FEF edge").defaultValue(20); }

void calculate_parMaxEchoSN(Variable& v) {
    v.label("max.ampl.o.FAC")
        .classes(ddVarClassDynamic)
        .readOnly()
        .unit("dB")
        .floatingPoint()
        .formats("3.0f")
        .defaultValue(0);
}

void calculate_parDishBottomDetection(Variable& v) {
    v.label("Tank Bottom Det.")
        .classes(ddVarClassContained)
        .writableIf(hasServiceAccess)
        .enumerated(1)
        .defaultValue(1)
        .enumerators(offOrOn);
}

void calculate_parAmplLevelBottomDetection(Variable& v) { decibelSetting(v, "min. ampl. TBD").defaultValue(70); }

/// The device's label says "max.", although the name says Min.
void calculate_parMinLevelBottomDetection(Variable& v) {
    lengthSetting(v, "max. level TBD", millimetresOrInches).minimum(0.0).defaultValue(500.0);
}

void calculate_parLevelSpeed(Variable& v) {
    v.label("fill/drain speed")
        .classes(ddVarClassDynamic)
        .readOnly()
        .unit(millimetresOrInchesPerSecond)
        .floatingPoint()
        .formats("9.3f");
}

}  // namespace kvr
