// The help of the present and the previous error: what causes each message, and what to do about it.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "items/transducer/errors.h"

namespace kvr {
namespace {

/// One entry in one language. An entry without causes has no heading for them. A line feed continues a text on a new
/// line.
struct Advice {
    std::string_view message;
    std::string_view causes;
    std::string_view remedy;
};

struct Explanation {
    Advice english;
    Advice german;
};

struct Entry {
    std::string_view code;
    Explanation explanation;
};

constexpr Explanation checksumError = {
    {.message = "checksum error, general reset & new calibr.required",
     .causes = "device has been powered off before data could be stored; emc problem; E²PROM defect",
     .remedy = "reset; avoid emc problem; if alarm prevails after reset, exchange electronics"},
    {.message = "Prüfsummenfehler, Totalreset & Neuabgleich erforderlich",
     .causes = "Gerät wurde vor dem Speichern der Daten ausgeschaltet; EMV-Störung; E²PROM defekt",
     .remedy = "Reset; EMV-Störung beseitigen; bleibt der Alarm nach dem Reset, Elektronik tauschen"},
};

constexpr Explanation initialising = {
    {.message = "initialising - please wait",
     .causes = "the device is starting up and is not yet ready to measure",
     .remedy = "wait until the message goes; if it stays, restart the device"},
    {.message = "Initialisierung - bitte warten",
     .causes = "das Gerät läuft an und ist noch nicht messbereit",
     .remedy = "warten, bis die Meldung erlischt; bleibt sie, Gerät neu starten"},
};

constexpr Explanation electronicsDefect = {
    {.message = "electronics defect",
     .causes = "the device has found a fault in its electronics",
     .remedy = "restart the device; if the alarm returns, have the electronics replaced"},
    {.message = "Elektronik defekt",
     .causes = "das Gerät hat einen Fehler in seiner Elektronik erkannt",
     .remedy = "Gerät neu starten; kehrt der Alarm zurück, Elektronik ersetzen lassen"},
};

/// Messages 270 to 275 have no entry, and 512 is an alarm here although the device shows it as a warning.
constexpr Entry entries[] = {
    {"A101",
     {{.message = "checksum error general reset & new calibr.required",
       .causes = "",
       .remedy = "reset;if alarm prevails after reset,exchange electronics"},
      {.message = "Prüfsummenfehler Totalreset & Neuabgl. erfordl.",
       .causes = "",
       .remedy = "Reset Falls Alarm nach Reset noch ansteht, Elektronik tauschen"}}},
    {"A102", checksumError},
    {"W103", initialising},
    {"A106",
     {{.message = "downloading - please wait",
       .causes = "data is being transferred to the device",
       .remedy = "leave the device powered and connected until the download has ended"},
      {.message = "Download läuft - bitte warten",
       .causes = "Daten werden zum Gerät übertragen",
       .remedy = "Gerät bis zum Ende des Downloads eingeschaltet und verbunden lassen"}}},
    {"A110", checksumError},
    {"A111", electronicsDefect},
    {"A113", electronicsDefect},
    {"A114", electronicsDefect},
    {"A115", electronicsDefect},
    {"A116",
     {{.message = "download error, repeat download",
       .causes = "the data did not reach the device whole and unchanged",
       .remedy = "check the connection and download again"},
      {.message = "Downloadfehler, Download wiederholen",
       .causes = "die Daten kamen unvollständig oder verfälscht im Gerät an",
       .remedy = "Verbindung prüfen und den Download wiederholen"}}},
    {"A121", electronicsDefect},
    {"A152", checksumError},
    {"W153", initialising},
    {"A155", electronicsDefect},
    {"A160", checksumError},
    {"A164", electronicsDefect},
    {"A171", electronicsDefect},
    {"A231",
     {{.message = "sensor 1 defect, check connection",
       .causes = "the sensor is faulty or not properly connected",
       .remedy = "check the sensor's connection; if it is sound, have the sensor replaced"},
      {.message = "Sensor 1 defekt, Verbindung prüfen",
       .causes = "der Sensor ist fehlerhaft oder nicht richtig angeschlossen",
       .remedy = "Anschluss des Sensors prüfen; ist er in Ordnung, Sensor ersetzen lassen"}}},
    {"W511",
     {{.message = "no factory calibration ch1",
       .causes = "the device holds no factory calibration for channel 1",
       .remedy = "ask the manufacturer's service to restore the calibration"},
      {.message = "kein Werksabgleich vorhanden K1",
       .causes = "im Gerät ist für Kanal 1 kein Werksabgleich gespeichert",
       .remedy = "Abgleich vom Service des Herstellers wiederherstellen lassen"}}},
    {"A512",
     {{.message = "recording of mapping - please wait",
       .causes = "the device is recording the interference echoes",
       .remedy = "wait until the recording has ended"},
      {.message = "Aufnahme Ausblendung - bitte warten",
       .causes = "das Gerät zeichnet die Störechos auf",
       .remedy = "das Ende der Aufnahme abwarten"}}},
    {"W601",
     {{.message = "linearisation ch1 curve not monotone",
       .causes = "the values of the table change direction from one point to the next",
       .remedy = "find the points that are out of order and correct them"},
      {.message = "Linearisierung K1 Kurve nicht monoton",
       .causes = "die Tabellenwerte wechseln von einem Punkt zum nächsten die Richtung",
       .remedy = "die Punkte suchen, die aus der Reihe fallen, und berichtigen"}}},
    {"W611",
     {{.message = "less than 2 linearisation points for channel 1",
       .causes = "the table has too few points to form a curve",
       .remedy = "enter at least two points"},
      {.message = "weniger als 2 Linearisierungspunkte für Kanal 1",
       .causes = "die Tabelle hat zu wenige Punkte für eine Kurve",
       .remedy = "mindestens zwei Punkte eingeben"}}},
    {"W621",
     {{.message = "simulation ch. 1 on",
       .causes = "the output follows the simulation value, not the real level",
       .remedy = "end the simulation to return to measuring"},
      {.message = "Simulation K1 eingeschaltet",
       .causes = "der Ausgang folgt dem Simulationswert, nicht dem wirklichen Füllstand",
       .remedy = "Simulation beenden, um wieder zu messen"}}},
    {"E641",
     {{.message = "no usable echo channel 1, check calibr.",
       .causes = "the device receives no echo that it can take for the surface",
       .remedy = "compare the basic setup with the vessel; make sure that nothing blocks the signal"},
      {.message = "kein auswertbares Echo K1, Abgleich prüfen",
       .causes = "das Gerät empfängt kein Echo, das es der Oberfläche zuordnen kann",
       .remedy = "Grundabgleich mit dem Behälter vergleichen; sicherstellen, dass nichts das Signal verdeckt"}}},
    {"E651",
     {{.message = "level in safety distance - risk of overspill",
       .causes = "the level has risen into the safety distance below the antenna",
       .remedy = "stop filling and lower the level; then acknowledge the alarm if it is self holding"},
      {.message = "Sicherheitsabstand erreicht - Überfüllgefahr",
       .causes = "der Füllstand ist in den Sicherheitsabstand unter der Antenne gestiegen",
       .remedy = "Befüllung stoppen und den Füllstand senken;\n"
                 "bei Selbsthaltung danach den Alarm zurücksetzen"}}},
    {"A671",
     {{.message = "linearisation ch1 not complete, not usable",
       .causes = "the entry of the table has not been finished",
       .remedy = "complete the table, then set the linearisation to 'table on'"},
      {.message = "Linearisierung K1 nicht vollständig, unbrauchbar",
       .causes = "die Eingabe der Tabelle wurde nicht abgeschlossen",
       .remedy = "Tabelle vervollständigen, dann die Linearisierung auf 'Tabelle ein' stellen"}}},
    {"W681",
     {{.message = "current ch1 out of range",
       .causes = "the value of channel 1 lies outside the calibrated range",
       .remedy = "check the level, the empty and full calibration, and the linearisation"},
      {.message = "Strom K1 außerhalb des Messbereichs",
       .causes = "der Wert von Kanal 1 liegt außerhalb des abgeglichenen Bereichs",
       .remedy = "Füllstand, Abgleich leer und voll sowie die Linearisierung prüfen"}}},
};

constexpr Advice englishHeadings = {"error message:", "possible causes:", "remedy:"};
constexpr Advice germanHeadings = {"Fehlerbeschreibung:", "Ursache:", "Abhilfe:"};

/// Lays out the entries and hands `put` one character after the other.
constexpr void layOut(auto put) {
    bool startsLine = false;  // so the very first line is not indented
    const auto write = [&](std::initializer_list<std::string_view> texts) {
        for (const std::string_view text : texts) {
            for (const char character : text) {
                if (startsLine && character != '\n') {
                    put(' ');
                    put(' ');
                }
                put(character);
                startsLine = character == '\n';
            }
        }
    };
    const auto writeEntries = [&](Advice Explanation::*language, const Advice& headings) {
        for (const Entry& entry : entries) {
            const Advice& advice = entry.explanation.*language;
            write({headings.message, "\n", entry.code, ":", advice.message, "\n"});
            if (!advice.causes.empty()) {
                write({headings.causes, "\n", advice.causes, "\n"});
            }
            write({headings.remedy, "\n", advice.remedy, "\n\n"});
        }
    };
    writeEntries(&Explanation::english, englishHeadings);
    write({"|de|  "});
    writeEntries(&Explanation::german, germanHeadings);
}

constexpr std::size_t helpLength = [] {
    std::size_t length = 0;
    layOut([&](char) { ++length; });
    return length;
}();

constexpr auto helpText = [] {
    std::array<char, helpLength + 1> text{};
    std::size_t length = 0;
    layOut([&](char character) { text[length++] = character; });
    return text;
}();

}  // namespace

const char* errorHelp() { return helpText.data(); }

}  // namespace kvr
