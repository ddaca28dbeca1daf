#pragma once

// Texts that items of several folders share.
namespace kvr::text {

inline constexpr char measuredValue[] =
    "measured value|de|Messwert|fr|Valeur de mesure|es|Messwert|it|Valore di misura|nl|gemeten waarde";
inline constexpr char displayValue[] = "Display value";
inline constexpr char unlockParameter[] =
    "unlock parameter|de|Freigabecode|fr|code operation|es|Freigabecode|it|Modo operativo"
    "|nl|startcode";
inline constexpr char tagNumber[] = "tag no.|de|Messstelle|fr|N° Repere|es|Messstelle|it|Tag n°|nl|tag nummer";
inline constexpr char horizontalCylinder[] =
    "horizontal cyl|de|zyl.liegend|fr|cyl. horizont.|es|cilind. horiz.|it|cilind. orizz."
    "|nl|horizont. cyl.";
inline constexpr char writeLocking[] = "write locking  |de|Schreibschutz";
inline constexpr char writeLockingHelp[] =
    "Storage location for a password used by the host software to check   if the device parameters "
    "are accessible.  "
    "|de|Speicherstelle für ein Paßwort zur Verwendung für den Host, dient   zur Überprüfung der "
    "Zugriffsrechte.  "
    "|fr|Emplacement de mémoire pour le mot de passe utilisé par le logiciel   hôte pour vérifier "
    "les droits d'accès.  "
    "|it|Luogo di memoria per una parola d'ordine per l'uso in un host, serve   per il controllo dei "
    "diritti di accesso.  "
    "|es|Posición de memoria para una contraseña destinada al host; sirve   para verificar los "
    "derechos de acceso. ";

inline constexpr char notUsed[] =
    "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado";
inline constexpr char none[] = "None  |de|Kein  |fr|Aucun  |it|Non previsto  |es|Sin";
inline constexpr char unknown[] = "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido";
inline constexpr char special[] = "Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial";

inline constexpr char alarmSummary[] =
    "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada";
inline constexpr char output[] = "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida";
inline constexpr char outputValue[] =
    "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida";
inline constexpr char simulation[] = "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación";
inline constexpr char actualMode[] =
    "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual";

// The labels of the four limits, and of the diagnosis pages that show each limit beside its record. The choices
// below read the same in English, not in German.
inline constexpr char upperAlarmLimitLabel[] =
    "Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme supérieure  |it|Limite allarme superiore  "
    "|es|Límite superior de alarma";
inline constexpr char upperWarningLimitLabel[] =
    "Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement supérieure  "
    "|it|Limite di avviso superiore  |es|Límite superior de advertencia";
inline constexpr char lowerWarningLimitLabel[] =
    "Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inférieure  "
    "|it|Limite di avviso inferiore  |es|Límite inferior de advertencia";
inline constexpr char lowerAlarmLimitLabel[] =
    "Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inférieure  |it|Limite allarme inferiore  "
    "|es|Límite inferior de alarma";

inline constexpr char failSafeMode[] =
    "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di guasto  "
    "|es|Comportamiento en caso de fallo";
inline constexpr char input[] = "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada";
inline constexpr char physicalBlock[] =
    "Physical Block  |de|Physical Block  |fr|Bloc physique  |it|Blocco fisico  |es|Bloque físico";

// The four limit alarms as the choices of their records' states and of the alarm summaries.
inline constexpr char upperAlarmChoice[] =
    "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  "
    "|it|Valore limite superiore allarme   |es|Valor límite superior de la alarma";
inline constexpr char upperWarningChoice[] =
    "Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement supérieure  "
    "|it|Valore limite superiore avviso   |es|Valor límite superior de advertencia";
inline constexpr char lowerAlarmChoice[] =
    "Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure  "
    "|it|Valore limite inferiore allarme   |es|Valor límite inferior de la alarma";
inline constexpr char lowerWarningChoice[] =
    "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure  "
    "|it|Valore limite inferiore avviso   |es|Valor límite inferior de advertencia";

inline constexpr char upperAlarmState[] =
    "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  "
    "|it|Stato Valore limite superiore allarme  |es|Status Valor límite superior de la alarma";
inline constexpr char upperWarningState[] =
    "Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  |fr|Etat Limite d'avertissement supérieure  "
    "|it|Stato Valore limite superiore avviso  |es|Status Valor límite superior de advertencia";
inline constexpr char lowerWarningState[] =
    "Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  |fr|Etat Limite d'avertissement inférieure  "
    "|it|Stato Valore limite inferiore avviso  |es|Status Valor límite inferior de advertencia";
inline constexpr char lowerAlarmState[] =
    "Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inférieure  "
    "|it|Stato Valore limite inferiore allarme  |es|Status Valor límite inferior de la alarma";

}  // namespace kvr::text
