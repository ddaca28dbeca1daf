#pragma once

#include <optional>

#include "library/object.h"
#include "library/variant.h"

enum enumDDVariableType : int {
    ddTypeFloat = 0,
    ddTypeInteger = 2,
    ddTypeUnsigned = 3,
    ddTypeEnumerated = 4,
    ddTypeBitEnumerated = 5,
    ddTypeString = 7,
    ddTypeTimeStamp = 18,
};

class KVR_LIBRARY_API CDDEnumerator : public CDDDescribedEntry {
public:
    void putValue(long code);
    long getValue() const;

private:
    long value = 0;
};

class KVR_LIBRARY_API CDDBitEnumerator : public CDDDescribedEntry {
public:
    explicit CDDBitEnumerator(long bitMask);

    void putMethod(const CDDDefinition& definition);
    long getValue() const;

private:
    long mask;
    CDDDefinition method;
};

class KVR_LIBRARY_API CDDDedicatedValue : public CDDDescribedEntry {
public:
    explicit CDDDedicatedValue(const CDDCommonVariant& dedicated);

    const CDDCommonVariant& getValue() const;

private:
    CDDCommonVariant value;
};

class KVR_LIBRARY_API CDDEnumeratorSet : public CDDSequence<CDDEnumerator> {
public:
    void Add(const CDDEnumerator& enumerator);
};

class KVR_LIBRARY_API CDDBitEnumeratorSet : public CDDSequence<CDDBitEnumerator> {
public:
    void Add(const CDDBitEnumerator& enumerator);
};

class KVR_LIBRARY_API CDDDedicatedValueSet : public CDDSequence<CDDDedicatedValue> {
public:
    void Add(const CDDDedicatedValue& value);
};

/// A variable's type with all that depends on it. There is room for one range, number 0; any other number throws.
class KVR_LIBRARY_API CDDType : public CDDBase {
public:
    struct Attributes {
        enumDDVariableType type = ddTypeFloat;
        std::optional<int> size;
        std::optional<double> scalingFactor;
        std::optional<CStrPP> displayFormat;
        std::optional<CStrPP> editFormat;
        std::optional<int> maxRangeNo;
        std::optional<CDDCommonVariant> minimum;
        std::optional<CDDCommonVariant> maximum;
        std::optional<CDDCommonVariant> defaultValue;
        std::optional<CDDCommonVariant> initialValue;
        std::optional<long> maxEnumIndex;
        std::optional<long> maxBitEnumIndex;
        CDDEnumeratorSet enumerators;
        CDDBitEnumeratorSet bitEnumerators;
        CDDDedicatedValueSet dedicatedValues;
    };

    explicit CDDType(enumDDVariableType type);

    void putSize(int bytes);
    void putScalingFactor(double factor);
    void putDisplayFormat(const CStrPP& format);
    void putEditFormat(const CStrPP& format);
    void putMaxRangeNo(int rangeNo);
    void putMinValues(int rangeNo, const CDDCommonVariant& value);
    void putMaxValues(int rangeNo, const CDDCommonVariant& value);
    void putDefaultValue(const CDDCommonVariant& value);
    void putInitialValue(const CDDCommonVariant& value);
    void putMaxEnumIndex(long index);
    void putMaxBitEnumIndex(long index);
    CDDEnumeratorSet* getEnumeratorSet();
    CDDBitEnumeratorSet* getBitEnumeratorSet();
    CDDDedicatedValueSet* getDedicatedValues();

    const Attributes& getAttributes() const;

private:
    Attributes attributes;
};
