// The measured value, and the parameters that adapt the transmitter to its vessel.

#include "items/common/codes.h"
#include "items/common/conditions.h"
#include "items/common/rules.h"
#include "items/common/texts.h"
#include "items/common/variable.h"
#include "items/transducer/choices.h"

namespace kvr {
namespace {

const char* formatByDecimals(Call& call) {
    static constexpr const char* formats[] = {"9.0f", "9.1f", "9.2f", "9.3f"};
    for (int decimals = 0; decimals < std::ssize(formats); ++decimals) {
        if (call.is(Item::parNoOfDecimals, decimals)) {
            return formats[decimals];
        }
    }
    return "9.3f";
}

}  // namespace

void calculate_parMeasuredValue(Variable& v) {
    v.label(text::measuredValue).classes(ddVarClassDynamic).readOnly().floatingPoint().displayFormat(formatByDecimals);
}

void calculate_parTankShape(Variable& v) {
    static constexpr Enumerator shapes[] = {
        {0, "dome ceiling|de|Klöpperdeckel|fr|Toit bombe|es|techo bóveda|it|tetto bombato|nl|dome plafond"},
        {20, text::horizontalCylinder},
        {tankShape::bypass, "bypass|de|Bypass|fr|Bypass|es|bypass|it|bypass|nl|by-pass"},
        {tankShape::stillingWell,
         "stilling well|de|Schwallrohr|fr|Tube de mesure|es|tubo tranquil.|it|tubo di calma|nl|duikpyp"},
        {4, "flat ceiling|de|Flachdeckel|fr|Toit plat|es|techo plano|it|tetto piatto|nl|vlak plafond"},
        {5, "sphere|de|Kugeltank|fr|Spherique|es|esfera|it|sfera|nl|sferisch"},
    };
    v.label("tank shape|de|Tankgeometrie|fr|Forme reservoir|es|Tankgeometrie|it|Forma serbatoio|nl|Tankvorm")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .enumerated(1, shapes);
}

void calculate_parDielectricConstant(Variable& v) {
    static constexpr Enumerator media[] = {
        {0, "unknown|de|unbekannt|fr|inconnu|es|desconocido|it|sconosciuta|nl|onbekend"},
        {1, "DC:< 1.9"},
        {2, "DC:1.9 ... 4"},
        {3, "DC:4 ... 10"},
        {4, "DC:> 10"},
    };
    v.label("medium property|de|Medium Eigensch.|fr|charact.du prod|es|Medium Eigensch.|it|caratt.del prod."
            "|nl|produktconstante")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .enumerated(1, media);
}

void calculate_parProcessCondition(Variable& v) {
    static constexpr Enumerator conditions[] = {
        {0, word::standard},
        {processCondition::calmSurface,
         "calm surface|de|Oberfl. ruhig|fr|Surface calme|es|sup. calmada|it|superf.calma|nl|rustig"},
        {2, "turb. surface|de|Oberfl.unruhig|fr|Surface agitee|es|sup. turbul.|it|superf.turbol.|nl|onrustig"},
        {3, "add. agitator|de|zus. Rührwerk|fr|supp.Agitateur|es|adic. agitador|it|supp.agitatore"
            "|nl|plus roerwerk"},
        {processCondition::fastChange,
         "fast change|de|schnelle änder|fr|Variat. rapide|es|camb. rápidos|it|cambiam.veloci"
         "|nl|snelle variat."},
        {processCondition::unfiltered,
         "test:no filter|de|Test:Filt. aus|fr|Test:pas filt.|es|test:no filtro|it|test:no filtro"
         "|nl|test:no filter"},
    };
    v.label("process cond.|de|Messbedingungen|fr|Cond. process|es|Messbedingungen|it|condiz. Processo"
            "|nl|proces conditier")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .enumerated(1, conditions)
        .postEdit({Item::synchronizeParProcessConditionToParOutputDamping});
}

void calculate_parEmptyCalibration(Variable& v) {
    v.label("empty calibr.|de|Abgleich leer|fr|Etalonnage vide|es|Abgleich leer|it|calibr.di vuoto"
            "|nl|leegafregeling")
        .help("distance processconn. to min. level|de|Abstand Flansch zu min. Füllstand"
              "|fr|Distance brideau niveau min.|es|diámetro internocon, al nivel mínimo"
              "|it|distanza min livellodalla flangia|nl|afstand van de flenstot het min. niveau")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .floatingPoint(Ranged)
        .formats("9.3f")
        .minimum(0.0)
        .maximum(maxMeasuringDistance)
        .defaultValue(22.0);
}

void calculate_parFullCalibration(Variable& v) {
    v.label("full calibr.|de|Abgleich voll|fr|Etalonnage plein|es|Abgleich voll|it|calibr.di pieno"
            "|nl|volafregeling")
        .help("span|de|Messspanne|fr|Gamme de mesure|es|campo de medida|it|campo di misura|nl|meetbereik")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .floatingPoint(Ranged)
        .formats("9.3f")
        .minimum(0.0)
        .maximum(maxMeasuringDistance)
        .defaultValue(22.0);
}

void calculate_parTubeDiameter(Variable& v) {
    v.label("pipe diameter|de|Rohrdurchmesser|fr|Diametre du tube|es|Rohrdurchmesser|it|diametro tubo"
            "|nl|diam. by-pass")
        .help("inner diameter ofbypass/stilling well|de|InnendurchmesserBypass/Schwallrohr"
              "|fr|Diametre interieurdu tube/by-pass|es|diámetro internobypass/tubo tranq."
              "|it|diametro internodel tubo guida|nl|inwendige diam. vanby-pass / duikpijp")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .unit(millimetresOrInches)
        .floatingPoint(Ranged)
        .formats("9.3f")
        .minimum(inMillimetresOrInches(1.0, 0.039))
        .maximum(inMillimetresOrInches(10000.0, 393.701))
        .defaultValue(204.425);  // the same number in inches
}

}  // namespace kvr
