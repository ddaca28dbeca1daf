#pragma once

#include <string>

#include "library/base.h"

/// A string of Windows-1252 bytes.
class KVR_LIBRARY_API CStrPP {
public:
    CStrPP() = default;
    CStrPP(const char* characters);

    const char* ptr() const;
    int Length() const;
    /// Where `part` occurs last, or -1.
    int FindLast(const CStrPP& part) const;
    /// The first `count` characters, as far as there are any.
    CStrPP Left(int count) const;
    /// Like `strcmp`; letter case counts.
    int strCompare(const CStrPP& other) const;
    void AddStr(const CStrPP& tail);

private:
    std::string text;
};

KVR_LIBRARY_API CStrPP operator+(CStrPP head, const CStrPP& tail);
