#pragma once

#include "items/common/variable.h"

namespace kvr {

/// The causes and remedies of the messages, in English and German.
const char* errorHelp();

/// The device's messages by their numbers. A stands for an alarm, W for a warning.
inline constexpr Enumerator errorList[] = {
    {0, "system ok"},
    {101, "A101 checksum error general reset & new calibr.required"
          "|de|A101 Prüfsummenfehler Totalreset & Neu- abgl. erfordert"
          "|fr|A101 erreur somme test reset général nouvel étalonn."
          "|it|A101 errore check sum ripristino totale nuova calibraz.  "},
    {102, "A102 checksum error general reset & new calibr.required"
          "|de|A102 Prüfsummenfehler Totalreset & Neu- abgl. erfordert"
          "|fr|A102 erreur somme test reset général nouvel étalonn."
          "|it|A102 errore check sum ripristino totale nuova calibraz.  "},
    {103, "W103 initialising - please wait "
          "|de|W103 Initialisierung - bitte warten "
          "|fr|W103 initialisation en cours-attendre "
          "|it|W103 inizializzazione in corso-attendere   "},
    {106, "A106 downloading please wait "
          "|de|A106 Download läuft - bitte warten "
          "|fr|A106 download en cours-attendre "
          "|it|A106 download in corso-attendere   "},
    {110, "A110 checksum error general reset & new calibr.required"
          "|de|A110 Prüfsummenfehler Totalreset & Neu- abgl. erfordert"
          "|fr|A110 erreur somme test reset général nouvel étalonn."
          "|it|A110 errore di check sum riprist. totale nuova calibr.  "},
    {111, "A111 electronics defect  "
          "|de|A111 Elektronik defekt  "
          "|fr|A111 défaut électronique  "
          "|it|A111 Guasto elettron.    "},
    {113, "A113 electronics defect  "
          "|de|A113 Elektronik defekt  "
          "|fr|A113 défaut électronique  "
          "|it|A113 Guasto elettron.    "},
    {114, "A114 electronics defect  "
          "|de|A114 Elektronik defekt  "
          "|fr|A114 défaut électronique  "
          "|it|A114 Guasto elettron.    "},
    {115, "A115 electronics defect  "
          "|de|A115 Elektronik defekt  "
          "|fr|A115 défaut électronique  "
          "|it|A115 Guasto elettron.    "},
    {116, "A116 download error repeat download "
          "|de|A116 Downloadfehler Download wiederholen "
          "|fr|A116 erreur download répéter download "
          "|it|A116 Errore download ripetere download   "},
    {121, "A121 electronics defect  "
          "|de|A121 Elektronik defekt  "
          "|fr|A121 défaut électronique  "
          "|it|A121 Guasto elettron.    "},
    {152, "A152 checksum error general reset & new calibr.required"
          "|de|A152 Prüfsummenfehler Totalreset & Neu- abgl. erfordert"
          "|fr|A152 erreur somme test reset général nouvel étalonn."
          "|it|A152 errore check sum ripristino totale nuova calibraz.  "},
    {153, "W153 initialising - please wait "
          "|de|W153 Initialisierung - bitte warten "
          "|fr|W153 initialisation en cours-attendre "
          "|it|W153 inizializzazione in corso-attendere   "},
    {155, "A155 electronics defect  "
          "|de|A155 Elektronik defekt  "
          "|fr|A155 défaut électronique  "
          "|it|A155 Guasto elettron.    "},
    {160, "A160 checksum error general reset & new calibr.required"
          "|de|A160 Prüfsummenfehler Totalreset & Neu- abgl. erfordert"
          "|fr|A160 erreur somme test reset général nouvel étalonn."
          "|it|A160 errore check sum ripristino totale nuova calibraz.  "},
    {164, "A164 electronics defect  "
          "|de|A164 Elektronik defekt  "
          "|fr|A164 défaut électronique  "
          "|it|A164 Guasto elettron.    "},
    {171, "A171 electronics defect  "
          "|de|A171 Elektronik defekt  "
          "|fr|A171 défaut électronique  "
          "|it|A171 Guasto elettron.    "},
    {231, "A231 sensor 1 defect check connection "
          "|de|A231 Sensor 1 defekt Prüfe Verbindung "
          "|fr|A231 défaut sonde 1 vérifier connexion "
          "|it|A231 Sens.1 guasto controll. conness.   "},
    {270, "A270 custody switch undef check position "
          "|de|A270 Schalter undefiniert überprüfe Position "
          "|fr|A270 commutateur indéfini vérifier position "
          "|it|A270 Interr. non def. contr. posizione   "},
    {271, "W271 reduced accuracy check installation "
          "|de|W271 reduz. Genauigkeit Installation prüfen "
          "|fr|W271 précision réduit vérifier installat. "
          "|it|W271 precis. ridotto controll. Installaz.   "},
    {272, "A272 electronics defect amplifier "
          "|de|A272 Elektronik defekt Verstärker "
          "|fr|A272 défaut électron. amplificateur "
          "|it|A272 guasto elettron. amplificatore   "},
    {273, "W273 reduced accuracy  "
          "|de|W273 reduz. Genauigkeit  "
          "|fr|W273 précision réduit  "
          "|it|W273 precis. ridotto    "},
    {274, "W274 reduced accuracy check pipe diameter "
          "|de|W274 reduz. Genauigkeit Prüfe Rohrdurchmesser"
          "|fr|W274 précision réduit vér. diamètre du tube"
          "|it|W274 precis. ridotto controll. diametro del tubo guida  "},
    {275, "W275 electronics defect factory settings "
          "|de|W275 Elektronik defekt Werksabgleich "
          "|fr|W275 défaut électron. calibration usine "
          "|it|W275 défaut électron. calibrazione di fabbrica  "},
    {511, "W511 no factory calibration ch1 "
          "|de|W511 kein Werksabgl. vorhanden K1 "
          "|fr|W511 pas de réglage usine disponible voie 1 "
          "|it|W511 assenza calibr. di fabbrica C1   "},
    {512, "W512 recording of mapping please wait "
          "|de|W512 Aufnahme Ausblendung - warten "
          "|fr|W512 suppressionen cours attendre "
          "|it|W512 registr. mappatura in corso-attendere   "},
    {601, "W601 linearisation ch1 curve not monotone "
          "|de|W601 Linearisierung K1 Kurve nicht monoton "
          "|fr|W601 linéarisation voie 1 courbe non monotone "
          "|it|W601 Linearizzazione C1 curva non monotona   "},
    {611, "W611 less than 2 linearisation points for channel 1"
          "|de|W611 Linearisierungspkt. Anzahl <2 (K1) "
          "|fr|W611 linéarisation voie 1 moins de 2 points "
          "|it|W611 N° punti linearizz. minori di 2 (C1)   "},
    {621, "W621 simulation ch. 1 on "
          "|de|W621 Simulation K1 eingeschaltet "
          "|fr|W621 simulation voie 1 active "
          "|it|W621 Simulazione C1 attiva   "},
    {641, "E641 no usable echo channel 1 check calibr."
          "|de|E641 kein auswertbares Echo K1 Abgleich prüfen"
          "|fr|E641 pas d'écho évaluable en voie 1 vérifier calib."
          "|it|E641 mancanza eco per elabor. C1 controll. cali.  "},
    {651, "E651 level in safety distance - risk of overspill"
          "|de|E651 Sicherheitsabst. erreicht Überfüllgefahr"
          "|fr|E651 distance de sécurité atteinte danger débord."
          "|it|E651 Raggiunta distanza di sicurezza Pericolo tracim  "},
    {671, "A671 linearisation ch1 not complete, not usable"
          "|de|A671 Linearisation Ch1 nicht vollständig, unbrauchbar"
          "|fr|A671 linéaristion voie incomplète, inutilisable"
          "|it|A671 linearizzaz. C1 non completa, non utilizzabile  "},
    {681, "W681 current ch1 out of range "
          "|de|W681 Strom Ch1 ausserhalb des Messbereichs "
          "|fr|W681 courant voie hors gamme "
          "|it|W681 usc. corr. C1 fuori range   "},
};

}  // namespace kvr
