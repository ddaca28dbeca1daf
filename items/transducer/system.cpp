// The measuring point and the device as a whole: distance unit, identification, download and reset.

#include "items/common/codes.h"
#include "items/common/conditions.h"
#include "items/common/standard_parameters.h"
#include "items/common/texts.h"
#include "items/common/variable.h"

namespace kvr {

void calculate_parDistanceUnit(Variable& v) {
    static constexpr Enumerator units[] = {
        {unit::metre, "m"},
        {unit::foot, "ft"},
        {unit::inch, "in"},
        {unit::millimetre, "mm"},
    };
    v.label("distance unit|de|Längeneinheit|fr|unite longueur|es|Längeneinheit|it|Unità distanza"
            "|nl|lengte-eenheid")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .enumerated(2)
        .defaultValue(unit::metre)
        .enumerators(units)
        .postEdit({Item::unitsMetricAndNonMetric, Item::method_parDistanceUnit_offline});
}

void calculate_parTagNumber(Variable& v) {
    v.label(text::tagNumber).classes(ddVarClassContained).writableIf(hasCustomerAccess).string(32);
}

void calculate_parProtSoftVersionString(Variable& v) {
    v.label("protocol+sw-no.|de|Protokoll+SW-Nr.|fr|protoc. +n°sw|es|Protokoll+SW-Nr.|it|protocol.+sw ver"
            "|nl|protoc.en SW.nr.")
        .classes(ddVarClassContained)
        .readOnly()
        .string(16)
        .defaultValue("V01.01.0x (PA)");
}

void calculate_parSerialNumber(Variable& v) {
    v.label("serial no.|de|Seriennummer|fr|numero de serie|es|Seriennummer|it|Num. di serie|nl|serienummer")
        .classes(ddVarClassContained)
        .readOnly()
        .string(16);
}

void calculate_parPAProfileRevision(Variable& v) {
    v.label("Profile Version")
        .classes(ddVarClassContained)
        .readOnly()
        .string(16)
        .defaultValue(standard::profile3.description);
}

void calculate_parDownloadMode(Variable& v) {
    static constexpr Enumerator modes[] = {
        {0, "parameter only|de|nur Parameter|fr|seul. param.|es|sólo parámet.|it|solo parametro|nl|alleen param."},
        {1, "param+cust.map|de|Param+Ausblen.|fr|param.+ suppr.|es|par.+mapeado|it|param+map.cl."
            "|nl|param.+select."},
        {2, "mapping only|de|Ausblendung|fr|suppression|es|sólo mapeado|it|solo mappatura|nl|alleen select."},
    };
    v.label("download mode|de|Download Mode|fr|mode download|es|Download Mode|it|modo download|nl|download keuze")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .enumerated(1)
        .defaultValue(0)
        .enumerators(modes);
}

void calculate_parReset(Variable& v) {
    v.label("reset|de|Rücksetzen|fr|Remise à zero|es|Rücksetzen|it|reset|nl|reset")
        .help("for reset codesee manual|de|Zur Codeeingabesiehe Betriebsanl.|fr|pour code r.à.z.voir mise en serv."
              "|es|código de borradover manual|it|per codice resetvedi manuale|nl|voor resetcodezie handboek")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .unsignedInteger(2, Ranged)
        .formats("5.1u")
        .minimum(0)
        .maximum(65535)
        .defaultValue(0)
        .postEdit({Item::method_table_modified});
}

// The device holds none of the variables below.

void calculate_parSoftwareVersion(Variable& v) {
    static constexpr Enumerator versions[] = {
        {0, "Unknown"},
        {softwareVersion::v0101, "V01.01.XX"},
        {softwareVersion::v0102, "V01.02.XX"},
    };
    v.label("Software revision")
        .classes(ddVarClassLocal)
        .readOnly()
        .enumerated(1)
        .defaultValue(softwareVersion::v0102)
        .enumerators(versions);
}

void calculate_parReadDevice(Variable& v) {
    v.label(" ").classes(ddVarClassLocal).readWrite().unsignedInteger(1).defaultValue(0).initialValue(0);
}

void calculate_parBarLowerRange(Variable& v) {
    v.label("Lower range").classes(ddVarClassLocal).floatingPoint().defaultValue(0.0);
}

}  // namespace kvr
