#include "items/common/rules.h"

#include "items/common/codes.h"

namespace kvr {

double ByDistanceUnit::operator()(Call& call) const {
    return select<double>(
        call, Item::parDistanceUnit,
        {{unit::metre, metre}, {unit::foot, foot}, {unit::inch, inch}, {unit::millimetre, millimetre}}, otherwise);
}

bool distanceInFeetOrInches(Call& call) {
    const CDDCommonVariant* code = call.currentValue(Item::parDistanceUnit);
    return code != nullptr && unit::isImperial(*code);
}

const char* millimetresOrInches(Call& call) { return distanceInFeetOrInches(call) ? "in" : "mm"; }

std::optional<CDDCommonVariant> maxMeasuringDistance(Call& call) {
    const CDDCommonVariant* distance = call.currentValue(Item::parAbsMaxMessDist);
    return distance != nullptr ? std::optional(*distance) : std::nullopt;
}

}  // namespace kvr
