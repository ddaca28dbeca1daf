#include <dlfcn.h>

#include <stdexcept>

#include "standin/host/platform.h"

namespace standin::platform {

std::filesystem::path programPath() { return std::filesystem::read_symlink("/proc/self/exe"); }

std::string pathToUtf8(const char* path) { return path; }

void* loadLibrary(const std::filesystem::path& path) {
    void* library = dlopen(path.c_str(), RTLD_NOW);
    if (library == nullptr) {
        throw std::runtime_error(dlerror());
    }
    return library;
}

void unloadLibrary(void* library) { dlclose(library); }

Function findExport(void* library, const char* name) { return reinterpret_cast<Function>(dlsym(library, name)); }

}  // namespace standin::platform
