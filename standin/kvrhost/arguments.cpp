#include "standin/kvrhost/arguments.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>

#include "library/variable.h"
#include "standin/kvrhost/encoding.h"
#include "standin/kvrhost/reports.h"

namespace standin {
namespace {

template <class Number>
std::optional<Number> parseWhole(std::string_view word) {
    Number number{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

CDDCommonVariant parseValue(const std::string& word, enumDDVariableType type) {
    if (type == ddTypeString) {
        const std::optional<CStrPP> text = fromUtf8(word);
        if (!text) {
            throw UsageError("'" + word + "' has a character outside Windows-1252");
        }
        return text->ptr();
    }
    const double number = parseNumber(word);
    if (type != ddTypeFloat && number == std::trunc(number) && number >= INT_MIN && number <= INT_MAX) {
        return static_cast<int>(number);
    }
    return number;
}

}  // namespace

long resolveItem(const MemoryHost& host, const std::string& word) {
    if (const std::optional<long> id = host.findItem(word)) {
        return *id;
    }
    if (const std::optional<long> id = parseWhole<long>(word); id && host.hasItem(*id)) {
        return *id;
    }
    throw UsageError("unknown item '" + word + "'");
}

long resolveItem(const MemoryHost& host, const std::string& word, enumDDObjectKind kind) {
    const long id = resolveItem(host, word);
    if (host.registered(id).getKind() != kind) {
        throw UsageError("'" + word + "' is not a " + kindName(kind));
    }
    return id;
}

double parseNumber(const std::string& word) {
    const std::optional<double> number = parseWhole<double>(word);
    if (!number || !std::isfinite(*number)) {
        throw UsageError("'" + word + "' is not a number");
    }
    return *number;
}

void applySetting(MemoryHost& host, const std::string& setting) {
    const std::size_t separator = setting.find('=');
    if (separator == std::string::npos) {
        throw UsageError("'" + setting + "' is not NAME=VALUE");
    }
    const std::string name = setting.substr(0, separator);
    const long id = resolveItem(host, name, ddKindVariable);
    const CDDType& type = *static_cast<const CDDVariable&>(host.registered(id)).getAttributes().type;
    try {
        host.setValue(id, parseValue(setting.substr(separator + 1), type.getAttributes().type));
    } catch (const UsageError& error) {
        throw UsageError(name + ": " + error.what());
    }
}

}  // namespace standin
