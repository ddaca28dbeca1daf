// The frame that every method runs in.

#include <memory>

#include "items/methods/routines.h"

namespace kvr {
namespace {

int runMethod(Call& call, ICalculationHost& host, bool ignoreAbort) {
    const std::unique_ptr<IMethodContext> context(host.createMethodContext(call.context()));
    if (!context) {
        return methodResult::failed;
    }
    MethodRun run(call, *context, ignoreAbort);
    try {
        bodyOf(call.item())(run);
    } catch (const MethodRun::Aborted&) {
        context->putResult(methodResult::aborted);
    }
    return context->getResult();
}

}  // namespace

int CAttributeCalculation::executeMethod(CalculationContext* context, CDDObject* method, std::int32_t /*executionData*/,
                                         bool ignoreAbort) {
    try {
        if (method == nullptr || method->getcDefinition()->getID() < 0) {
            return methodResult::failed;
        }
        const std::optional<Item> item = findItem(method->getcDefinition()->getID(), ddKindMethod);
        if (!item) {
            reportError("illegal method ID (execute)");
            return methodResult::failed;
        }
        if (!canRunRoutines()) {
            return methodResult::failed;
        }
        Call call(*this, context, *item);
        return runMethod(call, *host, ignoreAbort);
    } catch (...) {
        // The host doesn't expect an exception from a method, not even one of its own.
        return methodResult::failed;
    }
}

}  // namespace kvr
