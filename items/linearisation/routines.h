#pragma once

#include "items/common/variable.h"
#include "library/block.h"
#include "library/collection.h"
#include "library/relation.h"

namespace kvr {

// One routine for all 32 levels of the table, and one for all 32 volumes.
void calculateXPoint(Variable& v);
void calculateYPoint(Variable& v);

void calculateItemArray(Call& call, CDDItemArray& array);
void calculateCollection(Call& call, CDDCollection& collection);
void calculateRefresh(Call& call, CDDRefresh& refresh);
void calculateUnit(Call& call, CDDUnit& unit);
void calculateBlock(Call& call, CDDBlock& block);

}  // namespace kvr
