// The output value of the analog-input block, its decimal point and its simulation. Like the block's other variables,
// each sets its handling last, after its type and its values.

#include "items/ai_block/output.h"

#include "items/common/choices.h"
#include "items/common/codes.h"
#include "items/common/rules.h"
#include "items/common/texts.h"
#include "items/common/variable.h"

namespace kvr {
namespace {

bool hasMoreThanNineDigits(Call& call, VariableItem variable) {
    constexpr int largest = 999'999'999;
    return call.isAbove(variable, largest) || call.isBelow(variable, -largest);
}

const char* outputFormat(Call& call) { return formatByDecimalPoint(call, Item::func1_AI_out_value_DIAGNOSTIC); }

Variable& outputValue(Variable& v) {
    return v.label(text::outputValue)
        .help("Output Value: Process variable (including transfer function and damping   settings). In MAN mode the "
              "output value may be specified by an operator.  "
              "|de|Ausgangswert: Prozeßgröße (einschließlich Kennlinien- und Dämpfungseinstellungen).   Im MAN-Modus "
              "wird der Ausgangswert vom Anwender definiert.  "
              "|fr|Valeur de sortie : grandeur de processus (y compris caractéristique   et réglages d'amorti). en "
              "mode MAN, la valeur de sortie est définie   par l'utilisateur.  "
              "|it|Valore di uscita: grandezza di processo (incluse le curve caratteri    stiche e le impostazioni "
              "di smorzamento). In modalità MAN il valore   di uscita viene definito dall'utiente.  "
              "|es|Valor de salida: variable de proceso (incluye ajustes de características   y atenuación). En el "
              "modo MAN, el valor de salida lo especifica el   operador. ")
        .classes(ddVarClassDynamic, ddVarClassOutput)
        .floatingPoint()
        .defaultValue(0.0);
}

}  // namespace

bool isOutputManual(Call& call) { return call.is(Item::func1_AI_target_mode, blockMode::man); }

const char* formatByDecimalPoint(Call& call, VariableItem shown) {
    static constexpr Case<const char*> withExponent[] = {
        {0, ".1g"}, {1, ".2g"}, {2, ".3g"}, {3, ".4g"}, {4, ".5g"}, {5, ".6g"}, {6, ".7g"}, {7, ".8g"},
    };
    static constexpr Case<const char*> plain[] = {
        {0, ".0f"}, {1, ".1f"}, {2, ".2f"}, {3, ".3f"}, {4, ".4f"}, {5, ".5f"}, {6, ".6f"}, {7, ".7f"},
    };
    if (hasMoreThanNineDigits(call, shown)) {
        return select<const char*>(call, Item::func1_AI_out_decimal_point, withExponent, "8.4g");
    }
    return select<const char*>(call, Item::func1_AI_out_decimal_point, plain, "7.4f");
}

void calculate_func1_AI_out_value_DIAGNOSTIC(Variable& v) { outputValue(v).readOnly(); }

void calculate_func1_AI_out_value(Variable& v) {
    outputValue(v).displayFormat(outputFormat).writableIf(isOutputManual);
}

void calculate_func1_AI_out_decimal_point(Variable& v) {
    static constexpr Enumerator places[] = {
        {0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"},
    };
    v.label("Decimal Point  |de|Dezimalpunkt  |fr|Point décimal  |it|Punto decimale  |es|Punto decimal")
        .help("The number of digits to the right of the decimal point.  "
              "|de|Die Stellenanzahl nach dem Dezimalpunkt.  |fr|Nombre de positions à droite du point décimal.  "
              "|it|Cifre dopo la virgola.  |es|El número de dígitos a la derecha del punto decimal. ")
        .classes(ddVarClassContained)
        .integer(1)
        .defaultValue(2)
        .dedicatedValues(places)
        .readWrite();
}

void calculate_func1_AI_simulate_value(Variable& v) {
    v.label("Simulation Value  |de|Simulationswert  |fr|Valeur de simulation  |it|Valore di simulazione  "
            "|es|Valor de simulación")
        .help("Simulation Value: Instead of the transmitter output value, the simulation   value is used as the "
              "input to the function block.  "
              "|de|Simulationswert: Anstatt des Meßumformer-Ausgangs wird der Simulationswert   als Eingang für den "
              "Funktionsblock verwendet.  "
              "|fr|Valeur de simulation : la valeur de simulation est utilisée en tant   qu'entrée du bloc "
              "fonctionnel à la place de la sortie du transmetteur.  "
              "|it|Valore di simulazione: Anziché il valore d'uscita del trasduttore   viene utilizzato il valore di "
              "simulazione come ingresso per il blocco   funzionale.  "
              "|es|Valor de simulación: el lugar del valor inicial del transductor de   medida, el valor de "
              "simulación es usa como la entrada al bloque funcional. ")
        .classes(ddVarClass11, ddVarClassContained)
        .floatingPoint()
        .defaultValue(0.0)
        .readWrite();
}

void calculate_func1_AI_simulation_enabled(Variable& v) {
    v.label(text::simulation)
        .help("Enable or disable of the Simulation  |de|Simulation freigeben oder sperren.  "
              "|fr|Libérer ou verrouiller la simulation.  |it|Abilita o blocca la simulazione.  "
              "|es|Habilitar o inhabilitar la simulación.")
        .classes(ddVarClassContained)
        .enumerated(1)
        .defaultValue(0)
        .enumerators(disabledOrEnabled)
        .readWrite();
}

}  // namespace kvr
