#pragma once

#include "calculator/call.h"
#include "library/block.h"
#include "library/collection.h"
#include "library/relation.h"

namespace kvr {

void calculateCollection(Call& call, CDDCollection& collection);
void calculateRefresh(Call& call, CDDRefresh& refresh);
void calculateUnit(Call& call, CDDUnit& unit);
void calculateBlock(Call& call, CDDBlock& block);

}  // namespace kvr
