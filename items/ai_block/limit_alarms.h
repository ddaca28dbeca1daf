#pragma once

// The names of the four limit alarms, in their records and in the alarm summaries.
namespace kvr::text {

inline constexpr char upperLimitAlarm[] =
    "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  "
    "|it|Valore limite superiore allarme   |es|Valor límite superior de la alarma";
inline constexpr char upperLimitWarning[] =
    "Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement supérieure  "
    "|it|Valore limite superiore avviso   |es|Valor límite superior de advertencia";
inline constexpr char lowerLimitAlarm[] =
    "Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure  "
    "|it|Valore limite inferiore allarme   |es|Valor límite inferior de la alarma";
inline constexpr char lowerLimitWarning[] =
    "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure  "
    "|it|Valore limite inferiore avviso   |es|Valor límite inferior de advertencia";

}  // namespace kvr::text
