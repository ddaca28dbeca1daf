#include "calculator/calculator.h"

#include "calculator/call.h"

namespace kvr {

CAttributeCalculation::~CAttributeCalculation() {
    // In ascending ID; the array itself would go the other way.
    for (std::unique_ptr<CDDDefinition>& identity : definitions) {
        identity.reset();
    }
}

void CAttributeCalculation::init(ICalculationHost* newHost) {
    host = newHost;
    fillRoutineTable();
    onInit();
}

bool CAttributeCalculation::isReady() { return true; }

void CAttributeCalculation::detach() { host = nullptr; }

IItemRegistry* CAttributeCalculation::itemRegistry() const {
    return host != nullptr ? host->getItemRegistry() : nullptr;
}

void CAttributeCalculation::reportError(const CStrPP& message) const {
    // The host expects a line and a column before each message. There is no source text for them to point into.
    const CStrPP located = ":   0,  0 : " + message;
    if (IErrorReporter* reporter = host != nullptr ? host->getErrorReporter() : nullptr) {
        reporter->reportError(located);
    }
}

CDDObject* CAttributeCalculation::calculateAttributes(CalculationContext* context, CDDObject* object) {
    if (object == nullptr || !canRunRoutines()) {
        return object;
    }
    const std::optional<Item> item = findItem(object->getcDefinition()->getID(), object->getKind());
    if (item && routines[idOf(*item)] != nullptr) {
        Call call(*this, context, *item);
        routines[idOf(*item)](call, *object);
        object->putAttributesAvailable(true);
    }
    return object;
}

#define KVR_FORWARD(operation)                                                                    \
    CDDObject* CAttributeCalculation::operation(CalculationContext* context, CDDObject* object) { \
        return calculateAttributes(context, object);                                              \
    }
KVR_FORWARD(calculateAttributes01)
KVR_FORWARD(calculateAttributes02)
KVR_FORWARD(calculateAttributes03)
KVR_FORWARD(calculateAttributes04)
KVR_FORWARD(calculateAttributes05)
KVR_FORWARD(calculateAttributes06)
KVR_FORWARD(calculateAttributes07)
KVR_FORWARD(calculateAttributes08)
KVR_FORWARD(calculateAttributes09)
KVR_FORWARD(calculateAttributes10)
KVR_FORWARD(calculateAttributes11)
KVR_FORWARD(calculateAttributes12)
KVR_FORWARD(calculateAttributes13)
KVR_FORWARD(calculateAttributes14)
KVR_FORWARD(calculateAttributes15)
KVR_FORWARD(calculateAttributes16)
KVR_FORWARD(calculateAttributes17)
KVR_FORWARD(calculateAttributes18)
#undef KVR_FORWARD

}  // namespace kvr
