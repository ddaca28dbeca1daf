#include "library/variant.h"

#include <limits>
#include <type_traits>

namespace {

const CStrPP* textOf(const CDDCommonVariant& value) { return std::get_if<CStrPP>(&value.getContent()); }

bool isNumber(const CDDCommonVariant& value) { return !value.isEmpty() && textOf(value) == nullptr; }

}  // namespace

CDDCommonVariant::CDDCommonVariant(int value) : content(value) {}
CDDCommonVariant::CDDCommonVariant(double value) : content(value) {}
CDDCommonVariant::CDDCommonVariant(const char* value) : content(CStrPP(value)) {}
CDDCommonVariant::CDDCommonVariant(long value) : content(value) {}
CDDCommonVariant::CDDCommonVariant(float value) : content(value) {}
CDDCommonVariant::CDDCommonVariant(bool value) : content(value) {}

bool CDDCommonVariant::isEmpty() const { return std::holds_alternative<std::monostate>(content); }

double CDDCommonVariant::getDouble() const {
    return std::visit(
        []<class Kind>([[maybe_unused]] const Kind& held) {
            if constexpr (std::is_arithmetic_v<Kind>) {
                return static_cast<double>(held);
            } else {
                return std::numeric_limits<double>::quiet_NaN();
            }
        },
        content);
}

CStrPP CDDCommonVariant::getString() const {
    const CStrPP* text = textOf(*this);
    return text != nullptr ? *text : CStrPP();
}

const CDDCommonVariant::Content& CDDCommonVariant::getContent() const { return content; }

bool operator==(const CDDCommonVariant& left, const CDDCommonVariant& right) {
    if (textOf(left) != nullptr && textOf(right) != nullptr) {
        return textOf(left)->strCompare(*textOf(right)) == 0;
    }
    return left.getDouble() == right.getDouble();
}

bool operator<(const CDDCommonVariant& left, const CDDCommonVariant& right) {
    return left.getDouble() < right.getDouble();
}

bool operator>(const CDDCommonVariant& left, const CDDCommonVariant& right) { return right < left; }

CDDCommonVariant operator*(const CDDCommonVariant& left, const CDDCommonVariant& right) {
    if (!isNumber(left) || !isNumber(right)) {
        return {};
    }
    return left.getDouble() * right.getDouble();
}
