#pragma once

#include <cstdint>
#include <memory>

#include "calculator/calculator.h"
#include "calculator/list.h"
#include "calculator/owned_object_list.h"
#include "library/variant.h"

namespace kvr {

/// The module keeps no values of its own: whatever a routine needs to know, it asks the host.
inline constexpr std::int32_t useHostValues = 1;

/// One request of the host about one item: a routine's way to the host, the definitions and current values.
class Call {
public:
    Call(CAttributeCalculation& calculator, CalculationContext* context, Item item)
        : owner(calculator), hostContext(context), subject(item) {}

    CAttributeCalculation& calculator() const { return owner; }
    CalculationContext* context() const { return hostContext; }
    /// The item that the host asked about.
    Item item() const { return subject; }
    CDDDefinition& definition(Item item) const { return owner.definition(item); }

    /// Deletes the object when the call ends.
    template <class Object>
    Object* keep(Object* object) {
        return owned.push(object);
    }

    /// Asks the host, every time. The value lives until the call ends; null if the host has none.
    const CDDCommonVariant* currentValue(VariableItem variable);

    // Each comparison reads the variable afresh. None holds if the host has no value.
    bool is(VariableItem variable, int constant);
    bool isNot(VariableItem variable, int constant);
    bool isAbove(VariableItem variable, int constant);
    bool isBelow(VariableItem variable, int constant);
    /// Compares in the order given, up to the first match.
    bool isOneOf(VariableItem variable, List<int> constants);

    /// A new action list of these methods.
    std::unique_ptr<CDDDefinitionList> actionList(List<MethodItem> methods) const;

private:
    CAttributeCalculation& owner;
    CalculationContext* hostContext;
    Item subject;
    COwnedObjectList owned;
};

/// A question about current values. It decides write access, validity or a menu entry.
using Condition = bool (*)(Call& call);

}  // namespace kvr
