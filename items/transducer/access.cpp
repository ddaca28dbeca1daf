// The access code, and what the user is shown of the rights that it grants.

#include "items/common/access_codes.h"
#include "items/common/codes.h"
#include "items/common/texts.h"
#include "items/common/variable.h"

namespace kvr {
namespace {

/// The overfill protection after the German WHG seals the access code.
bool isUnsealed(Call& call) { return call.isNot(Item::parOperationMode, operationMode::whg); }

}  // namespace

void calculate_parOperationCode(Variable& v) {
    v.label(text::unlockParameter)
        .classes(ddVarClassContained)
        .writableIf(isUnsealed)
        .unsignedInteger(2, Ranged)
        .formats("5.1u")
        .minimum(0)
        .maximum(accessCode::hardLock)
        .defaultValue(accessCode::customer)
        .initialValue(accessCode::customer)
        .postRead({Item::updateParShowAccess})
        .postEdit({Item::updateParShowAccess})
        .postWrite({Item::updateParShowAccess});
}

void calculate_parOperationCode_BACKUP(Variable& v) {
    v.emptyLabel().classes(ddVarClassLocal).writableIf(isUnsealed).unsignedInteger(2);
}

void calculate_parOperationCode_DIAGNOSTIC(Variable& v) {
    v.emptyLabel().classes(ddVarClass10).writableIf(isUnsealed).unsignedInteger(2);
}

void calculate_parShowAccess(Variable& v) {
    static constexpr Enumerator rights[] = {
        {accessRights::locked, "Locked|de|Verriegelt|fr|Verrouillé"},
        {accessRights::serviceView, "Service (View only)|de|Service (nur Ansicht)|fr|Service (Consultation)"},
        {accessRights::service, "Service|de|Service|fr|Service"},
        {accessRights::customer, "Customer|de|Kunde|fr|Client"},
        {accessRights::whg, "WHG|de|WHG|fr|WHG"},
        {accessRights::debug, "Debug unlock|de|Debug unlock|fr|Debug unlock"},
        {accessRights::hardLock, "Hard lock|de|Hard lock|fr|Hard lock"},
    };
    v.label("Access rights|de|Zugriff|fr|Droits d'accès")
        .classes(ddVarClassLocal)
        .readOnly()
        .enumerated(1)
        .defaultValue(accessRights::customer)
        .initialValue(accessRights::customer)
        .enumerators(rights);
}

void calculate_parWriteLocking(Variable& v) {
    static constexpr Enumerator states[] = {
        {writeLocking::on, "On|de|Ein|fr|On"},
        {writeLocking::off, "Off|de|Aus|fr|Off"},
    };
    v.label(text::writeLocking)
        .help(text::writeLockingHelp)
        .classes(ddVarClassLocal)
        .enumerated(1)
        .defaultValue(writeLocking::on)
        .enumerators(states);
}

}  // namespace kvr
