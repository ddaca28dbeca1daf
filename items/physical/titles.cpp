// Headings whose only value refers the user to an entry of the device menu.

#include "items/common/variable.h"

namespace kvr {
namespace {

void title(Variable& v, const char* heading, const char* reference) {
    v.label(heading).classes(ddVarClassLocal).readOnly().enumerated(1).defaultValue(0).enumerators({{0, reference}});
}

}  // namespace

void calculate_DummySetUnitToBus(Variable& v) {
    title(v, "set unit to bus|de|Setze Einh. Out",
          "See Menu Device, Set unit to bus  |de|siehe Menu Gerät, Setze Einh. Out");
}

void calculate_TitleDiagnosticsReset(Variable& v) {
    title(v, "reset  |de|Rücksetzen.", "See Menu Device, Reset  |de|siehe Menu Gerät, Rücksetzen");
}

void calculate_TitleBasicSetup(Variable& v) {
    title(v, "Basic Configuration  |de|Konfiguration Grundabgleich",
          "See Menu Device, Basic Setup  |de|siehe Menu Gerät, Grundabgleich");
}

void calculate_TitleSafetySettings(Variable& v) {
    title(v, "Safety Settings Configuration  |de|Konfiguration Sicherheitseinstellungen",
          "See Menu Device, Safety Settings  |de|siehe Menu Gerät, Sicherheitseinstellungen");
}

void calculate_TitleLinearisation(Variable& v) {
    title(v, "Linearisation Configuration  |de|Konfiguration Linearisierung",
          "See Menu Device, Linearisation  |de|siehe Menu Gerät, Linearisierung");
}

void calculate_TitleExtendedCalibration(Variable& v) {
    title(v, "Extended Calibration Configuration  |de|Konfiguration erweit. Abgleich",
          "See Menu Device, Extended Calibration  |de|siehe Menu Gerät, erweit. Abgleich");
}

void calculate_TitleProfibusParameter(Variable& v) {
    title(v, "Profibus Parameters Configuration  |de|Konfiguration Profibus Parameter",
          "See Menu Device, Profibus Parameters  |de|siehe Menu Gerät, Profibus Parameter");
}

void calculate_TitleDisplay(Variable& v) {
    title(v, "Display Configuration  |de|Konfiguration Anzeige",
          "See Menu Device, Display  |de|siehe Menu Gerät, Anzeige");
}

void calculate_TitleDiagnostics(Variable& v) {
    title(v, "Diagnostics Configuration  |de|Konfiguration Diagnose",
          "See Menu Device, Diagnostics  |de|siehe Menu Gerät, Diagnose");
}

void calculate_TitleSystemParameter(Variable& v) {
    title(v, "Systemparameter Configuration  |de|Konfiguration Systemparameter",
          "See Menu Device, System Parameter  |de|siehe Menu Gerät, System Parameter");
}

void calculate_TitleOperationCode(Variable& v) {
    title(v, "Unlock parameter  |de|Freigabecode",
          "See Menu Device, Write Locking  |de|siehe Menu Gerät, Schreibschutz");
}

}  // namespace kvr
