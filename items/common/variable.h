#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>

#include "calculator/call.h"
#include "library/variable.h"

namespace kvr {

/// One choice of an enumeration. In a bit enumeration the value is the bit's mask.
struct Enumerator {
    std::int32_t value;
    const char* description;
    const char* help = "";
};

/// Works out a bound or a default from current values. Without a result the attribute stays unset.
template <class Rule>
concept ValueRule = (std::is_invocable_r_v<std::optional<CDDCommonVariant>, const Rule&, Call&>);

/// Works out a unit or a format from current values. Null leaves the text as it is.
using TextRule = const char* (*)(Call& call);

/// Whether a minimum or a maximum follows the type.
enum Range { Unranged, Ranged };

/// The steps in which every variable is described. Each step makes its library calls at once, so the order of the
/// steps is the order of the calls and of the reads. A value keeps the kind it is written in: 0 is not 0.0.
class Variable {
public:
    Variable(Call& call, CDDVariable& variable) : request(call), object(variable) {}

    Call& call() const { return request; }

    Variable& label(const char* text);
    Variable& emptyLabel();
    Variable& help(const char* text);
    Variable& unit(const char* text);
    Variable& unit(TextRule rule);

    Variable& classes(enumDDVariableClassType code);
    Variable& classes(enumDDVariableClassType first, enumDDVariableClassType second);

    // Without one of these three steps, the library's own handling stays.
    Variable& readOnly();
    Variable& readWrite();
    Variable& writableIf(Condition condition);

    // The types; sizes are in bytes. One of them comes before any step further down.
    Variable& floatingPoint(Range range = Unranged);
    Variable& integer(int size, Range range = Unranged);
    Variable& unsignedInteger(int size, Range range = Unranged);
    Variable& string(int size);
    Variable& timeStamp();
    /// An enumeration with all its choices. Its index is the largest of their values.
    Variable& enumerated(int size, List<Enumerator> choices);
    /// An enumeration whose `enumerators` follow. Where a default comes between, the index is 0.
    Variable& enumerated(int size, std::int32_t index = 0);
    Variable& bitEnumerated(int size, List<Enumerator> bits);
    Variable& bitEnumerated(int size, std::int32_t index = 0);

    /// Both formats. Unlike the type's own, they have no leading '%'.
    Variable& formats(const char* format);
    Variable& displayFormat(const char* format);
    Variable& displayFormat(TextRule rule);
    Variable& editFormat(const char* format);

    Variable& minimum(const CDDCommonVariant& value);
    Variable& maximum(const CDDCommonVariant& value);
    Variable& defaultValue(const CDDCommonVariant& value);
    Variable& initialValue(const CDDCommonVariant& value);
    Variable& minimum(const ValueRule auto& rule) { return apply(&Variable::minimum, rule(request)); }
    Variable& maximum(const ValueRule auto& rule) { return apply(&Variable::maximum, rule(request)); }
    Variable& defaultValue(const ValueRule auto& rule) { return apply(&Variable::defaultValue, rule(request)); }

    // Each of these adds to what is there.
    Variable& enumerators(List<Enumerator> choices);
    Variable& enumeratorsIf(Condition condition, List<Enumerator> choices);
    Variable& bitEnumerators(List<Enumerator> bits);
    Variable& dedicatedValues(List<Enumerator> values);

    Variable& postEdit(List<MethodItem> methods);
    Variable& postRead(List<MethodItem> methods);
    Variable& postWrite(List<MethodItem> methods);

private:
    using ValueStep = Variable& (Variable::*)(const CDDCommonVariant&);

    Variable& apply(ValueStep step, const std::optional<CDDCommonVariant>& value);
    Variable& newType(enumDDVariableType code);
    Variable& newType(enumDDVariableType code, int size);
    Variable& numeric(const char* format, Range range);
    CDDType& type() { return *object.getTypeInfo(); }

    Call& request;
    CDDVariable& object;
};

// One routine for each variable of the catalogue. The module does not link while one is missing.
#define KVR_VARIABLE(id, name, ...) void calculate_##name(Variable& v);
#define KVR_TABLE_POINT(...)
#include "calculator/catalogue.inc"

}  // namespace kvr
