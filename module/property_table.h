#pragma once

#include "library/text.h"

namespace kvr {

/// Texts by key. Value i belongs to key i, and an empty key ends the table.
struct PropertyTable {
    const char* const* keys;
    const char* const* values;

    /// The keys that have a value, joined by commas.
    CStrPP joinedKeys() const {
        CStrPP joined;
        for (int i = 0; *keys[i] != '\0'; ++i) {
            if (*values[i] != '\0') {
                joined.AddStr(joined.Length() > 0 ? "," : "");
                joined.AddStr(keys[i]);
            }
        }
        return joined;
    }

    CStrPP valueOf(const CStrPP& key) const {
        for (int i = 0; *keys[i] != '\0'; ++i) {
            if (key.strCompare(keys[i]) == 0) {
                return values[i];
            }
        }
        return {};
    }
};

}  // namespace kvr
