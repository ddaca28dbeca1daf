#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "library/text.h"

// The module speaks Windows-1252, the command line UTF-8.
namespace standin {

std::string toUtf8(const CStrPP& text);

/// Nothing if the text has a character outside Windows-1252.
std::optional<CStrPP> fromUtf8(std::string_view text);

}  // namespace standin
