#include "library/value_collection.h"

#include <algorithm>

void CVBCollection::Add(const CStrPP& name, const CDDCommonVariant& value) { append({name, value}); }

CDDCommonVariant* CVBCollection::getItem(const CStrPP& name) {
    const auto found =
        std::ranges::find_if(entries, [&](const auto& entry) { return entry.first.strCompare(name) == 0; });
    return found != entries.end() ? &found->second : nullptr;
}
