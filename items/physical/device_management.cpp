// Write protection, reset, local operation, and the ident number under which the device runs.

#include "items/common/choices.h"
#include "items/common/texts.h"
#include "items/common/variable.h"

namespace kvr {

void calculate_phys_write_locking(Variable& v) {
    v.label(text::writeLocking)
        .help(text::writeLockingHelp)
        .classes(ddVarClassContained)
        .unsignedInteger(2)
        .defaultValue(0)
        .readWrite();
}

void calculate_phys_hw_write_protection(Variable& v) {
    v.label("HW Write Protection  |de|Hardware-Schreibschutz  |fr|Protection en écriture matérielle  "
            "|it|Protezione scrittura hardware  |es|Protección contra escritura del hardware")
        .help("Indicates the position of a hardware jumper which protects all writeable   parameters of the device.  "
              "|de|Zeigt die Stellung einer Steckbrücke, die alle beschreibbaren Parameter des Gerätes schützt.  "
              "|fr|Indique la position d'un cavalier qui protège tous les paramètres modifiables de l'appareil.  "
              "|it|Indica la posizione di un ponticello che protegge tutti i parametri modificabili "
              "dell'apparecchio.  "
              "|es|Indica la posición de un puente que protege todos los parámetros modificables del aparato.")
        .classes(ddVarClassContained)
        .unsignedInteger(1)
        .defaultValue(0)
        .readOnly();
}

void calculate_phys_factory_reset(Variable& v) {
    v.label("Factory Reset  |de|Rücksetzen in Auslieferzustand  |fr|Remise à l'état de livraison  "
            "|it|Reset allo stato d fornitura  |es|Reposición al estado original de suministro")
        .help("Command for setting device for default value.  "
              "|de|Befehl, der das Gerät auf seine Standardwerte zurücksetzt.  "
              "|fr|Commande qui rétablit les valeurs par défaut de l'appareil.  "
              "|it|Comando che ripristina i valori predefiniti dell'apparecchio.  "
              "|es|Orden que restablece los valores predeterminados del aparato.")
        .classes(ddVarClassContained)
        .integer(2)
        .readWrite();
}

void calculate_phys_local_operation_enable(Variable& v) {
    v.label("Local Operation  |de|Lokale Bedienung  |fr|Commande locale  |it|Comando locale  |es|Manejo local")
        .help("If communication fails for a time greater 30 sec, local operation   will be enabled automatically.  "
              "|de|Fällt die Kommunikation länger als 30 s aus, wird die lokale Bedienung automatisch freigegeben.  "
              "|fr|Si la communication est interrompue pendant plus de 30 s, la commande locale est validée "
              "automatiquement.  "
              "|it|Se la comunicazione si interrompe per più di 30 s, il comando locale viene abilitato "
              "automaticamente.  "
              "|es|Si la comunicación falla durante más de 30 s, el manejo local se habilita automáticamente.")
        .classes(ddVarClassContained)
        .enumerated(1)
        .defaultValue(1)
        .enumerators(disabledOrEnabled)
        .readWrite();
}

void calculate_phys_ident_number(Variable& v) {
    v.label("PROFIBUS Ident Number  |fr|Numéro d'indentification PROFIBUS  |it|Numero di identificazione PROFIBUS  "
            "|es|Nº de identificación PROFIBUS")
        .help("Each PROFIBUS-DP /EN50170/ device shall have an Ident_Number provided   by the PNO. This parameter "
              "selects whether the device uses the profile's number or the manufacturer's.  "
              "|de|Jedes PROFIBUS-DP-Gerät (EN 50170) muss eine von der PNO vergebene Identnummer haben. Dieser "
              "Parameter wählt, ob das Gerät die Nummer des Profils oder die des Herstellers verwendet.  "
              "|fr|Chaque appareil PROFIBUS-DP (EN 50170) doit avoir un numéro d'identification attribué par la PNO. "
              "Ce paramètre détermine si l'appareil utilise le numéro du profil ou celui du constructeur.  "
              "|it|Ogni apparecchio PROFIBUS-DP (EN 50170) deve avere un numero di identificazione assegnato dalla "
              "PNO. Questo parametro stabilisce se l'apparecchio usa il numero del profilo o quello del "
              "costruttore.  "
              "|es|Todo aparato PROFIBUS-DP (EN 50170) debe tener un número de identificación asignado por la PNO. "
              "Este parámetro determina si el aparato utiliza el número del perfil o el del fabricante.")
        .classes(ddVarClassContained)
        .enumerated(1)
        .defaultValue(0)
        .enumerators(identNumberChoices)
        .readWrite();
}

}  // namespace kvr
