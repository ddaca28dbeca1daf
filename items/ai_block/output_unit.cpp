// The unit of the block's output: one of the engineering units, or one that the user names. Like the block's other
// variables, each sets its handling last, after its type and its values.

#include "items/ai_block/engineering_units.h"
#include "items/common/codes.h"
#include "items/common/variable.h"

namespace kvr {
namespace {

CStrPP ownUnitText(Call& call) {
    const CDDCommonVariant* text = call.currentValue(Item::func1_AI_out_unit_text);
    return text != nullptr ? text->getString() : CStrPP();
}

}  // namespace

void calculate_func1_AI_out_unit(Variable& v) {
    v.label("Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad")
        .help("Engineering unit to be displayed with the Digital Value representation,   Minimum Span, Upper "
              "Range Value, Lower Range Value, Lower Sensor   Limit, and Upper Sensor Limit.  "
              "|de|Physikal. Einheit angezeigt mit dem digitalen Wert für min. Meßspanne,   Meßende, "
              "Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze.  "
              "|fr|Unité physique affichée avec la valeur numérique pour la plage de   mesure min., la fin de "
              "la mesure, le début de la mesure, la limite   de l'étendue de mesure inférieure et la limite de "
              "l'étendue de mesure   supérieure.  "
              "|it|Unità visualizzata con il valore digitale per il campo min. di misurazione,   fine "
              "misurazione, inizio misurazione, soglia inferiore campo di misurazione   e soglia superiore "
              "campo di misurazione.  "
              "|es|Unidad física que se visualiza con el valor digital del alcance mínimo,   inicio y final de "
              "medida, límite inferior y límite superior del rango   de medida.")
        .classes(ddVarClass11, ddVarClassContained)
        .enumerated(2)
        .defaultValue(unit::percent)
        .enumerators(engineeringUnits)
        .enumerators({{unit::textual, ownUnitText(v.call()).ptr()}})
        .readWrite();
}

void calculate_func1_AI_out_unit_text(Variable& v) {
    v.label("Out unit text  |de|Benutzerspezifische Einheit  |fr|Unité spécifique à l'utilisateur  "
            "|it|Unità specificata dall'utente  |es|Unidad personalizada")
        .help("If a specific unit of OUT parameter is not in the code list (see   General Requirement) the "
              "user has the possibility to write the specific   text in this parameter. The unit code is then "
              "equal to the 'textual   unit definition'.  "
              "|de|Wenn eine spezielle Einheit für den Ausgang nicht in der Liste der   Einheiten zu finden "
              "ist, hat der Benutzer die Möglichkeit eine Text   für diese Einheit festzulegen. Der "
              "Einheitencode ist dann gleich   'textual unit definition'.  "
              "|fr|Lorsqu'une unité de paramètre de sortie spécifique ne figure pas   sur la liste des unités "
              "(voir General Requirement), l'utilisateur   a la possibilité de définir lui-même le texte de "
              "cette unité. Le   code d'unité est alors le même que la définition textuelle de l'unité   "
              "('textual unit definition')  "
              "|it|Se una determinata unità d'uscita non è presente nell'elenco delle   unità, l'utente può "
              "creare per quest'unità un testo specifico. Il   codice delle unità sarà quindi uguale alla "
              "definizione unitaria testuale.  "
              "|es|El usuario puede complementar textos específicos a los parámetros   de salida en la lista "
              "de códigos (v. General Requirement). El código   de la unidad es 'definición textual de la "
              "unidad'.")
        .classes(ddVarClassContained)
        .string(16)
        .readWrite();
}

}  // namespace kvr
