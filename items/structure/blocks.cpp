// The device's three blocks. Most commands are addressed relative to one of them.

#include "calculator/row_index.h"
#include "items/structure/routines.h"

namespace kvr {
namespace {

struct BlockRow {
    Item item;
    enumDDBlockType type;
    int number;  ///< among the blocks of its type
};

constexpr BlockRow rows[] = {
    {Item::physical_block, ddBlockTypePhysical, 1},
    {Item::transducer_block_1, ddBlockTypeTransducer, 1},
    {Item::function_block_1, ddBlockTypeFunction, 1},
};

constexpr RowIndex<BlockRow> blocks(rows);
static_assert(isNoItem<blocks.firstAmiss(ddKindBlock)>(), "every block has exactly one row");

}  // namespace

void calculateBlock(Call& call, CDDBlock& block) {
    const BlockRow& row = blocks[call.item()];
    block.putType(row.type);
    block.putNumber(row.number);
    block.putBlockKind(ddBlockKind0);
}

}  // namespace kvr
