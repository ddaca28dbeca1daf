#pragma once

#include <stdexcept>
#include <string>

#include "standin/host/memory_host.h"

// What the words on the command line stand for.
namespace standin {

/// The user's mistake. The message names the culprit.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The item with this name or ID.
long resolveItem(const MemoryHost& host, const std::string& word);
long resolveItem(const MemoryHost& host, const std::string& word, enumDDObjectKind kind);

/// A finite decimal number.
double parseNumber(const std::string& word);

/// Carries out `NAME=VALUE`. A whole number becomes an int, unless the variable is a floating-point one.
void applySetting(MemoryHost& host, const std::string& setting);

}  // namespace standin
