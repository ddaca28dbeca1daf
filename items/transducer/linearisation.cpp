// How the level becomes a value in the customer unit: linearly, by the shape of a cylinder, or by a table.

#include <algorithm>
#include <array>

#include "items/common/codes.h"
#include "items/common/conditions.h"
#include "items/common/customer_units.h"
#include "items/common/rules.h"
#include "items/common/table_points.h"
#include "items/common/texts.h"
#include "items/common/variable.h"
#include "items/transducer/choices.h"

namespace kvr {
namespace {

constexpr char inputLevel[] =
    "input level|de|Eingabe Füllst.|fr|entree niveau|es|Eingabe Füllst.|it|Dato livello|nl|invoer niveau";

bool mayLinearise(Call& call) { return hasCustomerAccess(call) && usesCustomerUnit(call); }

bool mayLineariseIn(Call& call, List<int> modes) {
    return hasCustomerAccess(call) && call.isOneOf(Item::parLinearisation, modes) && usesCustomerUnit(call);
}

bool mayEnterTableLevel(Call& call) { return mayLineariseIn(call, {linearisation::manual}); }

bool mayEnterTableVolume(Call& call) {
    return mayLineariseIn(call, {linearisation::manual, linearisation::semiAutomatic});
}

bool mayEnterMaxVolume(Call& call) {
    return mayLineariseIn(call, {linearisation::linear, linearisation::horizontalCylinder, linearisation::clearTable});
}

bool mayEnterVesselDiameter(Call& call) { return mayLineariseIn(call, {linearisation::horizontalCylinder}); }

/// The table editor offers the device's units, but spells the inch out.
constexpr auto tableEditorUnits = [] {
    auto units = std::to_array(customerUnitList);
    std::ranges::find(units, unit::inch, &Enumerator::value)->description = "inch";
    return units;
}();

}  // namespace

void calculate_parLevelUllageMode(Variable& v) {
    static constexpr Enumerator modes[] = {
        {levelUllage::levelInCustomerUnit,
         "level CU|de|Füllst. TE|fr|niveau  UT|es|nivel unid us.|it|livello UI|nl|niveau T.E.."},
        {levelUllage::levelInDistanceUnit,
         "level DU|de|Füllst m/ft/in|fr|niveau m/ft/in|es|nivel m/p/pulg|it|livel. m/ft/in|nl|niveau m/ft/in"},
        {levelUllage::ullageInCustomerUnit,
         "ullage CU|de|Restvol. TE|fr|vol. resid. UT|es|unidades usu.|it|vol vuoto UI|nl|restvol. T.E."},
        {levelUllage::ullageInDistanceUnit,
         "ullage DU|de|Restvo.m/ft/in|fr|vo.res.m/ft/in|es|unida m/p/pulg|it|vol vu.m/ft/in|nl|restv. m/ft/in"},
    };
    v.label("level/ullage|de|Füllst./Restvol.|fr|Niv./Vol. resid.|es|Füllst./Restvol.|it|livello/vol vuot"
            "|nl|niveau/restvol.")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .enumerated(1)
        .defaultValue(levelUllage::levelInCustomerUnit)
        .enumerators(modes)
        .postEdit({Item::parLevelUllageMode_offline});
}

void calculate_parLinearisation(Variable& v) {
    static constexpr Enumerator modes[] = {
        {linearisation::linear, "linear|de|linear|fr|lineaire|es|lineal|it|Lineare|nl|lineair"},
        {linearisation::horizontalCylinder, text::horizontalCylinder},
        {linearisation::manual, word::manual},
        {linearisation::semiAutomatic,
         "semi-automatic|de|halbautomat.|fr|semi-automat.|es|semiautomatico|it|semi-auto.|nl|half-automat."},
        {linearisation::tableOn, "table on|de|Tabelle ein|fr|tableau actif|es|tabla on|it|tab. attivata|nl|tabel aan"},
    };
    static constexpr Enumerator onlineModes[] = {
        {linearisation::clearTable,
         "clear table|de|Lösche Tabelle|fr|effac. tableau|es|borrar tabla|it|cancella tab.|nl|tabel wissen"},
    };
    v.label("linearisation|de|Linearisierung|fr|Linearisation|es|Linearisierung|it|Linearizzazione"
            "|nl|linearisatie")
        .classes(ddVarClassContained)
        .writableIf(mayLinearise)
        .enumerated(1)
        .defaultValue(linearisation::linear)
        .enumerators(modes)
        .enumeratorsIf(isOnline, onlineModes)
        .postEdit({Item::method_table_modified_lin});
}

void calculate_parCustomerUnit(Variable& v) {
    v.label("customer unit|de|Kundeneinheit|fr|Unite utilisat.|es|Kundeneinheit|it|Unità di misura"
            "|nl|klanteenheid")
        .classes(ddVarClassContained)
        .writableIf(mayLinearise)
        .enumerated(2)
        .defaultValue(unit::percent)
        .enumerators(customerUnitList)
        .postWrite({Item::m_CopyDeviceToLocal_CustomerUnit_online})
        .postRead({Item::m_CopyDeviceToLocal_CustomerUnit_online})
        .postEdit({Item::m_CopyDeviceToLocal_CustomerUnit_offline});
}

void calculate_parTableNumber(Variable& v) {
    v.label("table no.|de|Tabellen Nummer|fr|numero tableau|es|Tabellen Nummer|it|N° tabella|nl|tabel nummer")
        .help("volume xx custunitlevel xx m/ft|de|Volumen xx Kd.EinFüllstand xx m/ft"
              "|fr|Volume xx u.util.Niveau xx m/ft|es|volum xx unid usunivel xx m/pies"
              "|it|Volume xx un.ing.Livello xx un.ing.|nl|vol.klanteenh.niveau xx m/ft")
        .classes(ddVarClassContained)
        .readWrite()
        .unsignedInteger(1, Ranged)
        .formats("2.1u")
        .minimum(1)
        .maximum(tablePointCount)
        .defaultValue(1);
}

void calculate_parInputLevelManual(Variable& v) {
    v.label(inputLevel)
        .help("volume xx custunittable no. X|de|Volumen xx Kd.Ein Tabellennummer x"
              "|fr|Volume xx u.util.numero tableau x|es|vol xx unid,usunúmero en la tabla x"
              "|it|Volume xx un.ing.Tabella n° x|nl|vol.klanteenh.tabelnummer")
        .classes(ddVarClassContained)
        .writableIf(mayEnterTableLevel)
        .floatingPoint(Ranged)
        .formats("9.3f")
        .minimum(0.0)
        .maximum(maxMeasuringDistance)
        .defaultValue(0.0)
        .postEdit({Item::method_table_modified});
}

void calculate_parInputLevelHalfAutomatic(Variable& v) {
    v.label(inputLevel).classes(ddVarClassDynamic, ddVarClassContained).readOnly().floatingPoint();
}

void calculate_parInputVolume(Variable& v) {
    v.label("input volume|de|Eingabe Volumen|fr|entree volume|es|Eingabe Volumen|it|Dato volume|nl|invoer volume")
        .help("level xx m/fttable no. X|de|Füllstand xx m/ftTabellennummer x|fr|Niveau xx m/ftnumero tableau x"
              "|es|nivel xx en m/pnúmero en la tabla x|it|Livello xx m/ftTabella n° X"
              "|nl|niveau xx m/fttabelnummer X")
        .classes(ddVarClassContained)
        .writableIf(mayEnterTableVolume)
        .floatingPoint(Ranged)
        .formats("10.3f")
        .minimum(-volumeLimit)
        .maximum(volumeLimit)
        .defaultValue(0)
        .postEdit({Item::method_table_modified});
}

void calculate_parMaxVolume(Variable& v) {
    v.label("max. scale|de|Endwert Messber.|fr|Gamme mes. max.|es|Endwert Messber.|it|max.valore"
            "|nl|eindw.meetbereik")
        .classes(ddVarClassContained)
        .writableIf(mayEnterMaxVolume)
        .floatingPoint(Ranged)
        .formats("10.3f")
        .minimum(-volumeLimit)
        .maximum(volumeLimit)
        .defaultValue(100.0);
}

void calculate_parCylinderVessel(Variable& v) {
    static constexpr ByDistanceUnit nineMetres{
        .metre = 9.0, .foot = 29.528, .inch = 354.331, .millimetre = 9000.0, .otherwise = 9.0};
    v.label("diameter vessel|de|Zyl.-durchmesser|fr|diametre cuve|es|Zyl.-durchmesser|it|Diam. Serbatoio"
            "|nl|tankdiameter")
        .classes(ddVarClassContained)
        .writableIf(mayEnterVesselDiameter)
        .floatingPoint(Ranged)
        .formats("9.3f")
        .minimum(0.0)
        .maximum(maxMeasuringDistance)
        .defaultValue(nineMetres);
}

// The variables below serve the host's table editor. The device holds none of them.

void calculate_parLocalCustomerUnit_StdLin(Variable& v) {
    v.classes(ddVarClassLocal)
        .label("|en|customer unit|de|Kundeneinheit|fr|Unite utilisat.|es|Kundeneinheit|it|Unità di misura"
               "|nl|klanteenheid")
        .readWrite()
        .enumerated(2)
        .defaultValue(unit::percent)
        .enumerators(tableEditorUnits)
        .postEdit({Item::m_CopyLocalToDevice_CustomerUnit_offline});
}

void calculate_parCustomerUnit_BUFFER(Variable& v) { v.emptyLabel().classes(ddVarClassLocal).unsignedInteger(2); }

void calculate_parLocalTableModified(Variable& v) {
    v.label("Trigger table modified").classes(ddVarClassLocal).readWrite().integer(2).defaultValue(0);
}

}  // namespace kvr
