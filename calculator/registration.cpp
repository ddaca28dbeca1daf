// Making every item known to the host.

#include <algorithm>
#include <array>
#include <type_traits>

#include "calculator/calculator.h"
#include "calculator/object_class.h"

namespace kvr {
namespace {

/// The host receives the items kind by kind, each kind in ascending ID. Both kinds of relation count as one.
constexpr auto registrationOrder = [] {
    std::array<Item, std::size(catalogue)> order{};
    std::size_t count = 0;
    const auto append = [&](auto... kinds) {
        for (const CatalogueEntry& entry : catalogue) {
            if (((entry.kind == kinds) || ...)) {
                order[count++] = entry.item;
            }
        }
    };
    append(ddKindBlock);
    append(ddKindItemArray);
    append(ddKindVariable);
    append(ddKindCommand);
    append(ddKindMenu);
    append(ddKindMethod);
    append(ddKindCollection);
    append(ddKindRefresh, ddKindUnit);
    return order;
}();

static_assert(registrationOrder.back() != Item{}, "every item is of a kind that is registered");
static_assert(std::ranges::all_of(catalogue,
                                  [](const CatalogueEntry& entry) {
                                      return withObjectClass(entry.kind, [](auto) { return true; });
                                  }),
              "every item is of a kind that has a class");

std::unique_ptr<CDDObject> makeVariable(const CatalogueEntry& entry, const CDDDefinition& definition) {
    auto variable = std::make_unique<CDDVariable>(definition);
    variable->setTypeInfo(std::make_unique<CDDType>(entry.type).release());
    for (int code = 0; code <= ddVarClass18; ++code) {
        variable->getClass()->putClassInfo(enumDDVariableClassType{code}, (entry.classMask & classMaskOf(code)) != 0);
    }
    return variable;
}

std::unique_ptr<CDDObject> makeObject(const CatalogueEntry& entry, const CDDDefinition& definition) {
    return withObjectClass(entry.kind, [&]<class Object>(std::type_identity<Object>) -> std::unique_ptr<CDDObject> {
        if constexpr (std::is_same_v<Object, CDDVariable>) {
            return makeVariable(entry, definition);
        } else if constexpr (std::is_same_v<Object, CDDBlock>) {
            return std::make_unique<CDDBlock>(definition, ddBlockKind0);
        } else {
            return std::make_unique<Object>(definition);
        }
    });
}

}  // namespace

void CAttributeCalculation::buildItems() {
    if (host == nullptr) {
        return;
    }
    for (const Item item : registrationOrder) {
        registerItem(entryOf(item));
    }
    registerTransactionVariables();
    registerVariableSets();
}

void CAttributeCalculation::registerItem(const CatalogueEntry& entry) {
    std::unique_ptr<CDDDefinition>& identity = definitions[idOf(entry.item)];
    if (!identity) {
        identity = std::make_unique<CDDDefinition>(static_cast<long>(entry.item), entry.name, entry.kind);
    }
    const std::unique_ptr<CDDObject> object = makeObject(entry, *identity);
    if (IItemRegistry* registry = itemRegistry()) {
        registry->registerObject(object.get());
    }
}

bool CAttributeCalculation::canRunRoutines() const {
    // An exception may have cut `buildItems` short. With the last definition, all exist.
    return host != nullptr && definitions[idOf(registrationOrder.back())] != nullptr;
}

}  // namespace kvr
