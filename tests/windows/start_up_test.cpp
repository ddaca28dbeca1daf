// The module's start-up with a failed allocation, as the system's loader runs it. A program's operator new doesn't
// replace a DLL's here, so the test redirects the C++ runtime's own import of malloc, on which the module's operator
// new ends too.

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "standin/host/platform.h"
#include "tests/support/module_test.h"

namespace kvr::test {
namespace {

using std::filesystem::path;

/// Counts down with each allocation of the runtime while it is redirected; the one that reaches 0 fails.
long allocationsUntilFailure = 0;
void* (*runtimeMalloc)(std::size_t) = nullptr;

void* countedMalloc(std::size_t size) {
    return allocationsUntilFailure > 0 && --allocationsUntilFailure == 0 ? nullptr : runtimeMalloc(size);
}

template <class Part>
Part* inImage(HMODULE image, std::uintptr_t offset) {
    return reinterpret_cast<Part*>(reinterpret_cast<std::uintptr_t>(image) + offset);
}

/// Where `importer` keeps the address of the function that it imports by this name.
ULONG_PTR& importSlot(const wchar_t* importer, const char* exporter, const char* function) {
    const HMODULE image = GetModuleHandleW(importer);
    if (image == nullptr) {
        throw std::runtime_error("the runtime is not loaded");
    }
    const auto* headers = inImage<IMAGE_NT_HEADERS>(image, reinterpret_cast<IMAGE_DOS_HEADER*>(image)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* dll = inImage<IMAGE_IMPORT_DESCRIPTOR>(image, imports.VirtualAddress); dll->Name != 0; ++dll) {
        if (_stricmp(inImage<const char>(image, dll->Name), exporter) != 0) {
            continue;
        }
        const auto* names = inImage<IMAGE_THUNK_DATA>(image, dll->OriginalFirstThunk);
        auto* slots = inImage<IMAGE_THUNK_DATA>(image, dll->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            if (!IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal) &&
                std::strcmp(inImage<IMAGE_IMPORT_BY_NAME>(image, names->u1.AddressOfData)->Name, function) == 0) {
                return slots->u1.Function;
            }
        }
    }
    throw std::runtime_error(std::string("the runtime doesn't import ") + function);
}

/// Points the runtime's import of malloc to `countedMalloc` for as long as it lives.
class RedirectedMalloc {
public:
    RedirectedMalloc() {
        runtimeMalloc = reinterpret_cast<void* (*)(std::size_t)>(slot);
        put(reinterpret_cast<ULONG_PTR>(&countedMalloc));
    }
    RedirectedMalloc(const RedirectedMalloc&) = delete;
    RedirectedMalloc& operator=(const RedirectedMalloc&) = delete;
    ~RedirectedMalloc() { put(reinterpret_cast<ULONG_PTR>(runtimeMalloc)); }

private:
    void put(ULONG_PTR function) {
        DWORD protection = 0;
        VirtualProtect(&slot, sizeof slot, PAGE_READWRITE, &protection);
        slot = function;
        VirtualProtect(&slot, sizeof slot, protection, &protection);
    }

    ULONG_PTR& slot = importSlot(L"libstdc++-6.dll", "msvcrt.dll", "malloc");
};

/// What the host sees of the module after a load whose n-th allocation failed, or none if n is 0. Each load starts
/// the module up again, since the last one unloaded it.
Json afterALoad(const path& module, long n) {
    HMODULE handle = nullptr;
    bool reached = false;
    {
        const RedirectedMalloc redirected;
        allocationsUntilFailure = n;
        handle = LoadLibraryExW(module.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
        reached = n > 0 && std::exchange(allocationsUntilFailure, 0) == 0;
    }
    Json seen = {{"reachedTheFailure", reached}};
    if (handle == nullptr) {
        seen["refused"] = GetLastError();
        return seen;
    }
    {
        const standin::LoadedModule loaded(module);
        const standin::MemoryHost host(loaded);
        seen["information"] = standin::informationReport(loaded);
        seen["registry"] = standin::registryReport(host);
        seen["registration"] = reinterpret_cast<decltype(&DllRegisterServer)>(
            standin::platform::findExport(handle, "DllRegisterServer"))();
    }
    FreeLibrary(handle);
    seen["unloaded"] = GetModuleHandleW(module.c_str()) == nullptr;
    return seen;
}

TEST(StartUp, EachFailedAllocationLeavesAWorkingModule) {
    ASSERT_NE(std::getenv("KVR_REGISTRY_IS_DISPOSABLE"), nullptr) << "this test registers the module; use CTest";
    const path module = standin::LoadedModule::defaultPath();
    ASSERT_EQ(GetModuleHandleW(module.c_str()), nullptr) << "the module is loaded, and won't start up";
    const Json clean = afterALoad(module, 0);
    ASSERT_FALSE(clean.contains("refused")) << clean;
    EXPECT_EQ(clean.at("registration"), 0);
    ASSERT_EQ(clean.at("unloaded"), true);
    // Without the memory to find its path, the module is one whose path the system doesn't give, and won't register.
    Json pathless = clean.at("information");
    pathless["modulePath"] = pathless["moduleBasePath"] = "";
    constexpr auto badPath = static_cast<HResult>(0x8007'00A1);

    long n = 1;
    for (Json failed; (failed = afterALoad(module, n)).at("reachedTheFailure"); ++n) {
        ASSERT_FALSE(failed.contains("refused")) << n << ": " << failed;
        ASSERT_EQ(failed.at("unloaded"), true) << n;
        const Json& information = failed.at("information");
        if (information == clean.at("information")) {
            EXPECT_EQ(failed.at("registration"), 0) << n;
        } else {
            EXPECT_TRUE(information == pathless) << n << ": " << Json::diff(clean.at("information"), information);
            EXPECT_EQ(failed.at("registration"), badPath) << n;
        }
        EXPECT_TRUE(failed.at("registry") == clean.at("registry")) << n;
    }
    EXPECT_GT(n, 1) << "the load made no allocation";
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, R"(SOFTWARE\Kavrin)");
}

}  // namespace
}  // namespace kvr::test
