#include <dlfcn.h>

#include <climits>
#include <cstdlib>
#include <string_view>

#include "module/platform.h"

namespace kvr {
namespace {

class LinuxFileSystem final : public IFileSystem {
public:
    std::size_t getModuleFileName(std::span<char> buffer) override {
        // Any address inside the module will do. The name found is the one the host gave, which may be relative.
        Dl_info module;
        char path[PATH_MAX];
        if (dladdr(this, &module) == 0 || realpath(module.dli_fname, path) == nullptr) {
            return 0;
        }
        return std::string_view(path).copy(buffer.data(), buffer.size());
    }

    /// There are no short names here, and a backslash separates nothing.
    std::optional<std::string> findStoredName(const std::string&) override { return std::nullopt; }
};

constinit LinuxFileSystem linuxFileSystem;

}  // namespace

IFileSystem& fileSystem() { return linuxFileSystem; }

ISystemRegistry* systemRegistry() { return nullptr; }

}  // namespace kvr
