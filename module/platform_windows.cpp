#include <windows.h>

#include <cstring>

#include "module/platform.h"

/// The linker's name for the start of this DLL, which is also its instance handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace kvr {
namespace {

class WindowsFileSystem final : public IFileSystem {
public:
    std::size_t getModuleFileName(std::span<char> buffer) override {
        return GetModuleFileNameA(reinterpret_cast<HMODULE>(&__ImageBase), buffer.data(),
                                  static_cast<DWORD>(buffer.size()));
    }

    std::optional<std::string> findStoredName(const std::string& path) override {
        WIN32_FIND_DATAA found;
        const HANDLE search = FindFirstFileA(path.c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) {
            return std::nullopt;
        }
        FindClose(search);
        return found.cFileName;
    }
};

class WindowsRegistry final : public ISystemRegistry {
public:
    SystemError connect(Key& key) override {
        HKEY opened = nullptr;
        const LSTATUS status = RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &opened);
        return handOver(status, opened, key);
    }

    SystemError createKey(Key parent, const char* name, Key& key) override {
        HKEY opened = nullptr;
        const LSTATUS status = RegCreateKeyExA(static_cast<HKEY>(parent), name, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                               KEY_WRITE, nullptr, &opened, nullptr);
        return handOver(status, opened, key);
    }

    SystemError openKey(Key parent, const char* name, Key& key) override {
        HKEY opened = nullptr;
        const LSTATUS status = RegOpenKeyExA(static_cast<HKEY>(parent), name, 0, KEY_WRITE, &opened);
        return handOver(status, opened, key);
    }

    SystemError setText(Key key, const char* name, const char* text) override {
        return setValue(key, name, REG_SZ, text, std::strlen(text) + 1);
    }

    SystemError setNumber(Key key, const char* name, std::uint32_t number) override {
        return setValue(key, name, REG_DWORD, &number, sizeof number);
    }

    SystemError deleteKey(Key parent, const char* name) override {
        return static_cast<SystemError>(RegDeleteKeyA(static_cast<HKEY>(parent), name));
    }

    void closeKey(Key key) override { RegCloseKey(static_cast<HKEY>(key)); }

private:
    static SystemError handOver(LSTATUS status, HKEY opened, Key& key) {
        if (status == ERROR_SUCCESS) {
            key = opened;
        }
        return static_cast<SystemError>(status);
    }

    static SystemError setValue(Key key, const char* name, DWORD type, const void* data, std::size_t size) {
        return static_cast<SystemError>(RegSetValueExA(static_cast<HKEY>(key), name, 0, type,
                                                       static_cast<const BYTE*>(data), static_cast<DWORD>(size)));
    }
};

constinit WindowsFileSystem windowsFileSystem;
constinit WindowsRegistry windowsRegistry;

}  // namespace

IFileSystem& fileSystem() { return windowsFileSystem; }

ISystemRegistry* systemRegistry() { return &windowsRegistry; }

}  // namespace kvr
