#include "library/type.h"

#include <stdexcept>

namespace {

void requireFirstRange(int rangeNo) {
    if (rangeNo != 0) {
        throw std::out_of_range("a type has only range 0");
    }
}

}  // namespace

void CDDEnumerator::putValue(long code) { value = code; }
long CDDEnumerator::getValue() const { return value; }

CDDBitEnumerator::CDDBitEnumerator(long bitMask) : mask(bitMask) {}
void CDDBitEnumerator::putMethod(const CDDDefinition& definition) { method = definition; }
long CDDBitEnumerator::getValue() const { return mask; }

CDDDedicatedValue::CDDDedicatedValue(const CDDCommonVariant& dedicated) : value(dedicated) {}
const CDDCommonVariant& CDDDedicatedValue::getValue() const { return value; }

void CDDEnumeratorSet::Add(const CDDEnumerator& enumerator) { append(enumerator); }
void CDDBitEnumeratorSet::Add(const CDDBitEnumerator& enumerator) { append(enumerator); }
void CDDDedicatedValueSet::Add(const CDDDedicatedValue& value) { append(value); }

CDDType::CDDType(enumDDVariableType type) { attributes.type = type; }
void CDDType::putSize(int bytes) { attributes.size = bytes; }
void CDDType::putScalingFactor(double factor) { attributes.scalingFactor = factor; }
void CDDType::putDisplayFormat(const CStrPP& format) { attributes.displayFormat = format; }
void CDDType::putEditFormat(const CStrPP& format) { attributes.editFormat = format; }
void CDDType::putMaxRangeNo(int rangeNo) { attributes.maxRangeNo = rangeNo; }

void CDDType::putMinValues(int rangeNo, const CDDCommonVariant& value) {
    requireFirstRange(rangeNo);
    attributes.minimum = value;
}

void CDDType::putMaxValues(int rangeNo, const CDDCommonVariant& value) {
    requireFirstRange(rangeNo);
    attributes.maximum = value;
}

void CDDType::putDefaultValue(const CDDCommonVariant& value) { attributes.defaultValue = value; }
void CDDType::putInitialValue(const CDDCommonVariant& value) { attributes.initialValue = value; }
void CDDType::putMaxEnumIndex(long index) { attributes.maxEnumIndex = index; }
void CDDType::putMaxBitEnumIndex(long index) { attributes.maxBitEnumIndex = index; }
CDDEnumeratorSet* CDDType::getEnumeratorSet() { return &attributes.enumerators; }
CDDBitEnumeratorSet* CDDType::getBitEnumeratorSet() { return &attributes.bitEnumerators; }
CDDDedicatedValueSet* CDDType::getDedicatedValues() { return &attributes.dedicatedValues; }
const CDDType::Attributes& CDDType::getAttributes() const { return attributes; }
