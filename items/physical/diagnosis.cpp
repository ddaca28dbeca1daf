// The device's diagnosis, and the masks that tell which of its bits the device supports.

#include "items/common/variable.h"

namespace kvr {
namespace {

/// Bit 31 is negative on every platform, as it is in the 32-bit `long` of Windows.
constexpr std::int32_t bit(int number) { return static_cast<std::int32_t>(1U << number); }

constexpr Enumerator noBitSet = {0, "Status OK  |de|Zustand OK  |fr|Etat OK  |it|Stato OK.  |es|Estado OK"};

// Byte by byte as they are sent, the most significant first.
constexpr Enumerator diagnosisBits[] = {
    {bit(24), "Hardware failure electronics.  |de|Hardware-Fehler Elektronik.  "
              "|fr|Erreur du matériel, électronique  |it|Errore elettronica hardware.  "
              "|es|Error electrónica del hardware."},
    {bit(25), "Hardware failure mechanics.  |de|Hardware-Fehler Mechanik.  |fr|Erreur du matériel, mécanique  "
              "|it|Errore meccanica hardware.   |es|Error mecánica del hardware."},
    {bit(26), "Motor temperature too high.  |de|Motortemperatur zu hoch.  |fr|Température moteur trop élevée  "
              "|it|Temperatura motore troppo elevata.  |es|Temperatura excesiva del motor."},
    {bit(27), "Electronics temperature too high.  |de|Elektroniktemperatur zu hoch.  "
              "|fr|Température électronique trop élevée  |it|Temperatura della parte elettronica troppo elevata.  "
              "|es|Temperatura excesiva del sistema electrónico."},
    {bit(28), "Memory checksum error.  |de|Speicher Prüfsummenfehler.  |fr|Erreur de total de contrôle mémoire.  "
              "|it|Errore cumulativo del controllo della memoria.  |es|Error de suma de control de la memoria."},
    {bit(29),
     "Failure in measurement.  |de|Fehler in Meßwerterfassung.  |fr|Erreur de mesure  "
     "|it|Errore di acquisizione valori di misura.  |es|Error de medición.",
     "  |es|Error de medición. "},
    {bit(30), "Device not initialized.  |de|Gerät nicht initialisiert.  |fr|Appareil non initialisé  "
              "|it|Apparecchio non inizializzato.  |es|Aparato no inicializado."},
    {bit(31),
     "Selfcalibration failed.  |de|Selbstabgleich fehlerhaft.  |fr|Autocalibrage erroné  "
     "|it|Autocompensazione errata.  |es|Error en la autocompensación. ",
     "  |it|Autocompensazione errata.  |es|Error en la autocompensación."},
    {bit(16), "Zero point error (limit position).  |de|Nullpunktfehler (Endlage).  "
              "|fr|Erreur de point zéro (fin de course)  |it|Errore punto zero (finecorsa).  "
              "|es|Error límite punto cero (posición final)."},
    {bit(17), "Power supply failed.  |de|Keine Hilfsenergie.  |fr|Pas d'énergie auxiliaire  "
              "|it|Nessuna energia ausiliaria.  |es|Fallo en la fuente de energía."},
    {bit(18),
     "Configuration not valid.  |de|Konfiguration ungültig.  |fr|Configuration non valide  "
     "|it|Configurazione non valida.  |es|Configuración no válida.",
     "  |es|Configuración no válida. "},
    {bit(19),
     "New start-up (warm startup) carried out.  |de|Wiederanlauf (Warmstart) ausgeführt.  "
     "|fr|Redémarrage (à chaud) effectué  |it|Riavviamento (avviamento a caldo) eseguito.  "
     "|es|Ejecutado reinicio (arranque en caliente) ",
     "  |es|Ejecutado reinicio (arranque en caliente)"},
    {bit(20), "Restart (cold startup) carried out.  |de|Neuanlauf (Kaltstart) ausgeführt.  "
              "|fr|Redémarrage (à froid) effectué  |it|Nuovo avviamento (avviamento a freddo) eseguito.  "
              "|es|Ejecutado reinicio (arranque en frío)"},
    {bit(21), "Maintenance required.  |de|Wartung erforderlich.  |fr|Maintenance nécessaire  "
              "|it|Manutenzione necessaria.  |es|Requiere mantenimiento."},
    {bit(22), "Characterization invalid.  |de|Kennlinie ungültig.  |fr|Caractéristique non valide  "
              "|it|Curva caratteristica non valida.  |es|Curva característica no válida. "},
    {bit(23),
     "Ident Number Violation.  |de|Verletzung der Identnummer.  |fr|Violation du numéro d'identification  "
     "|it|Violazione del numero ID.  |es|Violación del n° de identificación.",
     "Ident Number Violation: Message during cyclical operation, if the   ident number is changed acyclicly.  "
     "|de|Verletzung der Identnummer: Meldung im zyklischen Betrieb, wenn die Identnummer azyklisch geändert "
     "wird.  "
     "|fr|Violation du numéro d'identification : message émis en fonctionnement cyclique si le numéro "
     "d'identification est modifié de manière acyclique.  "
     "|it|Violazione del numero ID: messaggio emesso durante il funzionamento ciclico se il numero ID viene "
     "modificato in modo aciclico.  "
     "|es|Violación del n° de identificación: mensaje emitido durante el funcionamiento cíclico si el número de "
     "identificación se modifica de forma acíclica."},
    {bit(7), "More information available.  |de|Weitere Informationen verfügbar.  "
             "|fr|Informations supplémentaires disponibles  |it|Ulteriori informazioni disponibili.  "
             "|es|Más información disponible."},
};

}  // namespace

void calculate_phys_diagnosis(Variable& v) {
    v.label("Diagnosis  |de|Diagnose  |fr|Diagnostic de l'appareil   |it|Stato del dispositivo  "
            "|es|Estado del aparato")
        .help("Detailed status information about the field device's operating condition.  "
              "|de|Ausführliche Statusinformationen über den Betriebszustand des Feldgerätes.  "
              "|fr|Informations détaillées sur l'état de fonctionnement de l'appareil de terrain.  "
              "|it|Informazioni dettagliate sullo stato di funzionamento dell'apparecchio da campo.  "
              "|es|Información detallada sobre el estado de funcionamiento del aparato de campo.")
        .classes(ddVarClassDynamic, ddVarClassContained)
        .bitEnumerated(4)
        .defaultValue(noBitSet.value)
        .bitEnumerators({noBitSet})
        .bitEnumerators(diagnosisBits)
        .readOnly();
}

void calculate_phys_diagnosis_mask(Variable& v) {
    v.label("Diagnosis Mask   |de|Diagnosemaske  |fr|Masque de diagnostic  |it|Maschera di diagnostica  "
            "|es|Máscara de diagnóstico")
        .help("Diagnosis Mask: Definition of supported Diagnosis information bits.  "
              "|de|Diagnosemaske: Gibt an, welche Bits der Diagnose unterstützt werden.  "
              "|fr|Masque de diagnostic : indique les bits de diagnostic pris en charge.  "
              "|it|Maschera di diagnostica: indica i bit di diagnostica supportati.  "
              "|es|Máscara de diagnóstico: indica los bits de diagnóstico admitidos.")
        .classes(ddVarClassContained)
        .bitEnumerated(4, diagnosisBits)
        .readOnly();
}

void calculate_phys_diagnosis_extension(Variable& v) {
    v.label("Diagnosis Extension  |de|Erweiterter Diagnose  |fr|Diagnostic étendu  "
            "|it|Ulteriori comunicazioni di errore  |es|Estado detallado del aparato")
        .help("additional manufacturer-specific information of the device, coded   bit-by-bit.  "
              "|de|Zusätzliche herstellerspezifische Informationen des Gerätes, bitweise codiert.  "
              "|fr|Informations supplémentaires sur l'appareil, propres au constructeur et codées bit par bit.  "
              "|it|Informazioni aggiuntive sull'apparecchio, specifiche del costruttore e codificate bit per bit.  "
              "|es|Información adicional del aparato, específica del fabricante y codificada bit a bit.")
        .classes(ddVarClassDynamic, ddVarClassContained)
        .string(6)
        .readOnly();
}

void calculate_phys_diagnosis_extension_mask(Variable& v) {
    v.label("Extended Diagnosis Mask  |de|Erweiterte Diagnosemaske  |fr|Masque de diagnostic étendu  "
            "|it|Maschera dettagliata di diagnostica   |es|Máscara detallada de diagnóstico")
        .help("Definition of supported Diagnosis extension bits.  "
              "|de|Gibt an, welche Bits der erweiterten Diagnose unterstützt werden.  "
              "|fr|Indique les bits du diagnostic étendu pris en charge.  "
              "|it|Indica i bit supportati della diagnostica estesa.  "
              "|es|Indica los bits admitidos del diagnóstico ampliado.")
        .classes(ddVarClassContained)
        .string(6)
        .readOnly();
}

}  // namespace kvr
