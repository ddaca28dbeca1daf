#pragma once

#include <optional>

#include "calculator/call.h"
#include "host/method_context.h"

namespace kvr {

namespace methodResult {
inline constexpr int failed = -1;
inline constexpr int aborted = -2;
}  // namespace methodResult

/// One run of a method: the statements that its body is made of. Each is carried out at once, on the host's context.
class MethodRun {
public:
    /// Unwinds the body when the context reports an abort, unless the host wants aborts ignored.
    struct Aborted {};

    MethodRun(Call& call, IMethodContext& context, bool ignoreAbort)
        : request(call), methodContext(context), ignoresAbort(ignoreAbort) {}

    Call& call() const { return request; }

    long intValue(VariableItem variable);
    long longValue(VariableItem variable);
    float floatValue(VariableItem variable);

    MethodRun& putInt(VariableItem variable, long value);
    MethodRun& putFloat(VariableItem variable, float value);
    MethodRun& copy(VariableItem from, VariableItem to);
    /// The last statement of a body that has put values.
    void save();

    // These three can be aborted.
    MethodRun& read(CommandItem command);
    MethodRun& write(CommandItem command);
    /// What the user entered, unchecked. Nothing if the user cancelled and aborts are ignored.
    std::optional<double> askForNumber(const char* prompt);

    /// Makes the run a failure. The body goes on.
    void fail();
    /// Also true after a failed command whose abort was ignored.
    bool hasFailed();

private:
    CStrPP nameOf(Item item) const { return request.definition(item).getName(); }
    MethodRun& endIfAborted();

    Call& request;
    IMethodContext& methodContext;
    bool ignoresAbort;
};

using MethodBody = void (*)(MethodRun& run);

}  // namespace kvr
