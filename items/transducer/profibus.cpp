// How the device presents itself and its values on the bus.

#include "items/common/choices.h"
#include "items/common/codes.h"
#include "items/common/conditions.h"
#include "items/common/texts.h"
#include "items/common/variable.h"

namespace kvr {

void calculate_parPADeviceBusAddress(Variable& v) {
    v.label("instrument addr.|de|Geräteadresse").classes(ddVarClassDynamic).readOnly().unsignedInteger(1);
}

void calculate_parPAIdentNumberSelector(Variable& v) {
    v.label("ident number|de|Ident. Nr.")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .enumerated(1)
        .defaultValue(1)
        .enumerators(identNumberChoices);
}

void calculate_parPAAIOutValue(Variable& v) {
    v.label("out value|de|Out Wert").classes(ddVarClassDynamic).readOnly().floatingPoint();
}

void calculate_parPAAIOutStatus(Variable& v) {
    v.label("out status|de|Out Status").classes(ddVarClassDynamic).readOnly().unsignedInteger(1);
}

void calculate_parPA2ndCyclicValue(Variable& v) {
    static constexpr Enumerator values[] = {{0, "height/dist.|de|Höhe/Distanz"}};
    v.label("2nd cyclic value|de|2. zykl. Wert")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .enumerated(1)
        .defaultValue(0)
        .enumerators(values);
}

void calculate_parPASelectMainValue(Variable& v) {
    static constexpr Enumerator values[] = {
        {0, "measured value  |de|Messwert"},
        {mainValue::displayValue, "display value  |de|Angezeigter Wert"},
    };
    v.label("select V0H0|de|Zuordnung Anzei.")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .enumerated(1, values);
}

void calculate_parPADisplayValue(Variable& v) {
    v.label(text::displayValue).classes(ddVarClassDynamic).readOnly().floatingPoint();
}

void calculate_parPADisplayValueStatus(Variable& v) {
    v.label("Display value status").classes(ddVarClassDynamic).readOnly().unsignedInteger(1);
}

void calculate_parPADisplayValueAvailable(Variable& v) {
    v.label("Display value available").classes(ddVarClassDynamic).readOnly().unsignedInteger(1);
}

void calculate_parPASetUnitToBus(Variable& v) {
    static constexpr Enumerator triggers[] = {{0, "0"}, {1, "1"}};
    v.emptyLabel().classes(ddVarClassContained).enumerated(1, triggers).readOnly();
}

}  // namespace kvr
