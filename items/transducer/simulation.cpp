// The simulation of a level or a volume.

#include "items/common/codes.h"
#include "items/common/conditions.h"
#include "items/common/customer_units.h"
#include "items/common/rules.h"
#include "items/common/variable.h"

namespace kvr {
namespace {

/// Two metres below empty. The level and the volume differ in what they take for an unknown unit.
constexpr ByDistanceUnit lowestLevel(double otherwise) {
    return {.metre = -2.0, .foot = -6.562, .inch = -78.74, .millimetre = -2000.0, .otherwise = otherwise};
}

bool usesDistanceUnit(Call& call) {
    return call.isOneOf(Item::parLevelUllageMode,
                        {levelUllage::levelInDistanceUnit, levelUllage::ullageInDistanceUnit});
}

/// A bound of the simulated volume, which is a length while the device reports in the distance unit.
auto volumeBound(double inCustomerUnit, ValueRule auto inDistanceUnit) {
    return [=](Call& call) -> std::optional<CDDCommonVariant> {
        constexpr int inUnknownMode = 1;
        if (usesCustomerUnit(call)) {
            return inCustomerUnit;
        }
        if (usesDistanceUnit(call)) {
            return inDistanceUnit(call);
        }
        return inUnknownMode;
    };
}

}  // namespace

void calculate_parSimulation(Variable& v) {
    static constexpr Enumerator modes[] = {
        {0, "sim. off|de|Sim. aus|fr|simul. inact.|es|sim, conectada|it|sim. disattiva|nl|sim. off"},
        {simulation::level,
         "sim. level|de|Sim. Füllstand|fr|simul. niveau|es|sim, nivel|it|sim. livello|nl|sim. level"},
        {simulation::volume,
         "sim. volume|de|Sim. Volumen|fr|simul. volume|es|sim, volumen|it|sim. volume|nl|sim. volume"},
    };
    v.label("simulation|de|Simulation|fr|simulation|es|Simulation|it|simulazione|nl|simulatie")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .enumerated(1)
        .defaultValue(0)
        .enumerators(modes);
}

void calculate_parSimulationValueLevel(Variable& v) {
    v.label("simulation value|de|Simulationswert|fr|valeur simulat.|es|Simulationswert|it|Val. di simul."
            "|nl|simulatiewaarde")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .floatingPoint(Ranged)
        .formats("9.3f")
        .minimum(lowestLevel(-2000.0))
        .maximum(maxMeasuringDistance);
}

/// Unlike the simulated level, this needs no access code.
void calculate_parSimulationValueVolume(Variable& v) {
    v.label("sim. value volume|de|Simulationsvolumen")
        .classes(ddVarClassContained)
        .readWrite()
        .floatingPoint(Ranged)
        .formats("9.3f")
        .minimum(volumeBound(-volumeLimit, lowestLevel(-2.0)))
        .maximum(volumeBound(volumeLimit, maxMeasuringDistance));
}

}  // namespace kvr
