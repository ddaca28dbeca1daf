#pragma once

#include <filesystem>
#include <random>
#include <string>

#include "standin/host/loaded_module.h"

namespace kvr::test {

/// A new folder, removed with all that is in it. Unload a module before its folder goes.
class TemporaryFolder {
public:
    TemporaryFolder() = default;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    /// Returns the path of the copy.
    std::filesystem::path copyModuleInto(const std::filesystem::path& subfolder) const {
        const std::filesystem::path module = standin::LoadedModule::defaultPath();
        const std::filesystem::path copy = root / subfolder / module.filename();
        std::filesystem::create_directories(copy.parent_path());
        std::filesystem::copy_file(module, copy);
        return copy;
    }

private:
    std::filesystem::path root = std::filesystem::canonical(std::filesystem::temp_directory_path()) /
                                 ("kvr-test-" + std::to_string(std::random_device()()));
};

}  // namespace kvr::test
