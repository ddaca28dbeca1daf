// The device's errors, and the values that help to judge its measurement.

#include "items/common/conditions.h"
#include "items/common/variable.h"
#include "items/transducer/errors.h"

namespace kvr {
namespace {

Variable& errorMessage(Variable& v, const char* label) {
    return v.label(label).help(errorHelp()).classes(ddVarClassDynamic).readOnly().enumerated(2, errorList);
}

void measuredLength(Variable& v, const char* label) {
    v.label(label).classes(ddVarClassDynamic).readOnly().floatingPoint().formats("6.3f");
}

}  // namespace

void calculate_parActualError(Variable& v) {
    errorMessage(v, "present error|de|aktueller Fehler|fr|defaut actuel|es|aktueller Fehler|it|errore attuale"
                    "|nl|actuele fout")
        .postRead({Item::setIsOnline});
}

void calculate_parLastError(Variable& v) {
    errorMessage(
        v, "previous error|de|letzter Fehler|fr|dernier defaut|es|letzter Fehler|it|ultimo errore|nl|vorige fout");
}

void calculate_parClearLastError(Variable& v) {
    static constexpr Enumerator actions[] = {
        {0, "keep|de|beibehalten|fr|garder|es|mantener|it|mantieni|nl|houden"},
        {1, "erase|de|löschen|fr|effacer|es|borrar|it|cancella|nl|wissen"},
    };
    v.label("clear last error|de|Lösche let.Fehl.|fr|eff. der. defaut|es|Lösche let.Fehl.|it|canc.ult. err."
            "|nl|wis laatste fout")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .enumerated(1)
        .defaultValue(0)
        .enumerators(actions);
}

void calculate_parMeasuredDistance(Variable& v) {
    measuredLength(v, "measured dist.|de|gemessene Dist.|fr|distance mesuree|es|gemessene Dist.|it|Distanza mis."
                      "|nl|meetafstand");
}

void calculate_parMeasuredLevel(Variable& v) {
    measuredLength(v, "measured level|de|gemess. Füllst.|fr|niveau mesure|es|gemess. Füllst.|it|Livello mis."
                      "|nl|gemeten niveau");
}

void calculate_parApplicationParameter(Variable& v) {
    static constexpr Enumerator states[] = {
        {1, "modified|de|geändert|fr|modifie|es|modificato|it|modificato|nl|veranderet"},
        {0, "not modified|de|nicht geändert|fr|non modifie|es|non modificato|it|non modificato|nl|niet verander."},
    };
    v.label("application par.|de|Anwendungsparam.|fr|par. d'applicat.|es|Anwendungsparam.|it|par. applicaz."
            "|nl|toepassing par.")
        .classes(ddVarClassDynamic, ddVarClassContained)
        .readOnly()
        .enumerated(1)
        .defaultValue(0)
        .enumerators(states);
}

}  // namespace kvr
