#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// All that the module asks of the operating system. Each operation is one system call and decides nothing.
namespace kvr {

class IFileSystem {
public:
    /// Copies as much of the module's file name as fits and returns that many characters: 0 if there is no name.
    virtual std::size_t getModuleFileName(std::span<char> buffer) = 0;
    /// The last component of the path as it is stored: its long name, in its own letter case.
    virtual std::optional<std::string> findStoredName(const std::string& path) = 0;

protected:
    ~IFileSystem() = default;
};

/// A Windows error code. Only those that the module tells apart or gives itself have a name.
enum class SystemError : std::uint32_t { none = 0, notFound = 2, outOfMemory = 14, notSupported = 50, badPath = 161 };

class ISystemRegistry {
public:
    using Key = void*;

    /// Opens HKEY_LOCAL_MACHINE. Like the next two, it sets `key` only when it succeeds.
    virtual SystemError connect(Key& key) = 0;
    virtual SystemError createKey(Key parent, const char* name, Key& key) = 0;
    virtual SystemError openKey(Key parent, const char* name, Key& key) = 0;
    virtual SystemError setText(Key key, const char* name, const char* text) = 0;
    virtual SystemError setNumber(Key key, const char* name, std::uint32_t number) = 0;
    virtual SystemError deleteKey(Key parent, const char* name) = 0;
    virtual void closeKey(Key key) = 0;

protected:
    ~ISystemRegistry() = default;
};

IFileSystem& fileSystem();
/// Null on a system that has none.
ISystemRegistry* systemRegistry();

}  // namespace kvr
