// A program of its own, because it replaces the allocator for the module and the library too.

#include <cstdlib>
#include <new>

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

}  // namespace
}  // namespace kvr::test
