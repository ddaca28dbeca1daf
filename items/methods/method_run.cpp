#include "items/methods/method_run.h"

#include <memory>

#include "library/value_collection.h"

namespace kvr {

long MethodRun::intValue(VariableItem variable) { return methodContext.getIntValue(nameOf(variable)); }
long MethodRun::longValue(VariableItem variable) { return methodContext.getLongValue(nameOf(variable)); }
float MethodRun::floatValue(VariableItem variable) { return methodContext.getFloatValue(nameOf(variable)); }

MethodRun& MethodRun::putInt(VariableItem variable, long value) {
    methodContext.putIntValue(nameOf(variable), value);
    return *this;
}

MethodRun& MethodRun::putFloat(VariableItem variable, float value) {
    methodContext.putFloatValue(nameOf(variable), value);
    return *this;
}

MethodRun& MethodRun::copy(VariableItem from, VariableItem to) { return putInt(to, longValue(from)); }

void MethodRun::save() { methodContext.saveValues(); }

MethodRun& MethodRun::read(CommandItem command) {
    methodContext.readCommand(nameOf(command));
    return endIfAborted();
}

MethodRun& MethodRun::write(CommandItem command) {
    methodContext.writeCommand(nameOf(command));
    return endIfAborted();
}

std::optional<double> MethodRun::askForNumber(const char* prompt) {
    const CStrPP name = "answer";
    auto locals = std::make_unique<CVBCollection>();
    // Empty, so that no number comes back unless the user entered one.
    locals->Add(name, CDDCommonVariant());
    CVBCollection& answers = *locals;
    methodContext.setLocalVariables(locals.release());

    methodContext.requestInput(prompt, name);
    endIfAborted();
    return methodContext.isAborted() ? std::nullopt : std::optional(answers.getItem(name)->getDouble());
}

void MethodRun::fail() { methodContext.putResult(methodResult::failed); }

bool MethodRun::hasFailed() { return methodContext.getResult() < 0; }

MethodRun& MethodRun::endIfAborted() {
    if (!ignoresAbort && methodContext.isAborted()) {
        throw Aborted();
    }
    return *this;
}

}  // namespace kvr
