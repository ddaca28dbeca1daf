#pragma once

#include <filesystem>

// What the stand-in host needs of the operating system.
namespace standin::platform {

using Function = void (*)();

std::filesystem::path programPath();

/// Throws `std::runtime_error` with the system's reason.
void* loadLibrary(const std::filesystem::path& path);
void unloadLibrary(void* library);
/// Null if the library has no such export.
Function findExport(void* library, const char* name);

}  // namespace standin::platform
