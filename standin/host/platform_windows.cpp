#include <windows.h>

#include <stdexcept>

#include "standin/host/platform.h"

namespace standin::platform {
namespace {

constexpr DWORD longestPath = 32768;

}  // namespace

std::filesystem::path programPath() {
    std::wstring path(longestPath, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), longestPath));
    return path;
}

std::string pathToUtf8(const char* path) {
    std::wstring wide(longestPath, L'\0');
    MultiByteToWideChar(CP_ACP, 0, path, -1, wide.data(), longestPath);
    return std::filesystem::path(wide.c_str()).string();  // the standard library's way to UTF-8
}

void* loadLibrary(const std::filesystem::path& path) {
    // With this flag, the DLLs that the library needs are found in its own folder.
    const HMODULE library = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (library == nullptr) {
        const DWORD error = GetLastError();
        throw std::runtime_error(path.string() + ": can't be loaded (Windows error " + std::to_string(error) + ")");
    }
    return library;
}

void unloadLibrary(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }

Function findExport(void* library, const char* name) {
    return reinterpret_cast<Function>(GetProcAddress(static_cast<HMODULE>(library), name));
}

}  // namespace standin::platform
