// The status of the output and of the simulation value, each split into its quality and its limit. Like the block's
// other variables, each sets its handling last, after its type and its values.

#include "items/ai_block/output.h"
#include "items/common/variable.h"

namespace kvr {
namespace {

namespace quality {
constexpr int bad = 0;
constexpr int notConnected = 2;
constexpr int lastValueWithoutCommunication = 5;
constexpr int good = 32;
/// Never offered, but it narrows the limits like `good`.
constexpr int goodCascade = 48;
}  // namespace quality

constexpr Enumerator qualities[] = {
    {quality::good, "Good  |de|Gut  |fr|Bon  |it|Buono  |es|Bueno "},
    {33, "Good: Update event  |de|Gut: Parametrierung geändert  |fr|Bon : Update event  "
         "|it|Buono: Update event  |es|Bueno: Update event"},
    {34, "Good: warning Limit  |de|Gut: Warngrenze  |fr|Bon : limite d'avertissement  |it|Buono: limite avviso  "
         "|es|Bueno: Límite de advertencia"},
    {35, "Good: alarm Limit  |de|Gut: Alarmgrenze  |fr|Bon : limite d'alarme  |it|Buono: limite allarme  "
         "|es|Bueno: Límite de alarma"},
    {36, "Good: unacknowledged block alarm  |de|Gut: unquittierter Blockalarm  "
         "|fr|Bon : bloc d'alarme non validé  |it|Buono: allarme di blocco non confermato  "
         "|es|Bueno: Alarma en bloque ignorada"},
    {37, "Good: unacknowledged Warning  |de|Gut: unquittierte Warnung  |fr|Bon : avertissement non validé  "
         "|it|Buono: avviso non confermato  |es|Bueno: Advertencia ignorada"},
    {38, "Good: unacknowledged Alarm  |de|Gut: unquittierter Alarm  |fr|Bon : alarme non validée  "
         "|it|Buono: allarme non confermato  |es|Bueno: Alarma ignorada"},
    {40, "Good: Initiate fail-safe  |de|Gut: Gehe in Fail-Safe  |fr|Bon : initialiser le disposiif de sécurité  "
         "|it|Buono: vai in posizione di sicurezza  |es|Bueno: Pasa a autoprotección"},
    {41, "Good: Maintenance required.  |de|Gut: Wartung erforderlich.  |fr|Bon: Maintenance nécessaire  "
         "|it|Buono: manutenzione necessaria.  |es|Bueno: Requiere mantenimiento."},
    {16, "Uncertain  |de|Unsicher  |fr|Douteux  |it|Incerto  |es|Inseguro"},
    {17, "Uncertain: last usable value  |de|Unsicher: letzter brauchbarer Wert  "
         "|fr|Douteux : dernière valeur utilisable  |it|Incerto: ultimo valore utilizzabile  "
         "|es|Inseguro: Último valor utilizable"},
    {18, "Uncertain: substitute value  |de|Unsicher: Ersatzwert  |fr|Douteux : valeur de remplacement  "
         "|it|Incerto: valore sostitutivo  |es|Inseguro: Valor substitutivo"},
    {19, "Uncertain: initial value  |de|Unsicher: Initialwert  |fr|Douteux : valeur initiale  "
         "|it|Incerto: valore iniziale  |es|Inseguro: Valor inicial"},
    {20, "Uncertain: Value uncertain  |de|Unsicher: Wert ungenau  |fr|Douteux : valeur imprécise  "
         "|it|Incerto: valore impreciso  |es|Inseguro: valor inexacto"},
    {21, "Uncertain: Range violation  |de|Unsicher: außerhalb Wertebereich  "
         "|fr|Douteux : hors plage de valeurs  |it|Incerto: oltre il campo valori  "
         "|es|Inseguro: por fuera del margen"},
    {22, "Uncertain: Sub-normal  |de|Unsicher: unnormal  |fr|Douteux : anormal  |it|Incerto: anomalo  "
         "|es|Inseguro: anormal"},
    {23, "Uncertain: configuration error  |de|Unsicher: Konfigurationsfehler  "
         "|fr|Douteux : erreur de configuration  |it|Incerto: errore di configurazione  "
         "|es|Inseguro: Error de configuración"},
    {quality::bad, "Bad  |de|Schlecht  |fr|Mauvais  |it|Scarto  |es|Malo"},
    {1, "Bad: configuration error  |de|Schlecht: Konfigurationsfehler  |fr|Mauvais : erreur de configuration  "
        "|it|Scarto: errore di configurazione  |es|Malo: Error de configuración"},
    {quality::notConnected, "Bad: not connected  |de|Schlecht: keine Verbindung  |fr|Mauvais : pas de liaison  "
                            "|it|Scarto: nessun collegamento  |es|Malo: sin conexión"},
    {3, "Bad: device failure  |de|Schlecht: Gerätefehler  |fr|Mauvais : erreur de l'appareil  "
        "|it|Scarto: errore apparrecchio  |es|Malo: Aparato averiado"},
    {4, "Bad: sensor failure  |de|Schlecht: Sensorfehler  |fr|Mauvais : erreur de détecteur  "
        "|it|Scarto: errore trasduttore  |es|Malo: Sensor averiado"},
    {quality::lastValueWithoutCommunication,
     "Bad: last usable value (no comm.)  |de|Schlecht: letzter brauchbarer Wert (keine Komm.)  "
     "|fr|Mauvais : dernière valeur utilisable (pas de comm.)  "
     "|it|Scarto: ultimo valore utilizzabile (nessuna com.)  |es|Malo: último valor utilizable (sin com.)"},
    {6, "Bad: no usable value (no comm.)  |de|Schlecht: kein brauchbarer Wert (keine Komm.)  "
        "|fr|Mauvais : pas de valeur utilisable (pas de comm.)  "
        "|it|Scarto: nessun valore utilizzabile (nessuna com.)  |es|Malo: ningún valor utilizable (sin com.)"},
    {7, "Bad: out of service  |de|Schlecht: außer Betrieb  |fr|Mauvais : Hors service  "
        "|it|Scarto: fuori servizio  |es|Malo: Fuera de servicio"},
};

constexpr Enumerator withinLimits = {0, "OK  |fr|OK  |it|OK  |es|OK"};
constexpr Enumerator underflow = {1,
                                  "Limit underflow  |de|Grenzwert unterschritten  |fr|Valeur inférieure non atteinte  "
                                  "|it|Valore limite superato verso il basso  |es|Por debajo del límite inferior"};
constexpr Enumerator overflow = {2, "Limit overflow  |de|Grenzwert überschritten  |fr|Valeur inférieure dépassée  "
                                    "|it|Valore limite superato verso l'alto  |es|Por encima del límite superior"};
constexpr Enumerator constant = {
    3, "Value constant  |de|Wert konstant  |fr|Valeur constante  |it|Valore costante  |es|Valor constante"};

constexpr char qualityLabel[] = "Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad";
constexpr char limitLabel[] = "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status";

// The two helps differ in one letter of the Spanish text.
constexpr char outputHelp[] = "Contains the following states of quality: Good, Uncertain, Bad.  "
                              "|de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  "
                              "|fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  "
                              "|it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "
                              "|es|Contienen los siguientes mensajes de estado cualitativo: bueno, inseguro, malo";
constexpr char simulationHelp[] = "Contains the following states of quality: Good, Uncertain, Bad.  "
                                  "|de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  "
                                  "|fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  "
                                  "|it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "
                                  "|es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo";

constexpr MethodItem limitUpdates[] = {Item::method_set_status_limit_1_offline, Item::method_set_status_limit_1};

/// The user may enter every quality but two that tell of a lost connection.
void offerEnterableQualities(Variable& v) {
    for (const Enumerator& choice : qualities) {
        if (choice.value != quality::notConnected && choice.value != quality::lastValueWithoutCommunication) {
            v.enumerators({choice});
        }
    }
}

/// A plainly good value is beyond no limit.
void offerLimits(Variable& v, VariableItem ownQuality) {
    v.enumerated(1, constant.value);
    if (v.call().isOneOf(ownQuality, {quality::good, quality::goodCascade})) {
        v.enumerators({withinLimits, constant});
    } else {
        v.enumerators({withinLimits, underflow, overflow, constant});
    }
}

void editableIfManual(Variable& v) {
    if (isOutputManual(v.call())) {
        v.postEdit(limitUpdates);
    } else {
        v.postEdit({});
    }
    v.writableIf(isOutputManual);
}

}  // namespace

void calculate_func1_AI_out_status_quality(Variable& v) {
    v.label(qualityLabel)
        .help(outputHelp)
        .classes(ddVarClassDynamic, ddVarClassOutput)
        .enumerated(1)
        .defaultValue(quality::bad);
    if (isOutputManual(v.call())) {
        offerEnterableQualities(v);
    } else {
        v.enumerators(qualities);
    }
    editableIfManual(v);
}

void calculate_func1_AI_out_status_limit(Variable& v) {
    v.label(limitLabel).help(outputHelp).classes(ddVarClassDynamic, ddVarClassOutput);
    offerLimits(v, Item::func1_AI_out_status_quality);
    editableIfManual(v);
}

void calculate_func1_AI_simulate_status_quality(Variable& v) {
    v.label(qualityLabel)
        .help(simulationHelp)
        .classes(ddVarClass11, ddVarClassContained)
        .enumerated(1)
        .defaultValue(quality::bad);
    offerEnterableQualities(v);
    v.postEdit(limitUpdates).readWrite();
}

void calculate_func1_AI_simulate_status_limit(Variable& v) {
    v.label(limitLabel).help(simulationHelp).classes(ddVarClass11, ddVarClassContained);
    offerLimits(v, Item::func1_AI_simulate_status_quality);
    v.postEdit(limitUpdates).readWrite();
}

}  // namespace kvr
