// What follows when the access code changes.

#include "items/common/access_codes.h"
#include "items/common/codes.h"
#include "items/methods/bodies.h"

namespace kvr {
namespace {

struct Grant {
    int rights;
    int locking;
};

constexpr Grant grantOf(long code) {
    switch (code) {
    case accessCode::customer:
        return {accessRights::customer, writeLocking::off};
    case accessCode::service:
        return {accessRights::service, writeLocking::off};
    case accessCode::debug:
        return {accessRights::debug, writeLocking::off};
    case accessCode::serviceView:
        return {accessRights::serviceView, writeLocking::on};
    case accessCode::whg:
        return {accessRights::whg, writeLocking::on};
    case accessCode::hardLock:
        return {accessRights::hardLock, writeLocking::off};
    default:
        return {accessRights::locked, writeLocking::on};
    }
}

}  // namespace

void run_preOperationCodeModified(MethodRun& run) { run.copy(Item::preOperationCode, Item::parOperationCode).save(); }

void run_updateParShowAccess(MethodRun& run) {
    const Grant grant = grantOf(run.longValue(Item::parOperationCode));
    run.putInt(Item::parShowAccess, grant.rights).putInt(Item::parWriteLocking, grant.locking).save();
}

}  // namespace kvr
