#pragma once

#include <array>
#include <memory>

#include "calculator/catalogue.h"
#include "host/attribute_calculation.h"

namespace kvr {

class Call;

/// Fills in the attributes of `call.item()`. The object is of that item's kind.
using AttributeRoutine = void (*)(Call& call, CDDObject& object);

/// Registers the items with the host and leads each of its requests to the item's routine.
///
/// A request that can't be served (no object, a foreign ID, no host, items not built) leaves the object untouched.
/// Exceptions of the host and the library pass through, except in a method.
class CAttributeCalculation final : public IAttributeCalculation {
public:
    ~CAttributeCalculation() override;

    void init(ICalculationHost* newHost) override;
    bool isReady() override;
    void detach() override;
    void buildItems() override;

    CDDObject* calculateAttributes01(CalculationContext* context, CDDObject* object) override;
    CDDObject* calculateAttributes02(CalculationContext* context, CDDObject* object) override;
    CDDObject* calculateAttributes03(CalculationContext* context, CDDObject* object) override;
    CDDObject* calculateAttributes04(CalculationContext* context, CDDObject* object) override;
    CDDObject* calculateAttributes05(CalculationContext* context, CDDObject* object) override;
    CDDObject* calculateAttributes06(CalculationContext* context, CDDObject* object) override;
    CDDObject* calculateAttributes07(CalculationContext* context, CDDObject* object) override;
    CDDObject* calculateAttributes08(CalculationContext* context, CDDObject* object) override;
    CDDObject* calculateAttributes09(CalculationContext* context, CDDObject* object) override;
    CDDObject* calculateAttributes10(CalculationContext* context, CDDObject* object) override;
    CDDObject* calculateAttributes11(CalculationContext* context, CDDObject* object) override;
    CDDObject* calculateAttributes12(CalculationContext* context, CDDObject* object) override;
    CDDObject* calculateAttributes13(CalculationContext* context, CDDObject* object) override;
    CDDObject* calculateAttributes14(CalculationContext* context, CDDObject* object) override;
    CDDObject* calculateAttributes15(CalculationContext* context, CDDObject* object) override;
    CDDObject* calculateAttributes16(CalculationContext* context, CDDObject* object) override;
    CDDObject* calculateAttributes17(CalculationContext* context, CDDObject* object) override;
    CDDObject* calculateAttributes18(CalculationContext* context, CDDObject* object) override;

    // In items/validity.
    bool calculateVariableValidity(CalculationContext* context, CDDObject* variable) override;
    bool calculateMethodValidity(CalculationContext* context, CDDObject* method) override;
    bool calculateMenuValidity(CalculationContext* context, CDDObject* menu) override;

    // In items/methods.
    int executeMethod(CalculationContext* context, CDDObject* method, std::int32_t executionData,
                      bool ignoreAbort) override;

    /// The host's item registry, fetched afresh; null if there is none.
    IItemRegistry* itemRegistry() const;
    CDDDefinition& definition(Item item) const { return *definitions[idOf(item)]; }
    /// Hands the message to the host's error reporter, if there is one.
    void reportError(const CStrPP& message) const;

private:
    /// Whether routines have the host and the definitions that they rely on.
    bool canRunRoutines() const;
    CDDObject* calculateAttributes(CalculationContext* context, CDDObject* object);
    bool calculateValidity(CalculationContext* context, const CDDObject* object, enumDDObjectKind kind,
                           const char* complaint);
    void registerItem(const CatalogueEntry& entry);
    /// Called last by `init`, and empty on purpose: the place for what must be done once there are a host and the
    /// routines. This device needs nothing there.
    void onInit() {}

    // In items/routine_table.cpp.
    void fillRoutineTable();

    // In items/xref.
    void registerTransactionVariables();
    void registerVariableSets();

    ICalculationHost* host = nullptr;
    std::array<AttributeRoutine, itemTableSize> routines{};
    std::array<std::unique_ptr<CDDDefinition>, itemTableSize> definitions;
};

}  // namespace kvr
