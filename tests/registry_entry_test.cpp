// Writing and removing the registry entry, on a registry that can fail at each step.

#include "module/registry_entry.h"

#include <list>

#include "standin/host/platform.h"
#include "tests/support/module_test.h"

namespace kvr::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr SystemError accessDenied{5};

class RecordingRegistry final : public ISystemRegistry {
public:
    RecordingRegistry() = default;
    /// Steps count from 1.
    RecordingRegistry(std::size_t step, SystemError error) : failingStep(step), failure(error) {}

    SystemError connect(Key& key) override { return open("connect ", "HKLM", key); }
    SystemError createKey(Key parent, const char* name, Key& key) override {
        return open("create ", pathOf(parent, name), key);
    }
    SystemError openKey(Key parent, const char* name, Key& key) override {
        return open("open ", pathOf(parent, name), key);
    }
    SystemError setText(Key key, const char* name, const char* text) override {
        return record(pathOf(key, name) + " = '" + text + "'");
    }
    SystemError setNumber(Key key, const char* name, std::uint32_t number) override {
        return record(pathOf(key, name) + " = " + std::to_string(number));
    }
    SystemError deleteKey(Key parent, const char* name) override { return record("delete " + pathOf(parent, name)); }
    void closeKey(Key key) override {
        EXPECT_EQ(openKeys.remove_if([key](const std::string& path) { return &path == key; }), 1u);
    }

    Names steps;
    /// A key is the address of its path in here.
    std::list<std::string> openKeys;

private:
    static std::string pathOf(Key key, const char* name) { return *static_cast<std::string*>(key) + '\\' + name; }

    SystemError record(const std::string& step) {
        steps.push_back(step);
        return steps.size() == failingStep ? failure : SystemError::none;
    }

    SystemError open(const char* verb, const std::string& path, Key& key) {
        const SystemError error = record(verb + path);
        if (error == SystemError::none) {
            key = &openKeys.emplace_back(path);
        }
        return error;
    }

    std::size_t failingStep = 0;
    SystemError failure = SystemError::none;
};

const RegistryEntry entry{"A / B", "module.dll", "class", "1:2;3"};
const std::string devices = R"(HKLM\SOFTWARE\Kavrin\PB\DTMs\R07)";
const std::string device = devices + R"(\A / B)";

TEST(RegistryEntry, IsOneKeyWithFiveValues) {
    RecordingRegistry registry;
    EXPECT_EQ(writeEntry(registry, entry), SystemError::none);
    EXPECT_THAT(registry.steps,
                ElementsAre("connect HKLM", "create " + device, device + R"(\DLLPATH = 'module.dll')",
                            device + R"(\Description = 'class')", device + R"(\TechnicalDescription = '1:2;3')",
                            device + R"(\BottomBarStyle = 1)", device + R"(\WriteNotAvailableVariablesToDevice = 1)"));
    EXPECT_THAT(registry.openKeys, IsEmpty());
}

TEST(RegistryEntry, RemovingDeletesTheDeviceKeyAlone) {
    RecordingRegistry registry;
    EXPECT_EQ(removeEntry(registry, entry), SystemError::none);
    EXPECT_THAT(registry.steps, ElementsAre("connect HKLM", "open " + devices, "delete " + device));
    EXPECT_THAT(registry.openKeys, IsEmpty());
}

TEST(RegistryEntry, EveryFailureIsReportedAndLeavesNoKeyOpen) {
    for (const auto& [change, stepCount] : {std::pair(&writeEntry, 7u), std::pair(&removeEntry, 3u)}) {
        for (std::size_t step = 1; step <= stepCount; ++step) {
            SCOPED_TRACE(::testing::Message() << "step " << step << " of " << stepCount);
            RecordingRegistry registry(step, accessDenied);
            EXPECT_EQ(change(registry, entry), accessDenied);
            EXPECT_THAT(registry.steps, SizeIs(step));
            EXPECT_THAT(registry.openKeys, IsEmpty());
        }
    }
}

TEST(RegistryEntry, RemovingWhatIsNotThereSucceeds) {
    for (const std::size_t step : {2u, 3u}) {
        RecordingRegistry registry(step, SystemError::notFound);
        EXPECT_EQ(removeEntry(registry, entry), SystemError::none) << step;
        EXPECT_THAT(registry.openKeys, IsEmpty());
    }
}

TEST(RegistryEntry, AModuleWithoutAUsablePathIsNotEntered) {
    for (const auto& [path, isUsable] :
         {std::pair("", false), {R"(c:\??\module.dll)", false}, {R"(\\?\c:\module.dll)", true}}) {
        RegistryEntry located = entry;
        located.modulePath = path;
        RecordingRegistry registry;
        EXPECT_EQ(writeEntry(registry, located) == SystemError::none, isUsable) << path;
        EXPECT_EQ(registry.steps.empty(), !isUsable) << path;
    }
}

#ifndef _WIN32
TEST(RegistryEntry, WithoutARegistryBothExportsFail) {
    void* module = standin::platform::loadLibrary(standin::LoadedModule::defaultPath());
    for (const char* name : {"DllRegisterServer", "DllUnregisterServer"}) {
        const auto call = reinterpret_cast<decltype(&DllRegisterServer)>(standin::platform::findExport(module, name));
        EXPECT_EQ(call(), static_cast<HResult>(0x8007'0032)) << name;
    }
    standin::platform::unloadLibrary(module);
}
#endif

}  // namespace
}  // namespace kvr::test
