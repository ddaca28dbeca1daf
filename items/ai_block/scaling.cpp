// The two ranges by which the analog-input block scales the process value into its output. The lower values set their
// handling last, like the block's other variables; the upper values set it first.

#include "items/common/conditions.h"
#include "items/common/customer_units.h"
#include "items/common/rules.h"
#include "items/common/variable.h"

namespace kvr {
namespace {

const char* customerUnit(Call& call) {
    const Enumerator* unit = lookUp<Enumerator>(call, Item::parCustomerUnit, customerUnitList, &Enumerator::value);
    return unit != nullptr ? unit->description : nullptr;
}

Variable& lowerValue(Variable& v, const char* help) {
    return v.label("Lower Value  |de|Anfangswert  |fr|Valeur initiale  |it|Valore iniziale  |es|Valor inicial")
        .help(help)
        .classes(ddVarClassContained)
        .floatingPoint()
        .defaultValue(0.0)
        .readWrite();
}

Variable& upperValue(Variable& v, const char* help) {
    return v.label("Upper Value  |de|Endwert  |fr|Valeur finale  |it|Valore finale  |es|Valor final")
        .help(help)
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccessServiceFirst)
        .floatingPoint()
        .defaultValue(100);
}

}  // namespace

void calculate_func1_AI_pv_lower_range_value(Variable& v) {
    static constexpr char help[] =
        "Defines the operational lower range value of the input value (0%)   in engineering units.  "
        "|de|Bestimmt den Betriebsanfangspunkt der Eingangsgröße (0%) in physikalischer Einheit.  "
        "|fr|Détermine le point de départ de fonctionnement de la grandeur d'entrée   (0%) en unité physique.  "
        "|it|Determina il valore iniziale di esercizio della grandezza di ingresso   (0%) in unità fisica.  "
        "|es|Define el alcance inicial de operación del valor de entrada (0%)   en unidades técnicas. ";
    lowerValue(v, help).unit(customerUnit);
}

void calculate_func1_AI_pv_upper_range_value(Variable& v) {
    static constexpr char help[] =
        "Defines the operational upper range value of the input value (100%)   in engineering units.  "
        "|de|Bestimmt den Betriebsendpunkt der Eingangsgröße (100%) in physikalischer Einheit.  "
        "|fr|Détermine le point final de fonctionnement de la grandeur d'entrée   (100%) en unité physique.  "
        "|it|Determina il valore finale di esercizio della grandezza di ingresso   (100%) in unità fisica.  "
        "|es|Define el alcance final de operación del valor de entrada (100%)   en unidades técnicas. ";
    upperValue(v, help).unit(customerUnit);
}

// The output range has its unit from the relation `AI_1_OUT_SCALE_UNIT`.

void calculate_func1_AI_out_lower_range_value(Variable& v) {
    static constexpr char help[] =
        "Lower Value (Output Signal Range): Lower range value of the process   variable (0%) in engineering "
        "units.  "
        "|de|Anfangswert (Ausgangssignal): Bestimmt den Betriebsanfangspunkt des   Ausgangswertes (0%) in "
        "physikalischer Einheit.  "
        "|fr|Valeur initiale (sortie) : détermine le point de départ de fonctionnement   de la Valeur de "
        "sortie (0%) en unité physique.  "
        "|it|Valore iniziale (Uscita): Determina il punto iniziale di esercizio   del valore di uscita (0%) in "
        "unità fisica.  "
        "|es|Valor inicial (señal de salida): define el alcance inicial del valor   de salida (0%) en unidades "
        "técnicas. ";
    lowerValue(v, help);
}

void calculate_func1_AI_out_upper_range_value(Variable& v) {
    static constexpr char help[] =
        "Upper Value (Output Signal Range): Upper range value of the process   variable (100%) in engineering "
        "units.  "
        "|de|Endwert (Ausgangssignal): Bestimmt den Betriebsendpunkt des Ausgangswertes   (100%) in "
        "physikalischer Einheit.  "
        "|fr|Valeur finale (sortie) : détermine le point final de fonctionnement   de la grandeur de sortie "
        "(100%) en unité physique.  "
        "|it|Valore finale (uscita): Determina il punto finale di esercizio del   valore di uscita (100%) in "
        "unità fisica.  "
        "|es|Valor final (señal de salida): define el alcance final del valor   de salida (100%) en unidades "
        "técnicas. ";
    upperValue(v, help);
}

}  // namespace kvr
