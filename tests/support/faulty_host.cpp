#include "tests/support/faulty_host.h"

#include <memory>
#include <utility>

#include "library/command.h"

namespace kvr::test {

/// Its operations can only throw: none of them has a way to find nothing.
class FaultyHost::MethodContext final : public IMethodContext {
public:
    MethodContext(FaultyHost& owner, CalculationContext* context)
        : host(owner), sound(owner.sound.createMethodContext(context)) {}

    void putIntValue(const CStrPP& variable, long value) override { step().putIntValue(variable, value); }
    void putFloatValue(const CStrPP& variable, float value) override { step().putFloatValue(variable, value); }
    void saveValues() override { step().saveValues(); }
    void readCommand(const CStrPP& command) override { step().readCommand(command); }
    void writeCommand(const CStrPP& command) override { step().writeCommand(command); }

    long getIntValue(const CStrPP& variable) override { return support().getIntValue(variable); }
    long getLongValue(const CStrPP& variable) override { return support().getLongValue(variable); }
    float getFloatValue(const CStrPP& variable) override { return support().getFloatValue(variable); }
    void requestInput(const CStrPP& prompt, const CStrPP& local) override { support().requestInput(prompt, local); }
    bool isAborted() override { return support().isAborted(); }
    int getResult() override { return support().getResult(); }
    void putResult(int result) override { support().putResult(result); }

    void setLocalVariables(CVBCollection* variables) override {
        sound->setLocalVariables(variables);  // first, because a host takes them over even if it throws
        support();
    }

private:
    IMethodContext& step() { return after(hostCall::methodStep); }
    IMethodContext& support() { return after(hostCall::methodSupport); }

    IMethodContext& after(unsigned kind) {
        host.answers(kind);
        return *sound;
    }

    FaultyHost& host;
    std::unique_ptr<IMethodContext> sound;
};

bool FaultyHost::callOffFault() { return std::exchange(coming, {}).callsToGo > 0; }

IMethodContext* FaultyHost::createMethodContext(CalculationContext* context) {
    return answers(hostCall::contextCreation) ? new MethodContext(*this, context) : nullptr;
}

IItemRegistry* FaultyHost::getItemRegistry() {
    ++registryFetches;
    return answers(hostCall::registryFetch) ? this : nullptr;
}

IErrorReporter* FaultyHost::getErrorReporter() { return answers(hostCall::reporterFetch) ? this : nullptr; }

CDDBlock* FaultyHost::getBlock(CalculationContext* context, CDDDefinition* block) {
    return finds(block->getName()) ? sound.getBlock(context, block) : nullptr;
}

CDDObject* FaultyHost::getObject(CalculationContext* context, CDDDefinition* item) {
    return finds(item->getName()) ? sound.getObject(context, item) : nullptr;
}

CDDObject* FaultyHost::getMember(CalculationContext* context, CDDObject* collection, CStrPP name) {
    return finds(name) ? sound.getMember(context, collection, name) : nullptr;
}

CDDCommonVariant* FaultyHost::getCurrentValue(CalculationContext* context, CDDDefinition* variable) {
    return answers(hostCall::currentValue) ? sound.getCurrentValue(context, variable) : nullptr;
}

void FaultyHost::reportError(const CStrPP& message) {
    if (answers(hostCall::errorReport)) {
        sound.reportError(message);
    }
}

bool FaultyHost::answers(unsigned kind) {
    if ((coming.kinds & kind) != 0 && coming.callsToGo > 0 && --coming.callsToGo == 0) {
        return coming.fault == throws ? throw HostFailure() : false;
    }
    return (unanswered & kind) == 0;
}

bool FaultyHost::finds(const CStrPP& name) {
    lookUps.emplace_back(name.ptr());
    return answers(hostCall::lookUp);
}

void FaultyHost::handedOver(const char* set, const CDDTransactionRef& transaction) {
    const CDDTransactionRef::Attributes& attributes = transaction.getAttributes();
    transactionSets.push_back(std::string(set) + " " + attributes.command.getName().ptr() + " " +
                              std::to_string(attributes.number));
    answers(hostCall::registration);
}

}  // namespace kvr::test
