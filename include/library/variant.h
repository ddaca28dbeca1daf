#pragma once

#include <variant>

#include "library/text.h"

/// A value that remembers its kind: the int 0 is not the double 0.0, although they compare equal.
class KVR_LIBRARY_API CDDCommonVariant : public CDDBase {
public:
    using Content = std::variant<std::monostate, int, long, float, double, bool, CStrPP>;

    CDDCommonVariant() = default;
    CDDCommonVariant(int value);
    CDDCommonVariant(double value);
    CDDCommonVariant(const char* value);
    explicit CDDCommonVariant(long value);
    explicit CDDCommonVariant(float value);
    explicit CDDCommonVariant(bool value);

    bool isEmpty() const;
    /// The number held; NaN for a text or an empty variant.
    double getDouble() const;
    /// The text held; the empty text for every other kind.
    CStrPP getString() const;
    const Content& getContent() const;

private:
    Content content;
};

// Numbers compare by value whatever their kinds. A text equals only the same text, and only numbers have an order.
KVR_LIBRARY_API bool operator==(const CDDCommonVariant& left, const CDDCommonVariant& right);
KVR_LIBRARY_API bool operator<(const CDDCommonVariant& left, const CDDCommonVariant& right);
KVR_LIBRARY_API bool operator>(const CDDCommonVariant& left, const CDDCommonVariant& right);

/// The product as a double; empty unless both factors are numbers.
KVR_LIBRARY_API CDDCommonVariant operator*(const CDDCommonVariant& left, const CDDCommonVariant& right);
