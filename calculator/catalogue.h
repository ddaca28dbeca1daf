#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>

#include "library/variable.h"

namespace kvr {

/// Every item by its name. The value is the item's ID.
enum class Item : std::uint16_t {
#define KVR_ITEM(id, name, kind) name = (id),
#include "calculator/catalogue.inc"
};

/// What the host learns of an item when it is registered.
struct CatalogueEntry {
    const char* name;
    Item item;
    enumDDObjectKind kind;
    enumDDVariableType type = ddTypeFloat;  ///< variables only
    std::uint32_t classMask = 0;            ///< variables only: bit n stands for class code n
};

constexpr std::uint32_t classMaskOf(auto... codes) { return ((1U << codes) | ...); }

inline constexpr CatalogueEntry catalogue[] = {
#define KVR_ITEM(id, name, kind) {#name, Item::name, kind},
#define KVR_VARIABLE(id, name, type, ...) {#name, Item::name, ddKindVariable, type, classMaskOf(__VA_ARGS__)},
#include "calculator/catalogue.inc"
};

/// The size of a table indexed by item ID. Entry 0 belongs to no item.
inline constexpr std::size_t itemTableSize = std::size(catalogue) + 1;

constexpr std::size_t idOf(Item item) { return static_cast<std::size_t>(item); }

constexpr const CatalogueEntry& entryOf(Item item) { return catalogue[idOf(item) - 1]; }

constexpr enumDDObjectKind kindOf(Item item) { return entryOf(item).kind; }

/// The item that has this ID, if there is one and it is of this kind.
constexpr std::optional<Item> findItem(long id, enumDDObjectKind kind) {
    if (id < 1 || static_cast<std::size_t>(id) >= itemTableSize || catalogue[id - 1].kind != kind) {
        return std::nullopt;
    }
    return catalogue[id - 1].item;
}

/// An item that is known to be of one kind. Naming one of another kind does not compile.
template <enumDDObjectKind kind>
class ItemOfKind {
public:
    consteval ItemOfKind(Item named) : item(checked(named)) {}

    /// For an item that is worked out. Where that happens at run time, so does the check.
    static constexpr ItemOfKind of(Item computed) {
        ItemOfKind result;
        result.item = checked(computed);
        return result;
    }

    constexpr operator Item() const { return item; }

private:
    constexpr ItemOfKind() = default;

    static constexpr Item checked(Item candidate) {
        if (kindOf(candidate) != kind) {
            throw "the item is of another kind";
        }
        return candidate;
    }

    Item item{};
};

using VariableItem = ItemOfKind<ddKindVariable>;
using CommandItem = ItemOfKind<ddKindCommand>;
using MethodItem = ItemOfKind<ddKindMethod>;
using CollectionItem = ItemOfKind<ddKindCollection>;

/// For a check of the build that looks for an item: true if it found none. Otherwise the build fails here, and the
/// compiler names the item ("with Item culprit = kvr::Item::parDisplayDamping") before the check's own message.
template <Item culprit>
constexpr bool isNoItem() {
    static_assert(culprit == Item{}, "this item fails the check that follows");
    return culprit == Item{};
}

/// The first entry of the catalogue whose ID is not its place.
constexpr Item firstOutOfPlace() {
    for (std::size_t place = 1; const CatalogueEntry& entry : catalogue) {
        if (idOf(entry.item) != place++) {
            return entry.item;
        }
    }
    return Item{};
}

static_assert(isNoItem<firstOutOfPlace()>(), "IDs ascend from 1 without a gap");

}  // namespace kvr
