#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/attribute_calculation.h"
#include "library/object.h"
#include "library/variant.h"
#include "standin/host/loaded_module.h"
#include "standin/host/memory_method_context.h"

/// This host uses the context to note what the module asks during one request.
struct CalculationContext {
    /// The IDs of the variables whose current values were asked for.
    std::vector<long> reads;
    /// For a method: how it is answered, and what it did.
    standin::MethodScenario scenario;
    std::vector<standin::MethodOperation> operations;
};

namespace standin {

/// A host without a device: it keeps the module's items and their current values in memory. Items go by their IDs.
class MemoryHost final : public ICalculationHost, public IItemRegistry, public IErrorReporter {
public:
    struct Transaction {
        long command;
        std::vector<long> request;
        std::vector<long> reply;
    };

    /// What `buildItems` handed over, in its order.
    struct Registration {
        std::vector<long> objects;
        std::vector<Transaction> transactions;
        std::vector<long> variableSets;
    };

    /// Creates a calculator, has it build the items, and takes the defaults.
    explicit MemoryHost(const LoadedModule& module);
    ~MemoryHost() override;

    IAttributeCalculation& calculator() { return *moduleCalculator; }
    const Registration& registration() const { return received; }
    /// The messages given to the error reporter.
    const std::vector<CStrPP>& errors() const { return reported; }

    /// All IDs, ascending.
    std::vector<long> itemIds() const;
    bool hasItem(long id) const;
    std::optional<long> findItem(std::string_view name) const;
    /// The item as it was registered, without its attributes.
    const CDDObject& registered(long id) const;

    /// A new object of the item with the attributes that the module gives it now.
    std::unique_ptr<CDDObject> calculate(long id, CalculationContext& context);
    std::unique_ptr<CDDObject> calculate(long id);
    /// Nothing for an item that is no variable, menu or method.
    std::optional<bool> validity(long id, CalculationContext& context);
    /// Runs the method in the context's scenario and gives its result.
    int execute(long method, CalculationContext& context, bool ignoreAbort);

    const CDDCommonVariant& value(long variable) const;
    /// From now on the variable has this value, not its default.
    void setValue(long variable, const CDDCommonVariant& value);
    /// Gives each variable that was never set its default, else 0 or the empty text.
    void takeDefaults();

    IMethodContext* createMethodContext(CalculationContext* context) override;
    IItemRegistry* getItemRegistry() override { return this; }
    IErrorReporter* getErrorReporter() override { return this; }

    void registerObject(CDDObject* object) override;
    void putRequestVariables(CDDTransactionRef* transaction, CDDDefinitionSet* variables) override;
    void putReplyVariables(CDDTransactionRef* transaction, CDDDefinitionSet* variables) override;
    void putVariableSet(CDDDefinition* variable, CDDDefinitionSet* set) override;
    CDDBlock* getBlock(CalculationContext* context, CDDDefinition* block) override;
    CDDObject* getObject(CalculationContext* context, CDDDefinition* item) override;
    CDDObject* getMember(CalculationContext* context, CDDObject* collection, CStrPP memberName) override;
    CDDCommonVariant* getCurrentValue(CalculationContext* context, CDDDefinition* variable) override;

    void reportError(const CStrPP& message) override { reported.push_back(message); }

private:
    struct StoredItem {
        std::unique_ptr<CDDObject> object;
        CDDCommonVariant value;
        bool isSet = false;
    };

    const StoredItem& stored(long id) const { return items.at(static_cast<std::size_t>(id)); }
    StoredItem& stored(long id) { return items.at(static_cast<std::size_t>(id)); }
    Transaction& transactionOf(const CDDTransactionRef& reference);

    std::vector<StoredItem> items;  // by ID
    std::map<std::string, long, std::less<>> idsByName;
    Registration received;
    std::vector<CStrPP> reported;
    std::unique_ptr<IAttributeCalculation> moduleCalculator;
};

}  // namespace standin
