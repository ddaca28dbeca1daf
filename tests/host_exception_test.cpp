// An exception of the host crosses the module on its way back, which on Windows takes a runtime shared by all DLLs.

#include <exception>

#include "tests/support/module_test.h"

namespace kvr::test {
namespace {

/// A type that the module knows nothing of.
struct HostFailure {
    std::string reason;
};

class FailingHost final : public ICalculationHost {
public:
    IMethodContext* createMethodContext(CalculationContext*) override { return nullptr; }
    IItemRegistry* getItemRegistry() override { throw HostFailure{"the device has gone"}; }
    IErrorReporter* getErrorReporter() override { return nullptr; }
};

using HostException = ModuleTest;

TEST_F(HostException, ComesBackIntactAndLeavesTheModuleUsable) {
    FailingHost failing;
    host.calculator().init(&failing);
    try {
        host.calculate(id("parEmptyCalibration"));
        ADD_FAILURE() << "nothing was thrown";
    } catch (const HostFailure& failure) {
        EXPECT_EQ(failure.reason, "the device has gone");
    }
    EXPECT_EQ(std::uncaught_exceptions(), 0);

    host.calculator().init(&host);
    EXPECT_TRUE(has(show("parEmptyCalibration"), {{"available", true}}));
}

}  // namespace
}  // namespace kvr::test
