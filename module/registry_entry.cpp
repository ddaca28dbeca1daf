#include "module/registry_entry.h"

#include "module/module_path.h"

namespace kvr {
namespace {

constexpr char devicesKey[] = R"(SOFTWARE\Kavrin\PB\DTMs\R07)";

/// Closes its key, if it got one.
class ScopedKey {
public:
    explicit ScopedKey(ISystemRegistry& owner) : registry(owner) {}
    ScopedKey(const ScopedKey&) = delete;
    ScopedKey& operator=(const ScopedKey&) = delete;
    ~ScopedKey() {
        if (handle != nullptr) {
            registry.closeKey(handle);
        }
    }

    ISystemRegistry::Key handle = nullptr;

private:
    ISystemRegistry& registry;
};

/// Runs the steps until one fails, and returns its error.
template <class... Step>
SystemError inTurn(const Step&... steps) {
    SystemError error = SystemError::none;
    (void)(((error = steps()) == SystemError::none) && ...);
    return error;
}

}  // namespace

SystemError writeEntry(ISystemRegistry& registry, const RegistryEntry& entry) {
    if (entry.modulePath.Length() == 0 || hasLostCharacters(entry.modulePath.ptr())) {
        return SystemError::badPath;
    }
    const CStrPP keyName = CStrPP(devicesKey) + "\\" + entry.deviceName;
    ScopedKey machine(registry);
    ScopedKey device(registry);
    return inTurn(
        [&] { return registry.connect(machine.handle); },
        [&] { return registry.createKey(machine.handle, keyName.ptr(), device.handle); },
        [&] { return registry.setText(device.handle, "DLLPATH", entry.modulePath.ptr()); },
        [&] { return registry.setText(device.handle, "Description", entry.deviceClass.ptr()); },
        [&] { return registry.setText(device.handle, "TechnicalDescription", entry.technicalDescription.ptr()); },
        [&] { return registry.setNumber(device.handle, "BottomBarStyle", 1); },
        [&] { return registry.setNumber(device.handle, "WriteNotAvailableVariablesToDevice", 1); });
}

SystemError removeEntry(ISystemRegistry& registry, const RegistryEntry& entry) {
    ScopedKey machine(registry);
    if (const SystemError error = registry.connect(machine.handle); error != SystemError::none) {
        return error;
    }
    ScopedKey devices(registry);
    const SystemError error = inTurn([&] { return registry.openKey(machine.handle, devicesKey, devices.handle); },
                                     [&] { return registry.deleteKey(devices.handle, entry.deviceName.ptr()); });
    return error == SystemError::notFound ? SystemError::none : error;
}

}  // namespace kvr
