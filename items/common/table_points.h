#pragma once

#include "calculator/catalogue.h"

// The points of the linearisation table. The items of point n lie at fixed distances from those of point 0.
namespace kvr {

inline constexpr int tablePointCount = 32;

constexpr Item itemAfter(Item first, int distance) { return static_cast<Item>(static_cast<int>(first) + distance); }

/// The level of point n.
constexpr Item xPoint(int n) { return itemAfter(Item::LEInputLevelManual_1_0, n); }
/// The volume of point n.
constexpr Item yPoint(int n) { return itemAfter(Item::LE_InputVolume_1_0, n); }

constexpr CommandItem readPointCommand(int n) {
    return CommandItem::of(itemAfter(Item::read_LEInputLevelManual_1_0, 2 * n));
}

constexpr CommandItem writePointCommand(int n) {
    return CommandItem::of(itemAfter(Item::write_LEInputLevelManual_1_0, 2 * n));
}

static_assert(xPoint(tablePointCount - 1) == Item::LEInputLevelManual_1_31);
static_assert(yPoint(tablePointCount - 1) == Item::LE_InputVolume_1_31);
static_assert(readPointCommand(tablePointCount - 1) == Item::read_LEInputLevelManual_1_31);
static_assert(writePointCommand(tablePointCount - 1) == Item::write_LEInputLevelManual_1_31);

}  // namespace kvr
