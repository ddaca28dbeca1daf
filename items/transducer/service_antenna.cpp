// The service pages "Module" and "Antenna Table": the HF module, the reference pulse and the measuring range.

#include "items/common/conditions.h"
#include "items/common/rules.h"
#include "items/common/variable.h"
#include "items/transducer/service.h"

namespace kvr {
namespace {

void referencePulseAmplitude(Variable& v) { amplitude(v, "ampl. ref. pulse", "4.1i"); }

void antennaLength(Variable& v, const char* label) {
    lengthSetting(v, label, millimetresOrInches)
        .minimum(inMillimetresOrInches(-fiveMetres.millimetre, -fiveMetres.inch))
        .maximum(fiveMetres)
        .defaultValue(0.0);
}

}  // namespace

void calculate_parHfModul(Variable& v) {
    static constexpr Enumerator modules[] = {
        {0, "µP II.1"},
        {1, "µP II.2"},
        {2, "µP III.1"},
        {3, "µP III.2"},
    };
    v.label("HF modul")
        .classes(ddVarClassContained)
        .writableIf(hasServiceAccess)
        .enumerated(1)
        .defaultValue(1)
        .enumerators(modules);
}

void calculate_parZeroDistance(Variable& v) {
    v.label("zero distance")
        .classes(ddVarClassContained)
        .writableIf(hasServiceAccess)
        .floatingPoint(Ranged)
        .formats("8.3f")
        .minimum(0.0)
        .maximum(fiveMetres)
        .defaultValue(700.0)
        .unit(millimetresOrInches);
}

void calculate_parPositionOfReferencePulse(Variable& v) {
    v.label("pos. ref. pulse")
        .classes(ddVarClassDynamic)
        .readOnly()
        .unit(millimetresOrInches)
        .floatingPoint()
        .formats("8.3f");
}

void calculate_parAmplOfReferencePulse(Variable& v) { referencePulseAmplitude(v); }

/// Takes the place of `parAmplOfReferencePulse` from software V01.02 on.
void calculate_parAmplOfReferencePulse02(Variable& v) { referencePulseAmplitude(v); }

void calculate_parAntennaType(Variable& v) {
    static constexpr Enumerator antennas[] = {
        {0, "rod aerial"},
        {1, "horn aerial"},
        {2, "dish antenna"},
        {3, "planar antenna"},
    };
    v.label("antenna type")
        .classes(ddVarClassContained)
        .writableIf(hasServiceAccess)
        .enumerated(1)
        .defaultValue(1)
        .enumerators(antennas);
}

void calculate_parInactiveLength(Variable& v) { antennaLength(v, "inactive length"); }

void calculate_parTotalLength(Variable& v) { antennaLength(v, "total length"); }

void calculate_parAbsMaxMessDist(Variable& v) {
    v.label("max. meas. dist.")
        .classes(ddVarClassDynamic)
        .readOnly()
        .floatingPoint()
        .formats("9.3f")
        .defaultValue(22.0);
}

void calculate_parEditRangeMaxSampleDist(Variable& v) {
    v.label("max sample dist.").classes(ddVarClassContained).readOnly().floatingPoint().formats("5.3f");
}

}  // namespace kvr
