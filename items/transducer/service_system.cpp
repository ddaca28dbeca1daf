// The service pages "System 1" and "Debug": the plausibility function, versions, and access to the device's internals.

#include "items/common/access_codes.h"
#include "items/common/conditions.h"
#include "items/common/rules.h"
#include "items/common/variable.h"
#include "items/transducer/choices.h"
#include "items/transducer/service.h"

namespace kvr {
namespace {

bool hasDebugAccess(Call& call) { return call.is(Item::parOperationCode, accessCode::debug); }

Variable& plausibilityLength(Variable& v, const char* label) {
    return lengthSetting(v, label, millimetresOrInches).minimum(0.0).maximum(fiveMetres);
}

void reportedNumber(Variable& v, const char* label, int size) {
    v.label(label).classes(ddVarClassDynamic).readOnly().unsignedInteger(size);
}

void debugIndex(Variable& v, const char* label, const char* editFormat) {
    v.label(label)
        .classes(ddVarClassDynamic)
        .writableIf(hasDebugAccess)
        .unsignedInteger(1, Ranged)
        .displayFormat("3.1u")
        .editFormat(editFormat)
        .minimum(0)
        .maximum(255)
        .defaultValue(0);
}

}  // namespace

void calculate_parPlausibilityFunction(Variable& v) {
    v.label("Plausib.Function")
        .classes(ddVarClassContained)
        .writableIf(hasServiceAccess)
        .enumerated(1)
        .defaultValue(0)
        .enumerators(offOrOn);
}

void calculate_parMaxDeltaPlausibilityFunction(Variable& v) {
    plausibilityLength(v, "PF maximum delta").defaultValue(500.0);
}

void calculate_parUpperAreaPlausibilityFunction(Variable& v) {
    plausibilityLength(v, "PF upper area").defaultValue(350.0);
}

void calculate_parCalculatedCycleTime(Variable& v) {
    v.label("calc. cycle time").classes(ddVarClassDynamic).readOnly().unit("ms").unsignedInteger(2);
}

void calculate_parDisplayVersion(Variable& v) {
    v.label("display version").classes(ddVarClassDynamic).readOnly().string(32);
}

void calculate_parSwVersion(Variable& v) { reportedNumber(v, "sw. vers. appl.", 2); }

void calculate_parParamVersion(Variable& v) { reportedNumber(v, "para. vers. appl", 2); }

void calculate_parDaaIndex1(Variable& v) { debugIndex(v, "Debug index 1", "3.1u"); }

/// The comma in the edit format is kept, since stored data may rely on it.
void calculate_parDaaIndex2(Variable& v) { debugIndex(v, "Debug index 2", "3,1u"); }

void calculate_parDaaRdWrValue(Variable& v) {
    v.label("Debug value")
        .classes(ddVarClassDynamic)
        .writableIf(hasDebugAccess)
        .floatingPoint(Ranged)
        .formats("10.1f")
        .minimum(-10000000.0)
        .maximum(10000000.0)
        .defaultValue(0);
}

void calculate_parErrorStateOfAlgorithm(Variable& v) { reportedNumber(v, "err. state alg.", 4); }

void calculate_parStateOfAlgorithm(Variable& v) { reportedNumber(v, "state algorithm", 4); }

}  // namespace kvr
