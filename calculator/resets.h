#pragma once

#include "library/method.h"
#include "library/variable.h"

// The host may hand in an object that was calculated before, so routines clear a group of flags before they set any.
namespace kvr {

void clearClassInfo(CDDVariableClass* classInfo);
void clearMethodClassInfo(CDDMethodClass* classInfo);
void clearHandling(CDDVariable* variable);

}  // namespace kvr
