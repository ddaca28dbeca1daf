// What the host keeps for the menus and methods: its own state, values around an edit, and confirmations.

#include "items/common/access_codes.h"
#include "items/common/codes.h"
#include "items/common/conditions.h"
#include "items/common/texts.h"
#include "items/common/variable.h"

namespace kvr {
namespace {

/// No code can be entered while the device is locked as an overfill protection or by its hardware.
bool acceptsAccessCode(Call& call) {
    return call.isNot(Item::parOperationCode, accessCode::whg) &&
           call.isNot(Item::parOperationCode, accessCode::hardLock);
}

bool maySetUnitToBus(Call& call) {
    return call.is(Item::parOperationMode, operationMode::standard) && hasCustomerAccess(call);
}

void confirmUnitToBus(Variable& v, MethodItem action) {
    static constexpr char caption[] = "Set unit to bus|de|Setze Einheit";
    v.label(caption)
        .help(caption)
        .classes(ddVarClassLocal)
        .enumerated(1, {{1, "confirm|de|Bestätigen"}})
        .writableIf(maySetUnitToBus)
        .postEdit({action});
}

}  // namespace

void calculate_IsOnline(Variable& v) {
    v.emptyLabel()
        .classes(ddVarClassLocal)
        .enumerated(1, {{connection::offline, "Offline"}, {connection::online, "Online"}})
        .defaultValue(connection::offline);
}

void calculate_PrintActivate(Variable& v) {
    v.label("PrintActivate").classes(ddVarClassLocal).readWrite().integer(1).defaultValue(0);
}

/// The distance unit before a change.
void calculate_preDistanceUnit(Variable& v) {
    v.label(" ").classes(ddVarClassLocal).readWrite().unsignedInteger(2).defaultValue(unit::metre);
}

/// The access code as the user enters it, before it is copied into `parOperationCode`.
void calculate_preOperationCode(Variable& v) {
    v.label(text::unlockParameter)
        .classes(ddVarClassLocal)
        .writableIf(acceptsAccessCode)
        .unsignedInteger(2, Ranged)
        .formats("5.1u")
        .minimum(0)
        .maximum(accessCode::service)
        .defaultValue(accessCode::customer)
        .initialValue(accessCode::customer)
        .postEdit({Item::preOperationCodeModified});
}

void calculate_phys_pa_set_unit_to_bus_offline(Variable& v) {
    confirmUnitToBus(v, Item::set_unit_to_bus_offline_post_edit);
}

void calculate_phys_pa_set_unit_to_bus_online(Variable& v) {
    confirmUnitToBus(v, Item::set_unit_to_bus_online_post_edit);
}

}  // namespace kvr
