#pragma once

#include <utility>

#include "library/variant.h"

/// Values by name. A method keeps its local variables in one.
class KVR_LIBRARY_API CVBCollection : public CDDSequence<std::pair<CStrPP, CDDCommonVariant>> {
public:
    void Add(const CStrPP& name, const CDDCommonVariant& value);
    /// The value of that name, which stays the collection's, or null.
    CDDCommonVariant* getItem(const CStrPP& name);
};
