#include "standin/host/loaded_module.h"

#include <new>
#include <stdexcept>

#include "standin/host/platform.h"

namespace standin {
namespace {

template <class Object>
std::unique_ptr<Object> own(Object* created) {
    if (created == nullptr) {
        throw std::bad_alloc();
    }
    return std::unique_ptr<Object>(created);
}

}  // namespace

std::filesystem::path LoadedModule::defaultPath() {
    return platform::programPath().replace_filename(KVR_MODULE_FILE_NAME);
}

LoadedModule::LoadedModule(const std::filesystem::path& path)
    // Given a bare file name, the system would search its own folders.
    : handle(platform::loadLibrary(std::filesystem::absolute(path)), platform::unloadLibrary) {
    const auto bind = [&]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(platform::findExport(handle.get(), name));
        if (function == nullptr) {
            throw std::runtime_error(path.string() + " does not export " + name);
        }
    };
    bind(getAttributeCalculation, "GetAttributeCalculation");
    bind(getDataCategories, "GetAttributeCalcDataCategory");
    bind(getInformation, "GetInformation");
}

std::unique_ptr<IAttributeCalculation> LoadedModule::createCalculator() const { return own(getAttributeCalculation()); }

std::unique_ptr<IDeviceInformation> LoadedModule::createInformation() const { return own(getInformation()); }

std::span<const std::int16_t> LoadedModule::dataCategories() const {
    const std::int16_t* table = nullptr;
    std::int32_t count = 0;
    getDataCategories(&table, &count);
    return {table, static_cast<std::size_t>(count)};
}

}  // namespace standin
