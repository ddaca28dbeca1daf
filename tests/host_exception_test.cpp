// An exception of the host crosses the module on its way back, which on Windows takes a runtime shared by all DLLs.

#include <exception>

#include "tests/support/faulty_host.h"
#include "tests/support/module_test.h"

namespace kvr::test {
namespace {

using HostException = ModuleTest;

TEST_F(HostException, ComesBackIntactAndLeavesTheModuleUsable) {
    FaultyHost faulty(host);
    faulty.failAt(1, FaultyHost::throws);
    host.calculator().init(&faulty);
    try {
        host.calculate(id("parEmptyCalibration"));
        ADD_FAILURE() << "nothing was thrown";
    } catch (const HostFailure& failure) {
        EXPECT_EQ(failure.reason, HostFailure().reason);
    }
    EXPECT_EQ(std::uncaught_exceptions(), 0);

    host.calculator().init(&host);
    EXPECT_TRUE(has(show("parEmptyCalibration"), {{"available", true}}));
}

}  // namespace
}  // namespace kvr::test
