#pragma once

#include <iosfwd>
#include <string>

#include "standin/host/memory_host.h"

namespace standin {

/// One language of a multilingual text, trimmed; the default text where that language is missing.
std::string inLanguage(const std::string& text, const std::string& language);

/// Prints the menu and all that is valid below it, one line an entry.
void printMenuTree(MemoryHost& host, long menu, const std::string& language, std::ostream& out);

}  // namespace standin
