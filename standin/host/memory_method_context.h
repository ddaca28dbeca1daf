#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "host/method_context.h"
#include "library/definition.h"
#include "library/value_collection.h"

namespace standin {

class MemoryHost;

/// How the device and the user answer a method.
struct MethodScenario {
    /// Without it the user cancels.
    std::optional<double> input;
    /// Every other command succeeds and changes no value.
    std::optional<long> failingCommand;
};

struct MethodOperation {
    enum Kind { put, read, write, save };

    Kind kind;
    long item = 0;             ///< the variable or the command
    CDDCommonVariant value{};  ///< of a put
};

/// Plays a scenario to a method and notes what the method does. Values reach the host when they are saved.
/// A name that is no item of the right kind throws, and so does reading an integer from a value that is none.
class MemoryMethodContext final : public IMethodContext {
public:
    MemoryMethodContext(MemoryHost& owner, const MethodScenario& answers, std::vector<MethodOperation>& log)
        : host(owner), scenario(answers), operations(log) {}

    long getIntValue(const CStrPP& variable) override { return integerOf(variable); }
    long getLongValue(const CStrPP& variable) override { return integerOf(variable); }
    float getFloatValue(const CStrPP& variable) override;
    void putIntValue(const CStrPP& variable, long value) override { put(variable, CDDCommonVariant(value)); }
    void putFloatValue(const CStrPP& variable, float value) override { put(variable, CDDCommonVariant(value)); }
    void saveValues() override;

    void readCommand(const CStrPP& command) override { send(MethodOperation::read, command); }
    void writeCommand(const CStrPP& command) override { send(MethodOperation::write, command); }

    void setLocalVariables(CVBCollection* variables) override { locals.reset(variables); }
    void requestInput(const CStrPP& prompt, const CStrPP& localVariable) override;

    bool isAborted() override { return aborted; }
    int getResult() override { return outcome; }
    void putResult(int result) override { outcome = result; }

private:
    long idOf(const CStrPP& name, enumDDObjectKind kind) const;
    double numberOf(const CStrPP& variable) const;
    long integerOf(const CStrPP& variable) const;
    void put(const CStrPP& variable, const CDDCommonVariant& value);
    void send(MethodOperation::Kind direction, const CStrPP& command);

    MemoryHost& host;
    MethodScenario scenario;
    std::vector<MethodOperation>& operations;
    std::map<long, CDDCommonVariant> unsaved;
    std::unique_ptr<CVBCollection> locals;
    bool aborted = false;
    int outcome = 0;
};

}  // namespace standin
