// The service pages "Info", "Distance" and "Envelope": the radar signal and its filters.

#include "items/common/conditions.h"
#include "items/common/rules.h"
#include "items/common/variable.h"
#include "items/transducer/service.h"

namespace kvr {
namespace {

/// The maximum is the number of the measuring distance, not converted into a speed.
void speedLimit(Variable& v, const char* label) {
    lengthSetting(v, label, millimetresOrInchesPerSecond).minimum(0.0).maximum(maxMeasuringDistance).defaultValue(0.0);
}

}  // namespace

void calculate_parCurrentAmplitude(Variable& v) { amplitude(v, "pres. amplitude", "3.1i").defaultValue(0); }

void calculate_parAmplitudeOverSuppression(Variable& v) { amplitude(v, "ampl. over map.", "3.1i").defaultValue(0); }

void calculate_parAmplitudeOverFAC(Variable& v) { amplitude(v, "ampl. over FAC", "4.1i").defaultValue(0); }

void calculate_parUnfilteredDistance(Variable& v) {
    v.label("unfilt. distance")
        .classes(ddVarClassDynamic)
        .readOnly()
        .unit(millimetresOrInches)
        .floatingPoint()
        .formats("8.2f")
        .defaultValue(0);
}

void calculate_parCalcEdgeParameter(Variable& v) {
    v.label("pres. edge param")
        .classes(ddVarClassDynamic)
        .readOnly()
        .unit("dB")
        .unsignedInteger(1)
        .formats("4.1u")
        .defaultValue(0);
}

void calculate_parCurrentFirstEchoFactor(Variable& v) {
    v.label("present FEF")
        .classes(ddVarClassDynamic)
        .readOnly()
        .unit("dB")
        .floatingPoint()
        .formats("5.2f")
        .defaultValue(0);
}

void calculate_parDeviceName(Variable& v) {
    v.label("Device Name").classes(ddVarClassContained).writableIf(hasServiceAccess).string(16).defaultValue("SLX 73x");
}

void calculate_parOrderCode(Variable& v) {
    v.label("order code").classes(ddVarClassContained).writableIf(hasServiceAccess).string(16);
}

void calculate_parMamFilterLength(Variable& v) {
    v.label("MAM filt. length")
        .classes(ddVarClassContained)
        .writableIf(hasServiceAccess)
        .unsignedInteger(1, Ranged)
        .formats("2.1u")
        .minimum(1)
        .maximum(32)
        .defaultValue(20);
}

void calculate_parMamFilterBorder(Variable& v) {
    v.label("MAM filt. border")
        .classes(ddVarClassContained)
        .writableIf(hasServiceAccess)
        .unsignedInteger(1, Ranged)
        .formats("2.1u")
        .minimum(0)
        .maximum(15)
        .defaultValue(3);
}

void calculate_parLowPassFilter(Variable& v) {
    v.label("low pass filter")
        .classes(ddVarClassContained)
        .writableIf(hasServiceAccess)
        .unit("s")
        .floatingPoint(Ranged)
        .formats("5.1f")
        .minimum(0.0)
        .maximum(255.0)
        .defaultValue(5.0);
}

void calculate_parHystereseWidth(Variable& v) {
    v.label("hysterese width")
        .classes(ddVarClassContained)
        .writableIf(hasServiceAccess)
        .unit(millimetresOrInches)
        .floatingPoint(Ranged)
        .formats("8.3f")
        .minimum(0.0)
        .maximum(inMillimetresOrInches(1000.0, 39.37))
        .defaultValue(0.0);
}

void calculate_parEchoLostRampUp(Variable& v) { speedLimit(v, "max. fill. speed"); }

void calculate_parEchoLostRampDown(Variable& v) { speedLimit(v, "max. drain speed"); }

void calculate_parUnfilteredDistanceRaw(Variable& v) {
    v.label("unflt. dist. raw")
        .classes(ddVarClassDynamic)
        .readOnly()
        .unit(millimetresOrInches)
        .floatingPoint()
        .formats("9.3f");
}

void calculate_parHKStatistik(Variable& v) {
    v.label("env. statistics")
        .classes(ddVarClassContained)
        .writableIf(hasServiceAccess)
        .unsignedInteger(1, Ranged)
        .formats("3.1u")
        .minimum(0)
        .maximum(255);
}

void calculate_parFilterBreite(Variable& v) {
    envelopeWidth(v, "env. smoothing", {.defaultValue = 0, .maximum = 5000});
}

void calculate_parEnvelopeEnergy(Variable& v) {
    v.label("envel. energy").classes(ddVarClassDynamic).readOnly().unit("dB").floatingPoint().formats("9.3f");
}

}  // namespace kvr
