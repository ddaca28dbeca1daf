#pragma once

#include <algorithm>

// The values of enumerated variables that other items depend on.
namespace kvr {

/// PROFIBUS PA unit codes.
namespace unit {
inline constexpr int metre = 1010;
inline constexpr int millimetre = 1013;
inline constexpr int foot = 1018;
inline constexpr int inch = 1019;
inline constexpr int percent = 1342;
/// The user names the unit in `func1_AI_out_unit_text`.
inline constexpr int textual = 1995;

/// Whether a distance unit is feet or inches. Any other code counts as metric.
constexpr bool isImperial(const auto& code) { return code == foot || code == inch; }
}  // namespace unit

/// The modes of a block.
namespace blockMode {
inline constexpr int remoteCascade = 2;
inline constexpr int automatic = 8;
inline constexpr int man = 16;
inline constexpr int localOverride = 32;
inline constexpr int outOfService = 128;
}  // namespace blockMode

/// `func1_AI_FSafeType`
namespace failSafeType {
inline constexpr int defaultValue = 0;
}  // namespace failSafeType

/// `IsOnline`
namespace connection {
inline constexpr int offline = 0;
inline constexpr int online = 1;

constexpr bool isOnline(const auto& state) { return state == online; }
}  // namespace connection

/// `parShowAccess`
namespace accessRights {
inline constexpr int locked = 0;
inline constexpr int serviceView = 2;
inline constexpr int service = 3;
inline constexpr int customer = 4;
inline constexpr int whg = 5;
inline constexpr int debug = 6;
inline constexpr int hardLock = 7;
}  // namespace accessRights

/// `parWriteLocking`
namespace writeLocking {
inline constexpr int on = 0;
inline constexpr int off = 1;
}  // namespace writeLocking

/// `parOperationMode`: the overfill protection.
namespace operationMode {
inline constexpr int standard = 0;
inline constexpr int whg = 1;
}  // namespace operationMode

/// `parTankShape`
namespace tankShape {
inline constexpr int bypass = 2;
inline constexpr int stillingWell = 3;
}  // namespace tankShape

/// `parProcessCondition`
namespace processCondition {
inline constexpr int calmSurface = 1;
inline constexpr int fastChange = 4;
inline constexpr int unfiltered = 5;
}  // namespace processCondition

/// `parReactionLostEcho`
namespace lostEchoReaction {
inline constexpr int ramp = 2;
}  // namespace lostEchoReaction

/// `parFormatDisplay_ft`
namespace lengthFormat {
inline constexpr int decimal = 0;
}  // namespace lengthFormat

/// `parLevelUllageMode`
namespace levelUllage {
inline constexpr int levelInCustomerUnit = 0;
inline constexpr int levelInDistanceUnit = 1;
inline constexpr int ullageInCustomerUnit = 2;
inline constexpr int ullageInDistanceUnit = 3;
/// The modes that the linearisation applies to.
inline constexpr int inCustomerUnit[] = {levelInCustomerUnit, ullageInCustomerUnit};

constexpr bool isInCustomerUnit(const auto& mode) {
    return std::ranges::any_of(inCustomerUnit, [&](int code) { return mode == code; });
}
}  // namespace levelUllage

/// `parLinearisation`
namespace linearisation {
inline constexpr int linear = 0;
inline constexpr int tableOn = 1;
inline constexpr int horizontalCylinder = 20;
inline constexpr int manual = 240;
inline constexpr int semiAutomatic = 241;
inline constexpr int clearTable = 242;
}  // namespace linearisation

/// `StatusCallback_StdLin`: how far a transfer of the linearisation table has come.
namespace tableStatus {
inline constexpr int idle = 0;
inline constexpr int entryReadTable = 7;
inline constexpr int exitReadTable = 8;
inline constexpr int entryWriteTable = 9;
inline constexpr int exitWriteTable = 10;
inline constexpr int entryPreUpload = 11;
inline constexpr int exitPreUpload = 12;
inline constexpr int entryPostUpload = 13;
inline constexpr int exitPostUpload = 14;
inline constexpr int entryPreDownload = 15;
inline constexpr int exitPreDownload = 16;
inline constexpr int entryPostDownload = 17;
inline constexpr int exitPostDownload = 18;
inline constexpr int preActivate = 19;
inline constexpr int postActivate = 20;
inline constexpr int invalid = 21;
}  // namespace tableStatus

/// `parCheckDistance`
namespace checkDistance {
inline constexpr int ok = 0;
inline constexpr int tooSmall = 1;
inline constexpr int manual = 240;
}  // namespace checkDistance

/// `parSimulation`
namespace simulation {
inline constexpr int level = 1;
inline constexpr int volume = 2;
}  // namespace simulation

/// `parPASelectMainValue`
namespace mainValue {
inline constexpr int displayValue = 1;
}  // namespace mainValue

/// `parSoftwareVersion`
namespace softwareVersion {
inline constexpr int v0101 = 1;
inline constexpr int v0102 = 2;
}  // namespace softwareVersion

}  // namespace kvr
