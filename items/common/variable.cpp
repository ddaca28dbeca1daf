#include "items/common/variable.h"

#include <algorithm>
#include <memory>

#include "calculator/resets.h"

namespace kvr {
namespace {

constexpr int firstRange = 0;
constexpr int noRange = -1;

std::int32_t largestValue(List<Enumerator> choices) { return std::ranges::max(choices, {}, &Enumerator::value).value; }

/// Bit 31 is the highest, although its mask is negative.
std::int32_t highestBit(List<Enumerator> bits) {
    const auto mask = [](const Enumerator& bit) { return static_cast<std::uint32_t>(bit.value); };
    return std::ranges::max(bits, {}, mask).value;
}

void describe(CDDDescribedEntry& entry, const Enumerator& choice) {
    entry.putDescription(choice.description);
    entry.putHelp(choice.help);
}

}  // namespace

Variable& Variable::label(const char* text) {
    emptyLabel();
    object.putLabel(text);
    return *this;
}

Variable& Variable::emptyLabel() {
    object.putLabel("");
    return *this;
}

Variable& Variable::help(const char* text) {
    object.putHelp("");
    object.putHelp(text);
    return *this;
}

Variable& Variable::unit(const char* text) {
    object.putConstantUnit("");
    object.putConstantUnit(text);
    return *this;
}

Variable& Variable::unit(TextRule rule) {
    object.putConstantUnit("");
    if (const char* text = rule(request)) {
        object.putConstantUnit(text);
    }
    return *this;
}

Variable& Variable::classes(enumDDVariableClassType code) {
    clearClassInfo(object.getClass());
    object.getClass()->putClassInfo(code, true);
    return *this;
}

Variable& Variable::classes(enumDDVariableClassType first, enumDDVariableClassType second) {
    classes(first);
    object.getClass()->putClassInfo(second, true);
    return *this;
}

Variable& Variable::readOnly() {
    clearHandling(&object);
    object.putHandling(ddHandlingRead, true);
    return *this;
}

Variable& Variable::readWrite() {
    readOnly();
    object.putHandling(ddHandlingWrite, true);
    return *this;
}

Variable& Variable::writableIf(Condition condition) {
    clearHandling(&object);
    if (condition(request)) {
        object.putHandling(ddHandlingWrite, true);
    }
    object.putHandling(ddHandlingRead, true);
    return *this;
}

Variable& Variable::floatingPoint(Range range) { return newType(ddTypeFloat).numeric("%G", range); }

Variable& Variable::integer(int size, Range range) { return newType(ddTypeInteger, size).numeric("%d", range); }

Variable& Variable::unsignedInteger(int size, Range range) {
    return newType(ddTypeUnsigned, size).numeric("%u", range);
}

Variable& Variable::string(int size) { return newType(ddTypeString, size); }

Variable& Variable::timeStamp() { return newType(ddTypeTimeStamp); }

Variable& Variable::enumerated(int size, List<Enumerator> choices) {
    return enumerated(size, largestValue(choices)).enumerators(choices);
}

Variable& Variable::enumerated(int size, std::int32_t index) {
    newType(ddTypeEnumerated, size).type().putMaxEnumIndex(index);
    return *this;
}

Variable& Variable::bitEnumerated(int size, List<Enumerator> bits) {
    return bitEnumerated(size, highestBit(bits)).bitEnumerators(bits);
}

Variable& Variable::bitEnumerated(int size, std::int32_t index) {
    newType(ddTypeBitEnumerated, size).type().putMaxBitEnumIndex(index);
    return *this;
}

Variable& Variable::formats(const char* format) { return displayFormat(format).editFormat(format); }

Variable& Variable::displayFormat(const char* format) {
    type().putDisplayFormat(format);
    return *this;
}

Variable& Variable::displayFormat(TextRule rule) {
    const char* format = rule(request);
    return format != nullptr ? displayFormat(format) : *this;
}

Variable& Variable::editFormat(const char* format) {
    type().putEditFormat(format);
    return *this;
}

Variable& Variable::minimum(const CDDCommonVariant& value) {
    type().putMinValues(firstRange, value);
    return *this;
}

Variable& Variable::maximum(const CDDCommonVariant& value) {
    type().putMaxValues(firstRange, value);
    return *this;
}

Variable& Variable::defaultValue(const CDDCommonVariant& value) {
    type().putDefaultValue(value);
    return *this;
}

Variable& Variable::initialValue(const CDDCommonVariant& value) {
    type().putInitialValue(value);
    return *this;
}

Variable& Variable::enumerators(List<Enumerator> choices) {
    for (const Enumerator& choice : choices) {
        CDDEnumerator enumerator;
        enumerator.putValue(choice.value);
        describe(enumerator, choice);
        type().getEnumeratorSet()->Add(enumerator);
    }
    return *this;
}

Variable& Variable::enumeratorsIf(Condition condition, List<Enumerator> choices) {
    return condition(request) ? enumerators(choices) : *this;
}

Variable& Variable::bitEnumerators(List<Enumerator> bits) {
    for (const Enumerator& bit : bits) {
        CDDBitEnumerator enumerator(bit.value);
        describe(enumerator, bit);
        enumerator.putMethod(*request.keep(std::make_unique<CDDDefinition>().release()));
        type().getBitEnumeratorSet()->Add(enumerator);
    }
    return *this;
}

Variable& Variable::dedicatedValues(List<Enumerator> values) {
    for (const Enumerator& value : values) {
        CDDDedicatedValue dedicated(value.value);
        describe(dedicated, value);
        type().getDedicatedValues()->Add(dedicated);
    }
    return *this;
}

Variable& Variable::postEdit(List<MethodItem> methods) {
    object.setPostEditActions(request.actionList(methods).release());
    return *this;
}

Variable& Variable::postRead(List<MethodItem> methods) {
    object.setPostReadActions(request.actionList(methods).release());
    return *this;
}

Variable& Variable::postWrite(List<MethodItem> methods) {
    object.setPostWriteActions(request.actionList(methods).release());
    return *this;
}

Variable& Variable::apply(ValueStep step, const std::optional<CDDCommonVariant>& value) {
    return value ? (this->*step)(*value) : *this;
}

Variable& Variable::newType(enumDDVariableType code) {
    object.setTypeInfo(std::make_unique<CDDType>(code).release());
    return *this;
}

Variable& Variable::newType(enumDDVariableType code, int size) {
    newType(code).type().putSize(size);
    return *this;
}

Variable& Variable::numeric(const char* format, Range range) {
    type().putScalingFactor(1.0);
    formats(format);
    type().putMaxRangeNo(range == Ranged ? firstRange : noRange);
    return *this;
}

}  // namespace kvr
