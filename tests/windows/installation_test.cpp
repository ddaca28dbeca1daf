// The module's path and registry entry on the real Windows functions. These tests change HKEY_LOCAL_MACHINE.

#include <windows.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>

#include "tests/support/module_test.h"
#include "tests/support/temporary_folder.h"

namespace kvr::test {
namespace {

using std::filesystem::path;

const std::string devicesKey = R"(SOFTWARE\Kavrin\PB\DTMs\R07)";
const std::string deviceKey = devicesKey + R"(\Selvaro K / SLX 7xx / PA / V2.00)";

/// Type and bytes by name.
using RegistryValues = std::map<std::string, std::pair<DWORD, std::string>>;

std::optional<RegistryValues> readKey(const std::string& keyName) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyName.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    RegistryValues values;
    for (DWORD index = 0;; ++index) {
        char name[MAX_PATH];
        BYTE data[MAX_PATH];
        DWORD nameSize = sizeof name, dataSize = sizeof data, type = 0;
        if (RegEnumValueA(key, index, name, &nameSize, nullptr, &type, data, &dataSize) != ERROR_SUCCESS) {
            break;
        }
        values[name] = {type, std::string(data, data + dataSize)};
    }
    RegCloseKey(key);
    return values;
}

void createKey(const std::string& keyName) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyA(HKEY_LOCAL_MACHINE, keyName.c_str(), &key), ERROR_SUCCESS);
    RegCloseKey(key);
}

RegistryValues entryFor(const path& module) {
    const auto text = [](const std::string& characters) { return std::pair(DWORD{REG_SZ}, characters + '\0'); };
    const std::pair one(DWORD{REG_DWORD}, std::string("\1\0\0\0", 4));
    return {{"DLLPATH", text(module.string())},
            {"Description", text("Level (Radar)")},
            {"TechnicalDescription", text("1:83;3450,1,1")},
            {"BottomBarStyle", one},
            {"WriteNotAvailableVariablesToDevice", one}};
}

/// Whether `regsvr32` reports success.
bool regsvr32(const std::wstring& options, const path& module) {
    std::wstring command = L"regsvr32 /s " + options + L" \"" + module.wstring() + L'"';
    STARTUPINFOW startUp{};
    startUp.cb = sizeof startUp;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startUp, &process)) {
        throw std::runtime_error("regsvr32 didn't start: error " + std::to_string(GetLastError()));
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return status == 0;
}

path inCapitals(const path& file) {
    std::string name = file.string();
    for (char& character : name) {
        character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    }
    return name;
}

path withShortNames(const path& file) {
    wchar_t name[MAX_PATH] = {};
    GetShortPathNameW(file.c_str(), name, MAX_PATH);
    return name;
}

class Installation : public ::testing::Test {
protected:
    void SetUp() override {
        // The test program lies beside the module, and may get copied to a machine with a real installation.
        ASSERT_NE(std::getenv("KVR_REGISTRY_IS_DISPOSABLE"), nullptr) << "these tests erase registry keys; use CTest";
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, R"(SOFTWARE\Kavrin)");
    }

    /// A copy of the module with the DLLs that it needs.
    path install(const path& subfolder) const {
        const path copy = folder.copyModuleInto(subfolder);
        for (const path& file :
             std::filesystem::directory_iterator(standin::LoadedModule::defaultPath().parent_path())) {
            if (file.extension() == ".dll" && file.filename() != copy.filename()) {
                std::filesystem::copy_file(file, copy.parent_path() / file.filename());
            }
        }
        return copy;
    }

    TemporaryFolder folder;
    const path module = install(R"(Device Modules\Level v2.0)");
};

TEST_F(Installation, RegisteringTwiceGivesTheSameEntry) {
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(regsvr32(L"", module));
        EXPECT_EQ(readKey(deviceKey), entryFor(module));
    }
}

TEST_F(Installation, UnregisteringRemovesOnlyTheDeviceKey) {
    EXPECT_TRUE(regsvr32(L"/u", module)) << "never registered";
    EXPECT_FALSE(readKey(devicesKey));

    const std::string otherKey = devicesKey + R"(\Another device)";
    createKey(otherKey);
    ASSERT_TRUE(regsvr32(L"", module));
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(regsvr32(L"/u", module));
        EXPECT_FALSE(readKey(deviceKey));
        EXPECT_TRUE(readKey(otherKey));
    }
}

TEST_F(Installation, AKeyThatCannotBeDeletedIsReported) {
    createKey(deviceKey + R"(\Subkey)");
    EXPECT_FALSE(regsvr32(L"/u", module));
    EXPECT_TRUE(readKey(deviceKey));
}

TEST_F(Installation, TheStoredPathIsReportedHoweverTheModuleWasNamed) {
    for (const path& alias : {inCapitals(module), withShortNames(module)}) {
        SCOPED_TRACE(alias.string());
        const standin::LoadedModule loaded(alias);

        char given[MAX_PATH] = {};
        GetModuleFileNameA(GetModuleHandleW(alias.c_str()), given, MAX_PATH);
        ASSERT_EQ(given, alias.string()) << "the system has done the module's work";
        ASSERT_NE(given, module.string());

        const auto information = loaded.createInformation();
        EXPECT_EQ(information->getModulePath().ptr(), module.string());
        EXPECT_EQ(information->getModuleBasePath().ptr(), path(module).replace_extension().string());

        RegDeleteKeyA(HKEY_LOCAL_MACHINE, deviceKey.c_str());
        ASSERT_TRUE(regsvr32(L"", alias));
        EXPECT_EQ(readKey(deviceKey), entryFor(module));
    }
}

}  // namespace
}  // namespace kvr::test
