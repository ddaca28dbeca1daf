#pragma once

#include <iosfwd>
#include <set>
#include <string>

#include "standin/host/memory_host.h"

namespace standin {

/// One language of a multilingual text, trimmed; the default text where that language is missing.
std::string inLanguage(const std::string& text, const std::string& language);

/// The languages that the items' texts have markers for, as they are calculated now, and English, which is every
/// text's default.
std::set<std::string> textLanguages(MemoryHost& host);

/// Prints the menu and all that is valid below it, one line an entry.
void printMenuTree(MemoryHost& host, long menu, const std::string& language, std::ostream& out);

}  // namespace standin
