#include "calculator/call.h"

#include <algorithm>

namespace kvr {

const CDDCommonVariant* Call::currentValue(VariableItem variable) {
    static_assert(useHostValues != 0, "there is no other source of values");
    IItemRegistry* registry = owner.itemRegistry();
    if (registry == nullptr) {
        return nullptr;
    }
    const CDDCommonVariant* value = keep(registry->getCurrentValue(hostContext, &definition(variable)));
    return value != nullptr && !value->isEmpty() ? value : nullptr;
}

bool Call::is(VariableItem variable, int constant) {
    const CDDCommonVariant* value = currentValue(variable);
    return value != nullptr && *value == constant;
}

bool Call::isNot(VariableItem variable, int constant) {
    const CDDCommonVariant* value = currentValue(variable);
    return value != nullptr && *value != constant;
}

bool Call::isAbove(VariableItem variable, int constant) {
    const CDDCommonVariant* value = currentValue(variable);
    return value != nullptr && *value > constant;
}

bool Call::isBelow(VariableItem variable, int constant) {
    const CDDCommonVariant* value = currentValue(variable);
    return value != nullptr && *value < constant;
}

bool Call::isOneOf(VariableItem variable, List<int> constants) {
    return std::ranges::any_of(constants, [&](int constant) { return is(variable, constant); });
}

std::unique_ptr<CDDDefinitionList> Call::actionList(List<MethodItem> methods) const {
    auto list = std::make_unique<CDDDefinitionList>();
    for (const Item method : methods) {
        list->Add(definition(method), ddAppend, ddAppend);
    }
    return list;
}

}  // namespace kvr
