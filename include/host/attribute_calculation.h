#pragma once

#include <cstdint>

#include "host/calculation_host.h"

/// The module's calculator. The host calls `init`, then `buildItems`, then whatever it needs, and `detach` last.
/// It finds the operations by their place in the virtual table, so their order must not change.
class IAttributeCalculation {
public:
    virtual ~IAttributeCalculation() = default;

    virtual void init(ICalculationHost* host) = 0;
    virtual bool isReady() = 0;
    virtual void detach() = 0;
    /// Makes every item known to the host's item registry.
    virtual void buildItems() = 0;

    // Any `calculateAttributesNN` fills in an item of any kind and returns the object it was given.
    virtual CDDObject* calculateAttributes01(CalculationContext* context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes02(CalculationContext* context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes03(CalculationContext* context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes04(CalculationContext* context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes05(CalculationContext* context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes06(CalculationContext* context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes07(CalculationContext* context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes08(CalculationContext* context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes09(CalculationContext* context, CDDObject* object) = 0;
    virtual bool calculateMenuValidity(CalculationContext* context, CDDObject* menu) = 0;
    virtual CDDObject* calculateAttributes10(CalculationContext* context, CDDObject* object) = 0;
    virtual bool calculateMethodValidity(CalculationContext* context, CDDObject* method) = 0;
    virtual int executeMethod(CalculationContext* context, CDDObject* method, std::int32_t executionData,
                              bool ignoreAbort) = 0;
    virtual CDDObject* calculateAttributes11(CalculationContext* context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes12(CalculationContext* context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes13(CalculationContext* context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes14(CalculationContext* context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes15(CalculationContext* context, CDDObject* object) = 0;
    virtual bool calculateVariableValidity(CalculationContext* context, CDDObject* variable) = 0;
    virtual CDDObject* calculateAttributes16(CalculationContext* context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes17(CalculationContext* context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes18(CalculationContext* context, CDDObject* object) = 0;
};
