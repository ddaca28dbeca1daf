#include "calculator/resets.h"

namespace kvr {
namespace {

constexpr enumDDVariableClassType classCodes[] = {
    ddVarClass2,  ddVarClassOutput, ddVarClassContained, ddVarClassDynamic, ddVarClass10,
    ddVarClass11, ddVarClass16,     ddVarClass13,        ddVarClass18,      ddVarClassLocal,
};

}  // namespace

void clearClassInfo(CDDVariableClass* classInfo) {
    for (const enumDDVariableClassType code : classCodes) {
        classInfo->putClassInfo(code, false);
    }
}

void clearMethodClassInfo(CDDMethodClass* classInfo) {
    for (const enumDDVariableClassType code : classCodes) {
        classInfo->putClassInfo(static_cast<enumDDMethodClass>(code), false);
    }
}

void clearHandling(CDDVariable* variable) {
    variable->putHandling(ddHandlingWrite, false);
    variable->putHandling(ddHandlingRead, false);
}

}  // namespace kvr
