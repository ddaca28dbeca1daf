// The four limits against which the output is watched, and their hysteresis. The limits set their handling last,
// like the block's other variables; the hysteresis sets it first.

#include "items/ai_block/output.h"
#include "items/common/conditions.h"
#include "items/common/texts.h"
#include "items/common/variable.h"

namespace kvr {
namespace {

/// Close to the largest float: a limit that the output never reaches.
constexpr double outOfReach = 3.4e38;

const char* formatOfOwnValue(Call& call) { return formatByDecimalPoint(call, VariableItem::of(call.item())); }

void limit(Variable& v, double defaultValue) {
    v.classes(ddVarClassContained)
        .floatingPoint()
        .defaultValue(defaultValue)
        .displayFormat(formatOfOwnValue)
        .readWrite()
        .postEdit({Item::method_check_func1_AI_alarm_hys, Item::method_check_func1_AI_alarm_hys_online});
}

}  // namespace

void calculate_func1_AI_hi_hi_lim(Variable& v) {
    v.label(text::upperAlarmLimitLabel)
        .help("The setting for the upper alarm limit in engineering units  "
              "|de|Ausgangswert, ab dem ein oberer Alarm erzeugt wird  "
              "|fr|Valeur de sortie à partir de laquelle une alarme supérieure est générée.  "
              "|it|Valore di uscita a partire dal quale viene generato un allarme superiore  "
              "|es|Valor de salida a partir del cual se genera una alarma superior");
    limit(v, outOfReach);
}

void calculate_func1_AI_hi_lim(Variable& v) {
    v.label(text::upperWarningLimitLabel)
        .help("The setting for the upper warning limit in engineering units  "
              "|de|Ausgangswert, ab dem eine obere Warnung erzeugt wird  "
              "|fr|Valeur de sortie à partir de laquelle un avertissement supérieur   est généré.  "
              "|it|Valore di uscita a partire dal quale viene generato un avviso superiore  "
              "|es|valor de salida a partir del cual se genera una advertencia superior");
    limit(v, outOfReach);
}

void calculate_func1_AI_lo_lim(Variable& v) {
    v.label(text::lowerWarningLimitLabel)
        .help("The setting for the lower warning limit in engineering units  "
              "|de|Ausgangswert, ab dem eine untere Warnung erzeugt wird  "
              "|fr|Valeur de sortie à partir de laquelle un avertissement inférieur   est généré.  "
              "|it|Valore di uscita a partire dal quale viene generato un avviso inferiore  "
              "|es|Valor de salida a partir del cual se genera una advertencia inferior");
    limit(v, -outOfReach);
}

void calculate_func1_AI_lo_lo_lim(Variable& v) {
    v.label(text::lowerAlarmLimitLabel)
        .help("The setting for the lower alarm limit in engineering units  "
              "|de|Ausgangswert, ab dem ein unterer Alarm erzeugt wird  "
              "|fr|Valeur de sortie à partir de laquelle une alarme inférieure est générée.  "
              "|it|Valore di uscita a partire dal quale viene generato un allarme inferiore  "
              "|es|Valor de salida a partir del cual se genera una alarma inferior");
    limit(v, -outOfReach);
}

void calculate_func1_AI_alarm_hys(Variable& v) {
    v.label("Limit Hysteresis  |de|Grenzwert-Hysterese  |fr|Valeur limite de l'hystérèse   "
            "|it|Isteresi valore limite  |es|Valor límite de la histéresis")
        .help("Hysteresis expressed in the engineering units of the output value   scale. An alarm occurs when a "
              "value exceeds an upper limit. The alarm's   status remains true until the value drops below the limit "
              "minus the   alarm hysteresis. The directions are reversed for low limit detection.   The hysteresis "
              "is also used for the warnings.  "
              "|de|Hysterese in der physikalischen Einheit der Ausgangswert-Skalierung.   Ein Alarm wird beim "
              "Überschreiten des oberen Alarmgrenzwerts erzeugt.   Der Alarm bleibt solange bestehen, bis der "
              "Ausgangswert unter die   Alarmgrenze minus der Hysterese sinkt. Die Hysterese wird bei dem   unteren "
              "Alarmgrenzwert addiert. Die Hysterese wird auch für die Warnungen   verwendet.  "
              "|fr|Hystérèse dans l'unité physique de l'échelle des valeurs de sortie.   Une alarme est générée si "
              "la limite d'alarme supérieure est dépassée.   L'alarme persiste jusqu'à ce que la valeur de sortie "
              "descende sous   la limite d'alarme inférieure de lhystérèse. L'hystérèse est additionnée   à la "
              "valeur d'alarme inférieure. L'hystérèse est également utilisée   pour les avertissements.  "
              "|it|Isteresi espressa nell'unità fisica della scala del valore di uscita.   Al superamento del valore "
              "limite superiore scatta un allarme. L'allarme   permane sino a che il valore di uscita non è sceso "
              "sotto al valore   limite detratta l'isteresi. L'isteresi viene sommata al valore limite   d'allarme "
              "inferiore. L'isteresi viene utilizzata anche per i messaggi   di allarme.  "
              "|es|histéresis representada en unidades técnicas de la escala de valor   de salida. Una alarma se "
              "activa al superarse el valor límite superior   de alarma. Una alarma persiste hasta que el valor "
              "inicial desciende   por debajo del límite de alarma menos la histéresis. La histéresis   se suma al "
              "valor límite inferior de alarma y se utiliza también para   generar advertencias. ")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccessServiceFirst)
        .floatingPoint(Ranged)
        .displayFormat(formatOfOwnValue)
        .minimum(0)
        .defaultValue(0.5)
        .postEdit({Item::method_check_func1_AI_alarm_hys});
}

}  // namespace kvr
