// How the analog-input block takes its input, and what it puts out when the input fails. Like the block's other
// variables, each sets its handling last, after its type and its values.

#include "items/common/codes.h"
#include "items/common/texts.h"
#include "items/common/variable.h"

namespace kvr {

void calculate_func1_AI_channel(Variable& v) {
    v.label("Channel  |de|Kanal  |fr|Voie  |it|Canale  |es|Canal")
        .help("The number of the channel that is connected to this function   block. It defines the associated "
              "transducer block.  "
              "|de|Die Nummer des Kanals der mit diesem Funktionsblock verbunden   ist. Sie bestimmt den zugehörigen "
              "Transducer Block.  "
              "|fr|Numéro de la voie du matériel associé à ce bloc fonctionnel. Il détermine   le bloc transmetteur "
              "correspondant.  "
              "|it|Il numero del canale collegato a questo blocco funzionale.   Il numero del canale determina il "
              "blocco trasduttore.  "
              "|es|El número del canal que esta conectado con este bloque   de funciones. Define el bloque "
              "transductor correspondiente. ")
        .classes(ddVarClassContained)
        .enumerated(2, {{273, "pv"}})
        .readWrite();
}

void calculate_func1_AI_pv_ftime(Variable& v) {
    v.label("Filter Time Const  |de|Filterzeitkonstante  |fr|Constante de temps de filtre  "
            "|it|Costante tempo filtro  |es|Constante de periodo de filtro")
        .help("This parameter contains the time constant for the rise time of the   output up to a value of 63.21% "
              "resulting from a jump at the filter   input. The engineering unit of this parameter is always "
              "seconds.  "
              "|de|Zeitdauer für einen 63.21% Anstieg des Ausgangs als Folge einer Sprungänderung   am "
              "Filtereingang. Die Angabe erfolgt immer in Sekunden.  "
              "|fr|Temps requis pour que la sortie passe de 0 à 63.21% après la spécification   d'un nouvel échelon "
              "à l'entrée du filtre. Cette valeur est toujours   affichée en secondes.  "
              "|it|Questo parametro determina la costante del tempo per l'aumento da   0 a 63,21% della velocità "
              "d'uscita in seguito ad un cambiamento repentino   all'ingresso del filtro. L'informazione avviene "
              "sempre in secondi.  "
              "|es|Duración para un incremento de 63,21% de la salida como consecuencia   de un salto en la entrada "
              "del filtro. La unidad física en este caso   se expresa siempre en segundos ")
        .classes(ddVarClassContained)
        .floatingPoint(Ranged)
        .defaultValue(1)
        .minimum(0.0)
        .maximum(300)
        .unit("s")
        .readWrite();
}

void calculate_func1_AI_lin_type(Variable& v) {
    v.label("Characterization Type  |de|Kennlinientyp  |fr|Type de caractéristique  "
            "|it|Tipo curve caratteristiche  |es|Tipo de característica")
        .help("Selects the type of linearization. The selection LINEAR means no   linearization.  "
              "|de|Kennlinien-Typ: Bestimmt den Typ der Linearisierung. Die Auswahl   von LINEAR bedeutet, daß die "
              "Linearisierung ausgeschaltet ist.  "
              "|fr|Définit le type de linéarisation. LINEAIRE signifie que la linéarisation   est désactivée.  "
              "|it|Stabilisce il tipo di linearizzazione. La selezione di LINEAR indica   che la linearizzazione è "
              "disattivata.  "
              "|es|Determina el tipo de linelización. La selección de LINEAL significa   que la linealización está "
              "desactivada")
        .classes(ddVarClassContained)
        .enumerated(1)
        .defaultValue(0)
        .enumerators({{0, "Linear  |de|Linear  |fr|Linéaire  |it|Lineare  |es|Lineal"}})
        .readWrite();
}

void calculate_func1_AI_FSafeType(Variable& v) {
    constexpr int lastValidValue = 1;
    static constexpr Enumerator reactions[] = {
        {failSafeType::defaultValue,
         "Default value is used as output value.  |de|Der Ersatzwert wird in den Ausgangswert übernommen  "
         "|fr|La valeur de remplacement sera prise comme valeur de sortie  "
         "|it|Il valore sostitutivo viene acquisito dall'uscita  "
         "|es|El valor de salida adopta el valor de sustitución"},
        {lastValidValue,
         "Storing last valid Output Value.  |de|Speichern des letzten gültigen Ausgangswerts.  "
         "|fr|Enregistrement de la dernière valeur de sortie  |it|Salvataggio dell'ultimo valore di uscita.  "
         "|es|Guardando el último valor de salida."},
        {2, "The calculated output value is incorrect  |de|Am Ausgang liegt der falsch berechnete Meßwert an  "
            "|fr|La valeur de sortie est incorrecte  |it|Il valore di misura applicato all'uscita è errato  "
            "|es|La salida tiene aplicado un valor de medida incorrecto."},
    };
    v.label(text::failSafeMode)
        .help("Fail safe mode: Defines reaction of device if failure of the actual   used setpoint is still detected "
              "after 'Fail safe time' or if the   status of the actual used setpoint is 'Initiate fail safe'.  "
              "|de|Ausfallverhalten: bestimmt die Reaktion des Gerätes, wenn der Ausfall   des aktuell verwendeten "
              "Sollwertes nach der 'Verzögerungszeit_ noch   besteht oder der Sollwert-Status 'Gehe in Fail-Safe' "
              "gemeldet wird.  "
              "|fr|Comportement en cas de panne : définit la réaction de l'appareil   lorsque la valeur de consigne "
              "actuellement utilisée est encore défectueuse   après le 'temps de retard' ou que l'état de consigne "
              "'aller en position   de sécurité' est signalé.   "
              "|it|Comportamento in assenza valore: determina la reazione del dispositivo   quando l'assenza del set "
              "point (attualmente impiegato) persiste anche   dopo il superamento del tempo di sicurezza, oppure "
              "quando viene segnalato   lo stato set point 'Vai in posizione di sicurezza'.  "
              "|es|Reacción de fallo: determina la reacción del aparato, en caso de   que el actual valor nominal, "
              "utilizado después del 'Tiempo de retardo',   aún falte o si el estado del valor nominal indica 'Pasa "
              "a autoprotección'.")
        .classes(ddVarClassContained)
        .enumerated(1)
        .defaultValue(lastValidValue)
        .enumerators(reactions)
        .readWrite();
}

void calculate_func1_AI_FSafeValue(Variable& v) {
    v.label("Fail Safe Default Value  |de|Sicherheits-Vorgabewert  |fr|Valeur de sécurité par défaut  "
            "|it|Valore di sicurezza prefissato  |es|Valor predeterminado de autoprotección")
        .help("Default value for the OUT parameter, if sensor or sensor electronic   fault is detected. The unit of "
              "this parameter is the same as the OUT one.  "
              "|de|Der Vorgabe-Wert für den Parameter, wenn ein Sensor- oder Sensor-   Elektronik-Fehler entdeckt "
              "wurde. Die Einheit dieses Parameters ist   dieselbe wie die von OUT.   "
              "|fr|Valeur par défaut pour le paramètre de sortie si une défaillance   du capteur ou du capteur "
              "électrique est détectée. L'unité de ce paramètre   est la même que celle du paramètre de sortie.  "
              "|it|Valori di default per il paremetro d'uscita, se il guasto del trasduttore   o dei componenti "
              "elettronici è stato individuato. L'unità di questo   parametro è la stessa del parametro d'uscita")
        .classes(ddVarClassContained)
        .floatingPoint()
        .defaultValue(0)
        .readWrite();
}

}  // namespace kvr
