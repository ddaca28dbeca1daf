#pragma once

#include <string_view>

#include "library/text.h"
#include "module/platform.h"

namespace kvr {

/// Windows puts '?' for a character that its code page lacks. Such a path leads to no file.
bool hasLostCharacters(std::string_view path);

/// The module's file with the stored name of every component. If one can't be looked up, the path stays as the system
/// gave it; if the system gives none, it is empty.
CStrPP findModulePath(IFileSystem& files);

/// All before the last dot, or the whole path if it has none.
CStrPP withoutExtension(const CStrPP& path);

}  // namespace kvr
