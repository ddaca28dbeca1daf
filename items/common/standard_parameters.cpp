#include "items/common/standard_parameters.h"

#include "items/common/texts.h"

namespace kvr::standard {
namespace {

void handlingAndType(Variable& v, Order order, Variable& (Variable::*handling)(), const auto& typeSteps) {
    if (order == Order::HandlingFirst) {
        (v.*handling)();
        typeSteps();
    } else {
        typeSteps();
        (v.*handling)();
    }
}

void readOnly(Variable& v, Order order, const auto& typeSteps) {
    handlingAndType(v, order, &Variable::readOnly, typeSteps);
}

void readWrite(Variable& v, Order order, const auto& typeSteps) {
    handlingAndType(v, order, &Variable::readWrite, typeSteps);
}

void oneOf(Variable& v, int size, const Choices& choices) {
    const List<Enumerator> offered(choices.offered.begin(), choices.offered.end());
    if (choices.defaultValue) {
        v.enumerated(size).defaultValue(*choices.defaultValue).enumerators(offered);
    } else {
        v.enumerated(size, offered);
    }
}

void setOf(Variable& v, int size, const Choices& choices) {
    const List<Enumerator> offered(choices.offered.begin(), choices.offered.end());
    if (choices.defaultValue) {
        v.bitEnumerated(size).defaultValue(*choices.defaultValue).bitEnumerators(offered);
    } else {
        v.bitEnumerated(size, offered);
    }
}

void alarmSummary(Variable& v, Order order, const Choices& alarms) {
    v.classes(ddVarClassDynamic, ddVarClassContained);
    readOnly(v, order, [&] { setOf(v, 2, alarms); });
}

}  // namespace

void reserve(Variable& v, Order order) {
    v.label("Reserved Profile Parameter  |de|Reservierter Profilparameter  |fr|Paramètre de profil réservé  "
            "|it|Parametro di profilo riservato  |es|Parámetro de perfil reservado")
        .help("Parameter is reserved and contains no relevant data.  "
              "|de|Parameter ist reserviert und enthält keine relevanten Daten.  "
              "|fr|Le paramètre est réservé et ne contient pas de données importantes.  "
              "|it|Questo parametro è riservato e non contiene dati di rilievo  "
              "|es|El parámetro está reservado y no contiene datos relevantes.")
        .classes(ddVarClassContained);
    readOnly(v, order, [&] { v.unsignedInteger(1); });
}

void blockObject(Variable& v, Order order, const Enumerator& object) {
    v.label("Block Object  |de|Blockobjekt  |fr|Objet bloc  |it|Oggetto blocco  |es|Objeto bloque")
        .help("Type of related block.  |de|Typ des entsprechenden Blocks.  |fr|Type du bloc correspondant.  "
              "|it|Tipo del relativo blocco.  |es|Tipo del respectivo bloque")
        .classes(ddVarClassContained);
    readOnly(v, order, [&] { v.enumerated(1, {object}); });
}

void parentClass(Variable& v, Order order, const char* help, const Choices& classes) {
    v.label("Parent Class  |de|Hauptklasse  |fr|Catégorie principale  |it|Classe principale  |es|Clase principal")
        .help(help)
        .classes(ddVarClassContained);
    readOnly(v, order, [&] { oneOf(v, 1, classes); });
}

void blockClass(Variable& v, Order order, const char* help, const Choices& classes) {
    v.label("Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase").help(help).classes(ddVarClassContained);
    readOnly(v, order, [&] { oneOf(v, 1, classes); });
}

void ddReference(Variable& v, Order order) {
    v.label("DD Reference  |de|DD-Referenz  |fr|Référence DD  |it|Referenza DD  |es|Referencia DD")
        .help("The DD Reference consists of the Manufacturer Code, the Device Type,   the Device Revision and the "
              "Revision of the Device Description.  "
              "|de|Die DD-Referenz setzt sich aus dem Herstellercode, dem Gerätetyp,   der Geräterevisionsnummer und "
              "der Device-Description-Revisionsnummer   zusammen.  "
              "|fr|La référence DD se compose du code du fabricant, du type d'appareil,   du numéro de révision de "
              "l'appareil et du numéro de révision de la   description de l'appareil.  "
              "|it|È composta dal codice del costruttore, dal tipo di dispositivo, dal   numero di versione del "
              "dispositivo e dal numero di revisione della   Device-Description.  "
              "|es|La referencia DD consta del código de fabricante, el modelo de aparato,   el número de revisión "
              "del aparato y el número de revisión de la descripció    n del aparato")
        .classes(ddVarClassContained);
    readOnly(v, order, [&] { v.unsignedInteger(4); });
}

void ddRevision(Variable& v, Order order) {
    v.label("DD Revision  |de|DD-Revision  |fr|Révision DD  |it|Revisione DD  |es|Revisión DD ")
        .help("Revision of the Device Description (e.g. modified menu structure,   this is not the Device Revision). "
              "There is only one DD Revision per   Device Type and per Device Revision in a Host.  "
              "|de|Revision der Gerätebeschreibung (z.B. andere Menüstruktur, das ist   nicht die Geräte-Revision). "
              "Pro Gerätetyp (Device Type) und Geräte-Revision   (Device Revision) ist immer nur eine Revision der "
              "Gerätebeschreibung   (DD-Revision) im Host möglich.  "
              "|fr|Révision de la description de l'appareil (par ex. structure de menu   différente, ce n'est pas la "
              "révision de l'appareil). Une seule révision   de la description d'appareil (révision DD) est possible "
              "dans un hôte   par type d'appareil et révision d'appareil.  "
              "|it|Revisione della Device Description (p.es. una modificata struttura   del menu, non si tratta "
              "della versione del dispositivo). Nell'host   è disponibile una sola DD per ogni tipo di dispositivo "
              "(Device Type)   e per ogni sua versione (Device Revision).   "
              "|es|Revisión DD: Revisión de la descripción del aparato (p.ej. estructura   de menú modificada, ésta "
              "no es la revisión del aparato). Hay una   sola revisión DD posible por tipo de aparato y por revisión "
              "de aparato   en un host.")
        .classes(ddVarClassContained);
    readOnly(v, order, [&] { v.unsignedInteger(2); });
}

void profile(Variable& v, Order order) {
    static constexpr Enumerator profiles[] = {
        {0x4001, "PROFIBUS PA, Compact Class A  |fr|PROFIBUS PA, Compact Classe A  |it|PROFIBUS PA, Compact Class A  "
                 "|es|PROFIBUS PA, Compact Class A"},
        {0x4002, "PROFIBUS PA, Compact Class B  |fr|PROFIBUS PA, Compact Classe B  |it|PROFIBUS PA, Compact Class B  "
                 "|es|PROFIBUS PA, Compact Class B"},
        {0x4081, "PROFIBUS PA, Simple Class A  |fr|PROFIBUS PA, Simple Classe A  |it|PROFIBUS PA, Simple ClassA  "
                 "|es|PROFIBUS PA, Simple Class A"},
        {0x4082, "PROFIBUS PA, Simple Class B  |fr|PROFIBUS PA, Simple Classe B  |it|PROFIBUS PA, Simple Class B  "
                 "|es|PROFIBUS PA, Simple Class B"},
    };
    v.label("Profile  |de|Profil  |fr|Profil  |it|Profilo  |es|Perfil")
        .help("Class and term of the profile associated with the block.  "
              "|de|Klasse und Bezeichnung des zum Block gehörenden Profils.  "
              "|fr|Catégorie et désignation du profil associé au bloc.  "
              "|it|Classe e denominazione del profilo appartenente al blocco.  "
              "|es|Clase y denominación del perfil asociado al bloque.")
        .classes(ddVarClassContained);
    readOnly(v, order, [&] { v.enumerated(2, profiles); });
}

void profileRevision(Variable& v, Order order, int defaultRevision) {
    static constexpr Enumerator revisions[] = {
        {602, "2.90"}, {603, "2.91"}, {604, "2.92"}, {605, "2.93"}, {606, "2.94"}, {revision::v2_95, "2.95"},
        {608, "2.96"}, {609, "2.97"}, {610, "2.98"}, {611, "2.99"}, profile3,
    };
    v.label("Profile Revision  |de|Profil-Revision  |fr|Révision de profil  |it|Versione profilo  "
            "|es|Versión del perfil")
        .help("Revision number of the profile relating to the block.  |de|Revisionsnummer des Blockprofils.  "
              "|fr|Numéro de révision du profil de bloc.  |it|Versione del profilo blocco  "
              "|es|Versión del perfil referido al bloque.")
        .classes(ddVarClassContained);
    readOnly(v, order, [&] { oneOf(v, 2, {revisions, defaultRevision}); });
}

void executionTime(Variable& v, Order order) {
    v.label("Execution Time  |de|Ausführungszeit  |fr|Temps d'exécution  |it|Tempo di esecuzione  "
            "|es|Periodo de ejecución")
        .help("Parameter is reserved for future use and contains no relevant data.  "
              "|de|Parameter ist reserviert für künftige Anwendungen und enthält keine   relevanten Daten.  "
              "|fr|Ce paramètre est réservé aux applications futures et ne contient   pas de données importantes.   "
              "|it|Questo parametro è riservato per future applicazioni e non contiene   dati di rilievo.  "
              "|es|Parámetro reservado para usos futuros; no contiene datos relevantes.")
        .classes(ddVarClassContained);
    readOnly(v, order, [&] { v.unsignedInteger(1); });
}

void parameterCount(Variable& v, Order order) {
    v.label("No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de paramètres  |it|Numero parametri  "
            "|es|Cantidad de parámetros")
        .help("Number of used indices (parameters) of a block including the non-implemented   optional parameters.  "
              "|de|Anzahl der benuzten Indizes eines Blocks (Blockparameter). Diese   Zahl schließt die nicht "
              "implementierten optionalen Parameter eines   Blocks mit ein.  "
              "|fr|Nombre d'indices utilisés dans un bloc (paramètres de bloc). Ne comprend   pas les paramètres "
              "implémentés en option.  "
              "|it|Numero degli indici usati di un blocco (parametro blocco). Questo   numero contiene i parametri "
              "opzionali non implementati di un blocco.  "
              "|es|Cantidad de índices utilizados de un bloque, incluidos los parámetros   opcionales no "
              "implementados.")
        .classes(ddVarClassContained);
    readOnly(v, order, [&] { v.unsignedInteger(2); });
}

void firstViewIndex(Variable& v, Order order) {
    v.label("Index of View_1  |de|Index of View_1  |fr|Index de visualisation_1  |it|Indice di visualizzazione_1  "
            "|es|Índice de View_1")
        .help("The index of the View 1.  |de|Index View_1: Index der Anzeigeliste 1.  "
              "|fr|Index de la liste d'affichage 1.  |it|Indice della lista di visualizzazione 1  "
              "|es|Indice de View_1: El índice del listado 1.")
        .classes(ddVarClassContained);
    readOnly(v, order, [&] { v.unsignedInteger(2); });
}

void viewListCount(Variable& v, Order order) {
    v.label("Number of View Lists  |de|Anzahl Anzeigelisten  |fr|Nombre de listes d'affichage  "
            "|it|Numero liste di visualizzazione  |es|Número de listados de visualización")
        .help("Number of view lists defined in a block.  "
              "|de|Anzahl der Anzeigelisten die in einem Block definiert sind.  "
              "|fr|Nombre de listes d'affichage définies dans un bloc.  "
              "|it|Numero delle liste di visualizzazione che sono definite in un blocco.  "
              "|es|Número de listados de visualización definidos en un bloque.")
        .classes(ddVarClassContained);
    readOnly(v, order, [&] { v.unsignedInteger(1); });
}

void staticRevision(Variable& v, Order order) {
    v.label("Static Revision No.  |de|Statische Rev.-Nr.  |fr|N° de révision statique  "
            "|it|N° di revisione statica  |es|Revisión estática n°")
        .help("The revision level of the static data associated with the block.   The Static Revision No. is changed "
              "by the device each time data are   written to the static parameter.  "
              "|de|Der Revisionsstand von statischen Daten, die mit dem Block zusammenhängen.   Wird nach jeder "
              "Parameteränderung inkrementiert.  "
              "|fr|Date de révision des données statiques associées à un bloc. Est incrémentée   à chaque "
              "modification de paramètre.  "
              "|it|Lo stato di revisione di dati statici legati al blocco. Viene incrementato   dopo ogni modifica "
              "dei parametri.  "
              "|es|El nivel de revisión de datos estáticos relacionados con el bloque.   Se incrementa cada vez que "
              "se cambian parámetros. ")
        .classes(ddVarClassContained);
    readOnly(v, order, [&] { v.unsignedInteger(2).defaultValue(0); });
}

void tag(Variable& v, Order order) {
    v.label("TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG")
        .help("Text; can be used in any way. A recommended use is as a unique label   for a field device in the "
              "plant.  "
              "|de|TAG: Betriebsmittelkennzeichen, das frei verwendet werden kann. Es   wird empfohlen, eine "
              "eindeutige Kennzeichnung für das Feldgerät in   der Anlage zu vergeben.  "
              "|fr|Repère d'identification dans l'installation : nom univoque donné   par l'utilisateur à "
              "l'appareil.  "
              "|it|Contrassegno dei dispositivi che può essere usato liberamente. Si   raccomanda di assegnare una "
              "denominazione univoca per l'apparecchio   di campo nell'impianto.  "
              "|es|Identificador de los medios de producción que se puede utilizar libremente.   Es aconsejable "
              "asignar un identificador unívoco al aparato de campo   dentro de la instalación. ")
        .classes(ddVarClassContained);
    readWrite(v, order, [&] { v.string(32); });
}

void strategy(Variable& v, Order order) {
    v.label("Strategy  |de|Strategie  |fr|Stratégie  |it|Strategia  |es|Estrategia")
        .help("The strategy field can be used to help group blocks. These data are   not checked or processed by the "
              "block.  "
              "|de|Das Strategie-Feld kann zur Blockgruppierung verwendet werden. Der   Wert wird nicht vom Block "
              "bearbeitet oder durch ihn geprüft.  "
              "|fr|Le champ Stratégie peut être utilisé pour regrouper des blocs. La   valeur n'est ni traitée, ni "
              "vérifiée par le bloc.  "
              "|it|Il campo strategia può essere utilizzato per il raggruppamento di   blocchi. Il valore non viene "
              "elaborato o verificato dal blocco.  "
              "|es|El campo de estrategia se puede utilizar para la agrupación de bloques.   Estos datos no son "
              "verificados o procesados por el bloque.")
        .classes(ddVarClassContained);
    readWrite(v, order, [&] { v.unsignedInteger(2).defaultValue(0); });
}

void alertKey(Variable& v, Order order) {
    v.label("Alert Key  |de|Alarmschlüssel  |fr|Clé d'alarme  |it|Chiave di allarme  |es|Clave de alarma")
        .help("The alert parameter (0 - 255) has a user-assigned value which may   be used in sorting alarms or "
              "events generated by a block.  "
              "|de|Der Alarmparameter (0 - 255) hat einen anwenderdefinierten Wert,   welcher zum Sortieren von "
              "Alarmen oder Ereignissen, die ein Block   generiert, benutzt werden kann.  "
              "|fr|Le paramètre d'alarme (0 à 255) possède une valeur définie par l'utilisateur,   utilisée pour "
              "trier les alarmes ou les événements générés par un bloc.  "
              "|it|Il parametro di allarme (0 - 255) ha un valore stabilito dall'utente   che può essere usato per "
              "la disposizione di allarmi o eventi generati   da un blocco.  "
              "|es|El parámetro de alarma (0 255) posee un valor asignado por el usuario   que se puede emplear para "
              "clasificar alarmas o eventos generados   por un bloque. ")
        .classes(ddVarClassContained);
    readWrite(v, order, [&] { v.unsignedInteger(1).defaultValue(0); });
}

void targetMode(Variable& v, Order order, const Choices& modes) {
    v.label("Target Mode  |de|Zielmodus  |fr|Mode cible  |it|Modo di destinazione  |es|Modo de destino")
        .help("Defines the target mode of the block.  |de|Einstellbarer Modus für den Block.  "
              "|fr|Mode pouvant être défini pour un bloc.  |it|Modo operativo per il blocco.  "
              "|es|Modos de destino: Modo ajustable para el bloque.")
        .classes(ddVarClassContained);
    readWrite(v, order, [&] { oneOf(v, 1, modes); });
}

void actualMode(Variable& v, Order order, const Choices& modes, enumDDVariableType type) {
    v.label(text::actualMode)
        .help("The actual mode attribute reflects the mode of operation it is able   to achieve. Comparison of the "
              "actual with the target indicates whether   the target was achieved. The actual mode is set by the "
              "block.  "
              "|de|Der aktuelle Modus zeigt an welcher Betriebsmodus erreicht werden   kann. Der Vergleich des "
              "aktuellen Modus mit dem Zielmodus zeigt ob   der Zielmodus erreicht wurde. Der aktuelle Modus wird "
              "durch den Block gesetzt.  "
              "|fr|Le mode actuel indique le mode de fonctionnement qui peut être réalisé.   La comparaison entre le "
              "mode actuel et le mode cible indique si le   mode cible a été atteint. Le mode actuel est activé par "
              "le bloc.  "
              "|it|Il modo attuale indica il modo operativo in corso. Il confronto tra   modo attuale e modo di "
              "destinazione indica se il modo di destinazione   è stato raggiunto. Il modo attuale viene impostato "
              "dal gruppo.  "
              "|es|El modo actual indica el modo de operación que se puede alcanzar.   La comparación del modo "
              "actual con el modo de destino indica si ha   sido alcanzado el modo de destino. El modo actual lo "
              "establece el bloque. ")
        .classes(ddVarClassDynamic, ddVarClassContained);
    readOnly(v, order, [&] { type == ddTypeBitEnumerated ? setOf(v, 1, modes) : oneOf(v, 1, modes); });
}

void permittedMode(Variable& v, Order order, const Choices& modes) {
    v.label("Permitted Mode  |de|Erlaubter Modus  |fr|Mode autorisé  |it|Modo permesso  |es|Modo permitido")
        .help("The permitted mode attribute is the part of the mode parameter that   indicates what mode of "
              "operation is allowed for the block.  "
              "|de|Dieser Teil des Modusparameters zeigt an, welcher Modus für den Block   möglich ist.  "
              "|fr|Cette partie du paramètre de mode indique le mode possible pour le bloc.  "
              "|it|Questa parte del parametro indica il modo consentito per il gruppo.  "
              "|es|El atributo de modo permitido es la parte del parámetro que indica   cuál de los modos de "
              "servicio es compatible con el bloque. ")
        .classes(ddVarClassContained);
    readOnly(v, order, [&] { setOf(v, 1, modes); });
}

void normalMode(Variable& v, Order order, const Choices& modes) {
    v.label("Normal Mode  |de|Normalmodus  |fr|Mode normal  |it|Modo normale  |es|Modo normal")
        .help("To help an operator select the normal mode of operation from those   available, a normal mode "
              "attribute is provided in the mode parameter.   This attribute may be used by a human interface "
              "application to help   guide the operator in setting the operation mode of a block. The   normal mode "
              "is the desired operating mode of the block.  "
              "|de|Um dem Operator eine Hilfe bei der Auswahl des normalen Beriebsmodus   geben zu können, wird ein "
              "entsprechendes Attribut im Modus-Parameter   zur Verfügung gestellt. Der Normalmodus stellt den "
              "gewünschten Betriebsmodus dar.  "
              "|fr|Pour assister l'opérateur lors de la sélection du mode de fonctionnement   normal, l'attribut "
              "correspondant est fourni dans le paramètre de   mode. Le mode normal représente le mode de "
              "fonctionnement souhaité.  "
              "|it|Per supportare l'operatore nella scelta del modo operativo normale,   nel parametro di modo viene "
              "messo a disposizione un relativo attributo.   Il modo normale rappresenta il modo operativo "
              "desiderato.  "
              "|es|Para ayudar al operador a seleccionar el modo normal de operación,   en el parámetro de modos se "
              "suministra el atributo correspondiente.   El modo normal constituye el modo de operación deseado. ")
        .classes(ddVarClassContained);
    readOnly(v, order, [&] { oneOf(v, 1, modes); });
}

void currentAlarms(Variable& v, Order order, const Choices& alarms) {
    v.label("Current State Alarm Sum  |de|Aktueller Summenalarm  |fr|Etat actuel de l'alarme groupée  "
            "|it|Allarme cumulativo attuale  |es|Alarma agrupada actual")
        .help("The alarm sum of the current alarm state.  |de|Summenalarm für Alarmstatus AKTUELL.  "
              "|fr|Alarme groupée pour l'état d'alarme ACTUEL  "
              "|it|Allarme cumulativo per lo stato di allarme ATTUALE  "
              "|es|La alarma agrupada para el status de alarma ACTUAL.");
    alarmSummary(v, order, alarms);
}

void unacknowledgedAlarms(Variable& v, Order order, const Choices& alarms) {
    v.label("Unacknowledged State Alarm Sum  |de|Unquittierter Summenalarm  |fr|Alarme groupée non acquittée  "
            "|it|Allarme cumulativo non confermato  |es|Alarma agrupada sin confirmar")
        .help("The alarm sum of the unacknowledged alarm state.  |de|Summenalarm für Alarmstatus UNQUITTIERT.  "
              "|fr|Alarme groupée pour l'état d'alarme NON ACQUITTE.  "
              "|it|Allarme cumulativo per stato di allarme NON CONFERMATO.  "
              "|es|Alarma agrupada para el status IGNORADO.");
    alarmSummary(v, order, alarms);
}

void unreportedAlarms(Variable& v, Order order, const Choices& alarms) {
    v.label("Unreported State Alarm Sum  |de|Ungemeldeter Summenalarm  |fr|Alarme groupée non signalée  "
            "|it|Allarme cumulativo non segnalato  |es|Alarma agrupada no declarada")
        .help("The alarm sum of the unreported alarm state.  |de|Summenalarm für Alarmstatus UNGEMELDET.  "
              "|fr|Alarme groupée pour l'état d'alarme NON SIGNALE.  "
              "|it|Allarme cumulativo per stato di allarme NON SEGNALATO  "
              "|es|Alarma agrupada para el status de alarma NO DECLARADA.");
    alarmSummary(v, order, alarms);
}

void disabledAlarms(Variable& v, Order order, const Choices& alarms) {
    v.label("Disabled State Alarm Sum  |de|Deaktivierter Summenalarm  |fr|Alarme groupée désactivée  "
            "|it|Allarme cumulativo disattivato  |es|Alarma agrupada desactivada")
        .help("The alarm sum of the disabled alarm state.  |de|Summenalarm für Alarmstatus DEAKTIVIERT.  "
              "|fr|Somme d'alarme pour l'état d'alarme DESACTIVE  "
              "|it|Allarme cumulativo per stato di allarme DISATTIVATO.  "
              "|es|Alarma agrupada para el status de alarma DESACTIVADA.");
    alarmSummary(v, order, alarms);
}

}  // namespace kvr::standard
