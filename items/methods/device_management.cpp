// The device as a whole: going online, reading it out, its damping, and the resets.

#include <cmath>
#include <cstdint>

#include "items/common/codes.h"
#include "items/methods/bodies.h"

namespace kvr {
namespace {

/// What the PA profile defines for `phys_factory_reset`.
namespace resetCode {
constexpr int factorySettings = 1;
constexpr int warmStart = 2506;
constexpr int busAddress = 2712;
}  // namespace resetCode

void reset(MethodRun& run, long code) {
    run.putInt(Item::phys_factory_reset, code).write(Item::write_phys_factory_reset).save();
}

/// `phys_factory_reset` is a signed integer of two bytes. Cut down to that, a number could be another reset's code.
bool fitsResetCode(double number) { return number >= INT16_MIN && number <= INT16_MAX && number == std::trunc(number); }

/// In seconds.
constexpr float dampingFor(long condition) {
    switch (condition) {
    case processCondition::calmSurface:
        return 10.0F;
    case processCondition::fastChange:
    case processCondition::unfiltered:
        return 0.0F;
    default:
        return 3.0F;
    }
}

}  // namespace

void run_setIsOnline(MethodRun& run) { run.putInt(Item::IsOnline, connection::online).save(); }

void run_PostReadPhys_software_rev(MethodRun& run) {
    run.putInt(Item::parSoftwareVersion, softwareVersion::v0102).save();
}

void run_downloadVariablesPreReadActions(MethodRun& run) {
    // The lengths that follow come in the device's unit, so the next change of unit has to convert from that one.
    run.read(Item::read_phys_software_rev)
        .read(Item::read_parOperationCode)
        .read(Item::read_parDistanceUnitPA)
        .copy(Item::parDistanceUnit, Item::preDistanceUnit)
        .save();
}

void run_synchronizeParProcessConditionToParOutputDamping(MethodRun& run) {
    run.putFloat(Item::parOutputDamping, dampingFor(run.intValue(Item::parProcessCondition))).save();
}

void run_method_phys_factory_reset_params(MethodRun& run) { reset(run, resetCode::factorySettings); }
void run_method_phys_factory_reset_warm(MethodRun& run) { reset(run, resetCode::warmStart); }
void run_method_phys_factory_reset_address(MethodRun& run) { reset(run, resetCode::busAddress); }

void run_method_phys_factory_reset_device_specific(MethodRun& run) {
    const std::optional<double> code = run.askForNumber("Reset code (a whole number from -32768 to 32767)");
    if (code && fitsResetCode(*code)) {
        reset(run, static_cast<long>(*code));
    } else {
        run.fail();
    }
}

}  // namespace kvr
