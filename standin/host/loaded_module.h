#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "host/module_exports.h"

namespace standin {

/// The module, loaded at run time and known only through its exports. It must outlive the objects it creates.
class LoadedModule {
public:
    /// The module that lies beside the running program.
    static std::filesystem::path defaultPath();

    /// Throws `std::runtime_error` if the file can't be loaded or is no device module.
    explicit LoadedModule(const std::filesystem::path& path = defaultPath());

    std::unique_ptr<IAttributeCalculation> createCalculator() const;
    std::unique_ptr<IDeviceInformation> createInformation() const;
    std::span<const std::int16_t> dataCategories() const;

private:
    std::unique_ptr<void, void (*)(void*)> handle;
    decltype(&GetAttributeCalculation) getAttributeCalculation;
    decltype(&GetAttributeCalcDataCategory) getDataCategories;
    decltype(&GetInformation) getInformation;
};

}  // namespace standin
