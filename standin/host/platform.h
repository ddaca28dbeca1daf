#pragma once

#include <filesystem>
#include <string>

// What the stand-in host needs of the operating system.
namespace standin::platform {

using Function = void (*)();

std::filesystem::path programPath();
/// A path as the system's narrow functions give it.
std::string pathToUtf8(const char* path);

/// Throws `std::runtime_error` with the system's reason.
void* loadLibrary(const std::filesystem::path& path);
void unloadLibrary(void* library);
/// Null if the library has no such export.
Function findExport(void* library, const char* name);

}  // namespace standin::platform
