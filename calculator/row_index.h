#pragma once

#include <algorithm>
#include <array>

#include "calculator/catalogue.h"

namespace kvr {

/// Leads from an item to its row without a search. A row names its item in the member `item`.
template <class Row>
class RowIndex {
public:
    /// Takes constant arrays of rows. Of two rows of an item, the first counts; see `firstRepeated`.
    consteval explicit RowIndex(const auto&... tables) { (add(tables), ...); }

    /// Null if the item has no row.
    constexpr const Row* find(Item item) const { return rows[idOf(item)]; }
    constexpr const Row& operator[](Item item) const { return *find(item); }

    /// The first item that has a second row. No item if none has.
    constexpr Item firstRepeated() const { return repeated; }

    /// The first item that has two rows, or is of this kind and has none, or has one and is of another kind. No item
    /// if each item of this kind has exactly one row and no other item has any.
    constexpr Item firstAmiss(enumDDObjectKind kind) const {
        const auto* amiss = std::ranges::find_if(
            catalogue, [&](const CatalogueEntry& entry) { return (entry.kind == kind) != hasRow[idOf(entry.item)]; });
        return repeated != Item{} || amiss == std::end(catalogue) ? repeated : amiss->item;
    }

private:
    consteval void add(const auto& table) {
        for (const Row& row : table) {
            if (!hasRow[idOf(row.item)]) {
                hasRow[idOf(row.item)] = true;
                rows[idOf(row.item)] = &row;
            } else if (repeated == Item{}) {
                repeated = row.item;
            }
        }
    }

    std::array<const Row*, itemTableSize> rows{};
    // With its sanitizers on, GCC can't compare a pointer with null at compile time.
    std::array<bool, itemTableSize> hasRow{};
    Item repeated{};
};

}  // namespace kvr
