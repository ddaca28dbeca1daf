// A program of its own, because it replaces the allocator for the module and the library too.

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "tests/support/module_test.h"

namespace {

/// Counts down with each allocation; the one that reaches 0 fails.
long allocationsUntilFailure = 0;

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocationsUntilFailure > 0 && --allocationsUntilFailure == 0 ? nullptr : std::malloc(size);
}

void* operator new(std::size_t size) {
    void* memory = operator new(size, std::nothrow);
    return memory != nullptr ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace kvr::test {
namespace {

/// Whether the action came as far as its n-th allocation, which fails.
bool failsAtAllocation(long n, const auto& action) {
    allocationsUntilFailure = n;
    try {
        action();
    } catch (const std::bad_alloc&) {
    }
    return std::exchange(allocationsUntilFailure, 0) == 0;
}

class Allocation : public ModuleTest {
protected:
    CalculationContext context;
};

TEST_F(Allocation, AnItemOfEachKindSurvivesEachFailure) {
    for (const char* name : {"parLinearisation", "phys_diagnosis", "read_func1_AI_out",
                             "Page_alarm_overview_func1_online", "upload_variables", "updateParShowAccess",
                             "func1_blank", "XValue_00_00", "physical_block", "refreshDistanceUnit", "DistUnitRel"}) {
        const std::unique_ptr<CDDObject> object = uncalculated(name);
        for (long n = 1; failsAtAllocation(n, [&] { host.calculator().calculateAttributes01(&context, object.get()); });
             ++n) {
            ASSERT_FALSE(object->getAttributesAvailable()) << name << n;
        }
        EXPECT_EQ(standin::attributeReport(*object), standin::attributeReport(*host.calculate(id(name))));
    }
}

TEST_F(Allocation, AMethodReportsEachFailureByItsResult) {
    context.scenario.input = 1;
    // The reset hands its local variables over to the host.
    for (const char* name : {"WriteTableToDevice_StdLin", "method_phys_factory_reset_device_specific"}) {
        const std::unique_ptr<CDDObject> method = uncalculated(name);
        int result = 1;
        const auto execute = [&] {
            result = 1;
            result = host.calculator().executeMethod(&context, method.get(), 0, false);
        };
        long n = 1;
        for (; failsAtAllocation(n, execute); ++n) {
            ASSERT_EQ(result, -1) << name << " " << n;
        }
        EXPECT_GT(n, 1) << name;
        EXPECT_EQ(result, 0) << name;
    }
}

TEST_F(Allocation, DispatchAndUnconditionalValidityNeedNone) {
    const std::unique_ptr<CDDObject> block = uncalculated("physical_block");
    EXPECT_FALSE(failsAtAllocation(1, [&] { host.calculator().calculateAttributes01(&context, block.get()); }));
    for (const long item : {id("parTankShape"), id("DTM_reset"), id("setIsOnline")}) {
        EXPECT_FALSE(failsAtAllocation(1, [&] { host.validity(item, context); })) << item;
    }
}

/// What became of a child process: `ending` is empty if it ended with 0, and `report` is what it reported then.
struct Outcome {
    std::string ending;
    Json report;
};

Outcome inAProcessOfItsOwn(const std::function<Json()>& report) {
    int output[2];
    if (pipe(output) != 0) {
        throw std::runtime_error("no pipe");
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(output[0]);
        int status = 1;
        try {
            const std::string text = report().dump();
            status = write(output[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 1;
        } catch (...) {
            status = 2;
        }
        std::exit(status);  // not back into the test; on the way out, the sanitizer looks for leaks
    }
    close(output[1]);
    std::string text;
    char buffer[65536];
    for (ssize_t size; (size = read(output[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(size));
    }
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) {
        return {std::string("killed by ") + strsignal(WTERMSIG(status)), {}};
    }
    if (WEXITSTATUS(status) != 0) {
        return {
            WEXITSTATUS(status) == 2 ? "let an exception through" : "ended with " + std::to_string(WEXITSTATUS(status)),
            {}};
    }
    return {"", Json::parse(text)};
}

/// What the host sees of the module after a load whose n-th allocation failed, or none if n is 0. The load must run
/// in a process of its own, since a module that is loaded already doesn't start up again.
Outcome afterALoad(long n) {
    return inAProcessOfItsOwn([n] {
        const std::string path = standin::LoadedModule::defaultPath().string();
        allocationsUntilFailure = n;
        void* handle = dlopen(path.c_str(), RTLD_NOW);
        const bool reached = n > 0 && std::exchange(allocationsUntilFailure, 0) == 0;
        Json seen = {{"reachedTheFailure", reached}};
        if (handle == nullptr) {
            seen["refused"] = dlerror();
            return seen;
        }
        const standin::LoadedModule module(path);
        const standin::MemoryHost host(module);
        seen["information"] = standin::informationReport(module);
        seen["registry"] = standin::registryReport(host);
        dlclose(handle);
        return seen;
    });
}

TEST(StartUp, EachFailedAllocationLeavesAWorkingModule) {
    const std::string path = standin::LoadedModule::defaultPath().string();
    ASSERT_EQ(dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "the module is loaded, and won't start up";
    const Outcome clean = afterALoad(0);
    ASSERT_EQ(clean.ending, "");
    ASSERT_FALSE(clean.report.contains("refused")) << clean.report;
    Json pathless = clean.report.at("information");
    pathless["modulePath"] = pathless["moduleBasePath"] = "";

    long n = 1;
    for (;; ++n) {
        const Outcome failed = afterALoad(n);
        ASSERT_EQ(failed.ending, "") << "the load whose allocation " << n << " failed";
        if (!failed.report.at("reachedTheFailure")) {
            break;
        }
        ASSERT_FALSE(failed.report.contains("refused")) << n << ": " << failed.report;
        // Without the memory to find its path, the module is one whose path the system doesn't give.
        const Json& information = failed.report.at("information");
        EXPECT_TRUE(information == clean.report.at("information") || information == pathless)
            << n << ": " << Json::diff(clean.report.at("information"), information);
        EXPECT_TRUE(failed.report.at("registry") == clean.report.at("registry")) << n;
    }
    EXPECT_GT(n, 1) << "the load made no allocation";
}

}  // namespace
}  // namespace kvr::test
