// The records in which the analog-input block reports its four limit alarms. Like the block's other variables, each
// sets its handling last, after its type and its values.

#include "items/common/standard_parameters.h"
#include "items/common/texts.h"
#include "items/common/variable.h"

namespace kvr {
namespace {

/// The outer limits raise alarms, the inner ones warnings.
struct Severity {
    const char* unacknowledgedLabel;
    const char* notRaised;
    const char* valueLabel;
};

constexpr Severity alarm = {
    .unacknowledgedLabel =
        "Unacknowledged Alarms  |de|Unquittierte Alarme  |fr|Alarme non validée  |it|Allarmi non confermati  "
        "|es|Alarmas ignoradas",
    .notRaised = standard::alarm::none.description,
    .valueLabel = "Alarm Output Value  |de|Alarm-Ausgangswert  |fr|Valeur de sortie d'alarme  "
                  "|it|Valore di uscita allarme  |es|Valor de salida de la alarma",
};

constexpr Severity warning = {
    .unacknowledgedLabel = "Unacknowledged Warnings  |de|Unquittierte Warnungen  |fr|Messages non validés  "
                           "|it|Avvisi non confermati  |es|Advertencias ignoradas",
    .notRaised = "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |es|No advertencia",
    .valueLabel = "Warning Output Value  |de|Warn-Ausgangswert  |fr|Valeur de sortie d'avertissement  "
                  "|it|Valore di uscita avviso  |es|Valor de salida de advertencia",
};

void unacknowledged(Variable& v, const Severity& severity) {
    v.label(severity.unacknowledgedLabel)
        .help(" ")
        .classes(ddVarClassDynamic, ddVarClassContained)
        .unsignedInteger(1)
        .readOnly();
}

void state(Variable& v, const Severity& severity, const char* raised) {
    v.classes(ddVarClassDynamic, ddVarClassContained)
        .enumerated(1)
        .defaultValue(0)
        .enumerators({{0, severity.notRaised}, {1, raised}})
        .readOnly();
}

void timeStamp(Variable& v) {
    v.label("Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora")
        .help("The time of day when a change in limit state was detected that was   unreported.  "
              "|de|Der Zeitpunkt einer Änderung des Grenzwertstatus, der ungemeldet war.  "
              "|fr|Moment d'une modification d'un état de valeur limite qui n'a pas   été signalé.  "
              "|it|Data e ora in cui si è verificato un cambiamento non segnalato dello   stato del valore limite .  "
              "|es|La fecha y hora en que se detectó un cambio de estado límite que   no se había declarado. ")
        .classes(ddVarClassDynamic, ddVarClassContained)
        .timeStamp()
        .readOnly();
}

void cause(Variable& v, const char* help) {
    v.label("Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa")
        .help(help)
        .classes(ddVarClassDynamic, ddVarClassContained)
        .unsignedInteger(2)
        .readOnly();
}

void outputValue(Variable& v, const Severity& severity, const char* help) {
    v.label(severity.valueLabel).help(help).classes(ddVarClassDynamic, ddVarClassContained).floatingPoint().readOnly();
}

}  // namespace

void calculate_func1_AI_hi_hi_alm_unacknowledged(Variable& v) { unacknowledged(v, alarm); }

void calculate_func1_AI_hi_hi_alm_state(Variable& v) {
    v.label(text::upperAlarmState)
        .help("Status: The status for the upper alarm.  |de|Status: Der Status für den oberen Alarmgrenzwert.  "
              "|fr|Etat : Etat de la valeur d'alarme supérieure  "
              "|it|Stato: stato per il valore limite superiore allarme  "
              "|es|Status: El status del valor límite superior de la alarma.");
    state(v, alarm, text::upperAlarmChoice);
}

void calculate_func1_AI_hi_hi_alm_time_stamp(Variable& v) { timeStamp(v); }

void calculate_func1_AI_hi_hi_alm_subcode(Variable& v) {
    static constexpr char help[] =
        "Cause: The cause of the upper alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  "
        "|fr|Cause : cause du dépassement de la valeur limite d'alarme   "
        "|it|Causa del superamento verso l'alto del valore limite allarme.  "
        "|es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior.";
    cause(v, help);
}

void calculate_func1_AI_hi_hi_alm_value(Variable& v) {
    static constexpr char help[] =
        "Alarm Output Value: The output value at the time of the upper alarm  "
        "|de|Alarm-Ausgangswert: Der Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung  "
        "|fr|Valeur de sortie d'alarme : valeur de sortie au moment du dépassement   de la valeur limite "
        "d'alarme  "
        "|it|Valore di uscita allarme: valore di uscita al momento del superamento   verso l'alto del valore "
        "limite allarme  "
        "|es|Valor inicial de la alarma: el valor de salida en el momento de sobrepasarse   el límite superior "
        "de la alarma ";
    outputValue(v, alarm, help);
}

void calculate_func1_AI_hi_alm_unacknowledged(Variable& v) { unacknowledged(v, warning); }

void calculate_func1_AI_hi_alm_state(Variable& v) {
    v.label(text::upperWarningState)
        .help("Status: The status for upper warning.  |de|Status: Der Status für den oberen Warngrenzwert.  "
              "|fr|Etat : Etat de la valeur d'avertissement inférieure  "
              "|it|Stato: Stato per il valore limite superiore avviso  "
              "|es|Status: El status del valor limite superior de advertencia. ");
    state(v, warning, text::upperWarningChoice);
}

void calculate_func1_AI_hi_alm_time_stamp(Variable& v) { timeStamp(v); }

void calculate_func1_AI_hi_alm_subcode(Variable& v) {
    static constexpr char help[] =
        "Cause: The cause of the upper warning.  |de|Ursache: Die Ursache der Warngrenz-Überschreitung.  "
        "|fr|Cause : cause du dépassement de la valeur limite d'avertissement  "
        "|it|Causa del superamento verso l'alto del valore limite avviso.  "
        "|es|Causa: la causa para haberse sobrepasado el valor límite de advertencia superior";
    cause(v, help);
}

void calculate_func1_AI_hi_alm_value(Variable& v) {
    static constexpr char help[] =
        "Warning Output Value: The output value at the time of the upper warning  "
        "|de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Überschreitung  "
        "|fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   dépassement de la valeur "
        "limite d'avertissement  "
        "|it|Valore di uscita avviso: valore di uscita al momento del superamento   verso l'alto del valore "
        "limite avviso  "
        "|es|Valor inicial de advertencia: valor de salida en el momento de sobrepasarse   el límite superior "
        "de advertencia";
    outputValue(v, warning, help);
}

void calculate_func1_AI_lo_alm_unacknowledged(Variable& v) { unacknowledged(v, warning); }

void calculate_func1_AI_lo_alm_state(Variable& v) {
    v.label(text::lowerWarningState)
        .help("Status: The status for lower warning.  |de|Status: Der Status für den unteren Warngrenzwert.  "
              "|fr|Etat : Etat de la valeur d'avertissement supérieure  "
              "|it|Stato: stato per il valore limite inferiore avviso  "
              "|es|Status: El status del valor límite inferior de advertencia.");
    state(v, warning, text::lowerWarningChoice);
}

void calculate_func1_AI_lo_alm_time_stamp(Variable& v) { timeStamp(v); }

void calculate_func1_AI_lo_alm_subcode(Variable& v) {
    static constexpr char help[] =
        "Cause: The cause of the lower warning.  |de|Ursache: Die Ursache der Warngrenz-Unterschreitung.  "
        "|fr|Cause : cause du non dépassement de la valeur limite d'avertissement  "
        "|it|Causa del superamento verso il basso del valore limite avviso.  "
        "|es|Causa para haber quedado por debajo del valor límite inferior de   advertencia ";
    cause(v, help);
}

void calculate_func1_AI_lo_alm_value(Variable& v) {
    static constexpr char help[] =
        "Warning Output Value: The output value at the time of the lower warning  "
        "|de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Unterschreitung  "
        "|fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   passage en dessous de la "
        "valeur limite d'avertissement  "
        "|it|Valore di uscita avviso: valore di uscita al momento del superamento   verso il basso del valore "
        "limite avviso  "
        "|es|Valor inicial de advertencia: valor de salida en el momento que quedar   por debajo del límite "
        "inferior de advertencia.";
    outputValue(v, warning, help);
}

void calculate_func1_AI_lo_lo_alm_unacknowledged(Variable& v) { unacknowledged(v, alarm); }

void calculate_func1_AI_lo_lo_alm_state(Variable& v) {
    v.label(text::lowerAlarmState)
        .help("Status: The status for the lower alarm.  |de|Status: Der Status für den unteren Alarmgrenzwert.  "
              "|fr|Etat : Etat de la valeur d'alarme inférieure  "
              "|it|Stato: stato per il valore limite inferiore allarme  "
              "|es|Status: el status del valor límite inferior de la alarma. ");
    state(v, alarm, text::lowerAlarmChoice);
}

void calculate_func1_AI_lo_lo_alm_time_stamp(Variable& v) { timeStamp(v); }

void calculate_func1_AI_lo_lo_alm_subcode(Variable& v) {
    static constexpr char help[] =
        "Cause: The cause of the lower alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Unterschreitung.  "
        "|fr|Cause : cause du non dépassement de la valeur limite d'alarme  "
        "|it|Causa del superamento verso il basso del valore limite allarme.  "
        "|es|Causa: la causa para haber quedado por debajo del valor límite inferior   de alarma. ";
    cause(v, help);
}

void calculate_func1_AI_lo_lo_alm_value(Variable& v) {
    static constexpr char help[] =
        "Alarm Output Value: The output value at the time of the lower alarm  "
        "|de|Alarm-Ausgangswert: Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Unterschreitung  "
        "|fr|Valeur de sortie d'alarme : valeur de sortie au moment du passage   en dessous de la valeur "
        "limite d'alarme  "
        "|it|Valore di uscita allarme: valore di uscita al momento del superamento   verso il basso del valore "
        "limite d'allarme  "
        "|es|Valor inicial de la alarma: valor de salida en el momento que quedar   por debajo del límite "
        "inferior de alarma. ";
    outputValue(v, alarm, help);
}

}  // namespace kvr
