#include "library/text.h"

#include <algorithm>

CStrPP::CStrPP(const char* characters) : text(characters) {}

const char* CStrPP::ptr() const { return text.c_str(); }

int CStrPP::Length() const { return static_cast<int>(text.size()); }

int CStrPP::FindLast(const CStrPP& part) const {
    const std::size_t position = text.rfind(part.text);
    return position == std::string::npos ? -1 : static_cast<int>(position);
}

CStrPP CStrPP::Left(int count) const {
    CStrPP head;
    head.text = text.substr(0, static_cast<std::size_t>(std::max(count, 0)));
    return head;
}

int CStrPP::strCompare(const CStrPP& other) const { return text.compare(other.text); }

void CStrPP::AddStr(const CStrPP& tail) { text += tail.text; }

CStrPP operator+(CStrPP head, const CStrPP& tail) {
    head.AddStr(tail);
    return head;
}
