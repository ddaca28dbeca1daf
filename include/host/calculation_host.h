#pragma once

#include "library/definition.h"
#include "library/text.h"

class CDDBlock;
class CDDCommonVariant;
class CDDObject;
class CDDTransactionRef;
class IMethodContext;

/// The host's own state of one request. The module only hands it back.
struct CalculationContext;

/// Where the host keeps the items and their values. It copies what it keeps of an argument; what a `get` returns is a
/// new object that belongs to the caller, or null.
class IItemRegistry {
public:
    virtual ~IItemRegistry() = default;

    virtual void registerObject(CDDObject* object) = 0;
    virtual void putRequestVariables(CDDTransactionRef* transaction, CDDDefinitionSet* variables) = 0;
    virtual void putReplyVariables(CDDTransactionRef* transaction, CDDDefinitionSet* variables) = 0;
    virtual void putVariableSet(CDDDefinition* variable, CDDDefinitionSet* set) = 0;

    virtual CDDBlock* getBlock(CalculationContext* context, CDDDefinition* block) = 0;
    virtual CDDObject* getObject(CalculationContext* context, CDDDefinition* item) = 0;
    virtual CDDObject* getMember(CalculationContext* context, CDDObject* collection, CStrPP memberName) = 0;
    virtual CDDCommonVariant* getCurrentValue(CalculationContext* context, CDDDefinition* variable) = 0;
};

class IErrorReporter {
public:
    virtual ~IErrorReporter() = default;

    virtual void reportError(const CStrPP& message) = 0;
};

/// The configuration frame, as the module sees it.
class ICalculationHost {
public:
    virtual ~ICalculationHost() = default;

    /// A new context for one run of a method; it belongs to the caller.
    virtual IMethodContext* createMethodContext(CalculationContext* context) = 0;
    /// Stays the host's, like the error reporter.
    virtual IItemRegistry* getItemRegistry() = 0;
    virtual IErrorReporter* getErrorReporter() = 0;
};
