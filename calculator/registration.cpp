// Making every item known to the host.

#include <algorithm>
#include <array>

#include "calculator/calculator.h"
#include "library/block.h"
#include "library/collection.h"
#include "library/command.h"
#include "library/menu.h"
#include "library/method.h"
#include "library/relation.h"
#include "library/variable.h"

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

std::unique_ptr<CDDObject> makeVariable(const CatalogueEntry& entry, const CDDDefinition& definition) {
    auto variable = std::make_unique<CDDVariable>(definition);
    variable->setTypeInfo(std::make_unique<CDDType>(entry.type).release());
    for (int code = 0; code <= ddVarClass18; ++code) {
        variable->getClass()->putClassInfo(enumDDVariableClassType{code}, (entry.classMask & classMaskOf(code)) != 0);
    }
    return variable;
}

std::unique_ptr<CDDObject> makeObject(const CatalogueEntry& entry, const CDDDefinition& definition) {
    switch (entry.kind) {
    case ddKindBlock:
        return std::make_unique<CDDBlock>(definition, ddBlockKind0);
    case ddKindItemArray:
        return std::make_unique<CDDItemArray>(definition);
    case ddKindCommand:
        return std::make_unique<CDDCommand>(definition);
    case ddKindMenu:
        return std::make_unique<CDDMenu>(definition);
    case ddKindMethod:
        return std::make_unique<CDDMethod>(definition);
    case ddKindCollection:
        return std::make_unique<CDDCollection>(definition);
    case ddKindRefresh:
        return std::make_unique<CDDRefresh>(definition);
    case ddKindUnit:
        return std::make_unique<CDDUnit>(definition);
    default:
        return makeVariable(entry, definition);
    }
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
