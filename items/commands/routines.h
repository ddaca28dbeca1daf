#pragma once

#include "calculator/call.h"
#include "library/command.h"

namespace kvr {

void calculateCommand(Call& call, CDDCommand& command);

}  // namespace kvr
