#pragma once

#include "items/methods/method_run.h"
#include "library/method.h"

namespace kvr {

void calculateMethod(Call& call, CDDMethod& method);

MethodBody bodyOf(Item method);

}  // namespace kvr
