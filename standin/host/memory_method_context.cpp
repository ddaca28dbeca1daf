#include "standin/host/memory_method_context.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "standin/host/memory_host.h"

namespace standin {

float MemoryMethodContext::getFloatValue(const CStrPP& variable) { return static_cast<float>(numberOf(variable)); }

void MemoryMethodContext::saveValues() {
    operations.push_back({MethodOperation::save});
    for (const auto& [variable, value] : unsaved) {
        host.setValue(variable, value);
    }
    unsaved.clear();
}

void MemoryMethodContext::requestInput(const CStrPP&, const CStrPP& localVariable) {
    CDDCommonVariant* answer = locals ? locals->getItem(localVariable) : nullptr;
    if (answer == nullptr) {
        throw std::invalid_argument(std::string("no local variable ") + localVariable.ptr());
    }
    if (scenario.input) {
        *answer = *scenario.input;
    } else {
        aborted = true;
    }
}

long MemoryMethodContext::idOf(const CStrPP& name, enumDDObjectKind kind) const {
    const std::optional<long> id = host.findItem(name.ptr());
    if (!id || host.registered(*id).getKind() != kind) {
        throw std::invalid_argument(std::string("no such item ") + name.ptr());
    }
    return *id;
}

double MemoryMethodContext::numberOf(const CStrPP& variable) const {
    const long id = idOf(variable, ddKindVariable);
    const auto found = unsaved.find(id);
    return (found != unsaved.end() ? found->second : host.value(id)).getDouble();
}

long MemoryMethodContext::integerOf(const CStrPP& variable) const {
    // Rounding would turn a value that is no code into one. The limits are those of a long on Windows.
    const double number = numberOf(variable);
    if (number != std::trunc(number) || number < INT32_MIN || number > INT32_MAX) {
        throw std::range_error(std::string("no integer in ") + variable.ptr());
    }
    return static_cast<long>(number);
}

void MemoryMethodContext::put(const CStrPP& variable, const CDDCommonVariant& value) {
    const long id = idOf(variable, ddKindVariable);
    operations.push_back({MethodOperation::put, id, value});
    unsaved[id] = value;
}

void MemoryMethodContext::send(MethodOperation::Kind direction, const CStrPP& command) {
    const long id = idOf(command, ddKindCommand);
    operations.push_back({direction, id});
    if (id == scenario.failingCommand) {
        aborted = true;
        outcome = -1;
    }
}

}  // namespace standin
