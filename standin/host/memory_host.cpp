#include "standin/host/memory_host.h"

#include <algorithm>

#include "library/block.h"
#include "library/collection.h"
#include "library/command.h"
#include "library/variable.h"

namespace standin {
namespace {

std::vector<long> idsOf(const CDDDefinitionSet& set) {
    std::vector<long> ids;
    for (const CDDDefinition& definition : set.getEntries()) {
        ids.push_back(definition.getID());
    }
    return ids;
}

CDDCommonVariant defaultOf(const CDDObject& variable) {
    const CDDType::Attributes& type = static_cast<const CDDVariable&>(variable).getAttributes().type->getAttributes();
    if (type.defaultValue) {
        return *type.defaultValue;
    }
    switch (type.type) {
    case ddTypeString:
        return "";
    case ddTypeFloat:
        return 0.0;
    default:
        return 0;
    }
}

}  // namespace

MemoryHost::MemoryHost(const LoadedModule& module) : moduleCalculator(module.createCalculator()) {
    moduleCalculator->init(this);
    moduleCalculator->buildItems();
    takeDefaults();
}

MemoryHost::~MemoryHost() { moduleCalculator->detach(); }

std::vector<long> MemoryHost::itemIds() const {
    std::vector<long> ids;
    for (const StoredItem& item : items) {
        if (item.object) {
            ids.push_back(item.object->getcDefinition()->getID());
        }
    }
    return ids;
}

bool MemoryHost::hasItem(long id) const { return id >= 0 && id < std::ssize(items) && stored(id).object; }

std::optional<long> MemoryHost::findItem(std::string_view name) const {
    const auto found = idsByName.find(name);
    return found != idsByName.end() ? std::optional(found->second) : std::nullopt;
}

const CDDObject& MemoryHost::registered(long id) const { return *stored(id).object; }

std::unique_ptr<CDDObject> MemoryHost::calculate(long id, CalculationContext& context) {
    std::unique_ptr<CDDObject> object = registered(id).clone();
    moduleCalculator->calculateAttributes01(&context, object.get());
    return object;
}

std::unique_ptr<CDDObject> MemoryHost::calculate(long id) {
    CalculationContext context;
    return calculate(id, context);
}

std::optional<bool> MemoryHost::validity(long id, CalculationContext& context) {
    CDDObject* object = stored(id).object.get();
    switch (object->getKind()) {
    case ddKindVariable:
        return moduleCalculator->calculateVariableValidity(&context, object);
    case ddKindMenu:
        return moduleCalculator->calculateMenuValidity(&context, object);
    case ddKindMethod:
        return moduleCalculator->calculateMethodValidity(&context, object);
    default:
        return std::nullopt;
    }
}

int MemoryHost::execute(long method, CalculationContext& context, bool ignoreAbort) {
    return moduleCalculator->executeMethod(&context, stored(method).object.get(), 0, ignoreAbort);
}

const CDDCommonVariant& MemoryHost::value(long variable) const { return stored(variable).value; }

void MemoryHost::setValue(long variable, const CDDCommonVariant& value) {
    stored(variable).value = value;
    stored(variable).isSet = true;
}

void MemoryHost::takeDefaults() {
    // Some defaults follow the distance unit, whose own default is only known after the first pass.
    constexpr int passes = 2;
    for (int pass = 0; pass < passes; ++pass) {
        for (const long id : itemIds()) {
            if (registered(id).getKind() == ddKindVariable && !stored(id).isSet) {
                stored(id).value = defaultOf(*calculate(id));
            }
        }
    }
}

IMethodContext* MemoryHost::createMethodContext(CalculationContext* context) {
    return new MemoryMethodContext(*this, context->scenario, context->operations);
}

void MemoryHost::registerObject(CDDObject* object) {
    const CDDDefinition& definition = *object->getcDefinition();
    const long id = definition.getID();
    items.resize(std::max(items.size(), static_cast<std::size_t>(id) + 1));
    stored(id).object = object->clone();
    idsByName[definition.getName().ptr()] = id;
    received.objects.push_back(id);
}

MemoryHost::Transaction& MemoryHost::transactionOf(const CDDTransactionRef& reference) {
    const long command = reference.getAttributes().command.getID();
    if (received.transactions.empty() || received.transactions.back().command != command) {
        received.transactions.push_back({command, {}, {}});
    }
    return received.transactions.back();
}

void MemoryHost::putRequestVariables(CDDTransactionRef* transaction, CDDDefinitionSet* variables) {
    transactionOf(*transaction).request = idsOf(*variables);
}

void MemoryHost::putReplyVariables(CDDTransactionRef* transaction, CDDDefinitionSet* variables) {
    transactionOf(*transaction).reply = idsOf(*variables);
}

void MemoryHost::putVariableSet(CDDDefinition* variable, CDDDefinitionSet*) {
    received.variableSets.push_back(variable->getID());
}

// These three calculate in a context of their own: what that reads is not the asking routine's doing.

CDDBlock* MemoryHost::getBlock(CalculationContext* context, CDDDefinition* block) {
    return block->getKind() == ddKindBlock ? static_cast<CDDBlock*>(getObject(context, block)) : nullptr;
}

CDDObject* MemoryHost::getObject(CalculationContext*, CDDDefinition* item) {
    return calculate(item->getID()).release();
}

CDDObject* MemoryHost::getMember(CalculationContext*, CDDObject* collection, CStrPP memberName) {
    const auto* owner = dynamic_cast<const CDDCollection*>(collection);
    const CDDMemberSet* members = owner != nullptr ? owner->getMemberSet() : nullptr;
    const CDDMember* member = members != nullptr ? members->getItem(memberName) : nullptr;
    return member != nullptr ? calculate(member->getcDefinition()->getID()).release() : nullptr;
}

CDDCommonVariant* MemoryHost::getCurrentValue(CalculationContext* context, CDDDefinition* variable) {
    context->reads.push_back(variable->getID());
    return new CDDCommonVariant(value(variable->getID()));
}

}  // namespace standin
