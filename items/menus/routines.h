#pragma once

#include "calculator/call.h"
#include "library/menu.h"

namespace kvr {

void calculateMenu(Call& call, CDDMenu& menu);

}  // namespace kvr
