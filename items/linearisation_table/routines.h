#pragma once

#include "items/common/variable.h"
#include "library/collection.h"

namespace kvr {

// One routine for all 32 levels of the table, and one for all 32 volumes.
void calculateXPoint(Variable& v);
void calculateYPoint(Variable& v);

void calculateItemArray(Call& call, CDDItemArray& array);

}  // namespace kvr
