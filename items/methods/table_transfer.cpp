// Moving the linearisation table between host and device. The host's linearisation component watches a status, a
// progress and a count of modifications. Its "upload" is a read from the device.

#include <cstdint>

#include "items/common/codes.h"
#include "items/common/table_points.h"
#include "items/methods/bodies.h"

namespace kvr {
namespace {

void showStatus(MethodRun& run, List<int> statuses) {
    for (const int status : statuses) {
        run.putInt(Item::StatusCallback_StdLin, status);
    }
}

void showProgress(MethodRun& run, int points) { run.putInt(Item::ProgressCallback_StdLin, points); }

/// Shows the opening statuses, takes the steps and shows the closing statuses. However the steps fail, the table ends
/// up invalid instead: by an abort, an exception, or a command whose abort was ignored.
void transfer(MethodRun& run, List<int> opening, MethodBody steps, List<int> closing) {
    try {
        showProgress(run, 0);
        showStatus(run, opening);
        steps(run);
        showStatus(run, run.hasFailed() ? List<int>{tableStatus::invalid} : closing);
        showProgress(run, 0);
        run.save();
    } catch (...) {
        invalidateTable(run);
        throw;
    }
}

void sendNothing(MethodRun&) {}

void sendPoints(MethodRun& run, MethodRun& (MethodRun::*send)(CommandItem), CommandItem (*commandOf)(int)) {
    for (int n = 0; n < tablePointCount; ++n) {
        showProgress(run, n);
        (run.*send)(commandOf(n));
    }
    showProgress(run, tablePointCount);
}

void readPoints(MethodRun& run) { sendPoints(run, &MethodRun::read, readPointCommand); }

void readUnitsAndPoints(MethodRun& run) {
    run.read(Item::read_parCustomerUnitPA).read(Item::read_parDistanceUnitPA);
    readPoints(run);
}

/// The linearisation is written as it was last entered or read. No method switches the table on for the user, and
/// none writes the linearisation after a failed command whose abort was ignored: the table may be incomplete. Nor is
/// an activation whose command failed reported as done: the component would use a table that isn't switched on.
void writeTable(MethodRun& run) {
    run.write(Item::write_parCustomerUnitPA);
    sendPoints(run, &MethodRun::write, writePointCommand);
    if (run.hasFailed()) {
        return;
    }
    showStatus(run, {tableStatus::preActivate});
    if (run.write(Item::write_parLinearisation).hasFailed()) {
        return;
    }
    showStatus(run, {tableStatus::postActivate});
}

void writeTableIfItApplies(MethodRun& run) {
    run.read(Item::read_parLevelUllageMode).read(Item::read_parLinearisation);
    if (!levelUllage::isInCustomerUnit(run.intValue(Item::parLevelUllageMode))) {
        run.fail();
        return;
    }
    run.write(Item::write_parLevelUllageMode);
    writeTable(run);
}

bool isOnline(MethodRun& run) { return connection::isOnline(run.intValue(Item::IsOnline)); }

void countModification(MethodRun& run) {
    // The counter is a signed integer of two bytes, and wraps.
    const auto count = static_cast<std::int16_t>(run.intValue(Item::parLocalTableModified));
    run.putInt(Item::parLocalTableModified, static_cast<std::int16_t>(count + 1)).save();
}

}  // namespace

void run_ReadTableFromDevice_StdLin(MethodRun& run) {
    using namespace tableStatus;
    transfer(run, {entryReadTable}, readUnitsAndPoints, {exitReadTable, idle});
}

void run_WriteTableToDevice_StdLin(MethodRun& run) {
    using namespace tableStatus;
    transfer(run, {entryWriteTable}, writeTableIfItApplies, {exitWriteTable, idle});
}

void run_actualize_lin2_readfromdevice_pre(MethodRun& run) {
    using namespace tableStatus;
    transfer(run, {idle, entryPreUpload}, sendNothing, {exitPreUpload, entryPostUpload});
}

void run_actualize_lin2_readfromdevice_post(MethodRun& run) {
    using namespace tableStatus;
    transfer(run, {}, readPoints, {exitPostUpload});
}

void run_actualize_lin2_writetodevice_pre(MethodRun& run) {
    using namespace tableStatus;
    transfer(run, {idle, entryPreDownload}, sendNothing, {exitPreDownload});
}

void run_actualize_lin2_writetodevice_post(MethodRun& run) {
    using namespace tableStatus;
    transfer(run, {entryPostDownload}, writeTable, {exitPostDownload});
}

void invalidateTable(MethodRun& run) {
    showStatus(run, {tableStatus::invalid});
    showProgress(run, 0);
    run.save();
}

void run_method_table_modified(MethodRun& run) {
    if (isOnline(run)) {
        countModification(run);
    }
}

void run_method_table_modified_lin(MethodRun& run) {
    if (isOnline(run) && run.intValue(Item::parLinearisation) == linearisation::clearTable) {
        countModification(run);
    }
}

}  // namespace kvr
