#pragma once

#include <algorithm>
#include <array>

#include "calculator/catalogue.h"

namespace kvr {

/// Leads from an item to its row without a search. A row names its item in the member `item`.
template <class Row>
class RowIndex {
public:
    /// Takes constant arrays of rows. Does not compile if an item has two rows.
    consteval explicit RowIndex(const auto&... tables) { (add(tables), ...); }

    /// Null if the item has no row.
    constexpr const Row* find(Item item) const { return rows[idOf(item)]; }
    constexpr const Row& operator[](Item item) const { return *find(item); }

    /// Whether the items that have a row are exactly those of this kind.
    constexpr bool covers(enumDDObjectKind kind) const {
        return std::ranges::all_of(
            catalogue, [&](const CatalogueEntry& entry) { return (entry.kind == kind) == hasRow[idOf(entry.item)]; });
    }

private:
    consteval void add(const auto& table) {
        for (const Row& row : table) {
            if (hasRow[idOf(row.item)]) {
                throw "the item has two rows";
            }
            hasRow[idOf(row.item)] = true;
            rows[idOf(row.item)] = &row;
        }
    }

    std::array<const Row*, itemTableSize> rows{};
    // With its sanitizers on, GCC can't compare a pointer with null at compile time.
    std::array<bool, itemTableSize> hasRow{};
};

}  // namespace kvr
