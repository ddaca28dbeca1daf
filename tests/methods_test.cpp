#include <cmath>
#include <limits>
#include <set>

#include "library/method.h"
#include "tests/support/faulty_host.h"
#include "tests/support/module_test.h"

namespace kvr::test {
namespace {

using Steps = std::vector<Json>;

Json put(const std::string& variable, const Json& value) { return {{"put", variable}, {"value", value}}; }
Json status(int code) { return put("StatusCallback_StdLin", code); }
Json progress(int points) { return put("ProgressCallback_StdLin", points); }
/// The command of this name, sent in the direction that the name begins with.
Json send(const std::string& command) { return {{command.substr(0, command.find('_')), command}}; }
Json save() { return {{"save", true}}; }

Steps operator+(Steps head, const Steps& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

Steps points(const std::string& direction) {
    Steps steps;
    for (int n = 0; n < 32; ++n) {
        steps.push_back(progress(n));
        steps.push_back(send(direction + "_LEInputLevelManual_1_" + std::to_string(n)));
    }
    steps.push_back(progress(32));
    return steps;
}

Steps invalidation() { return {status(21), progress(0), save()}; }

/// The name of the command that a step sends, or the empty text.
std::string commandOf(const Json& step) { return step.value("read", step.value("write", "")); }

::testing::AssertionResult did(const Json& report, const Steps& steps, int result = 0) {
    return has(report, {{"operations", steps}, {"errors", Json::array()}, {"result", result}});
}

struct Transfer {
    std::string method;
    Steps steps;
    Steps closing;

    Steps whole() const { return steps + closing + Steps{progress(0), save()}; }
};

std::vector<Transfer> transfers() {
    const Steps writeTable = Steps{send("write_parCustomerUnitPA")} + points("write") +
                             Steps{status(19), send("write_parLinearisation"), status(20)};
    return {
        {"ReadTableFromDevice_StdLin",
         Steps{progress(0), status(7), send("read_parCustomerUnitPA"), send("read_parDistanceUnitPA")} + points("read"),
         {status(8), status(0)}},
        {"WriteTableToDevice_StdLin",
         Steps{progress(0), status(9), send("read_parLevelUllageMode"), send("read_parLinearisation"),
               send("write_parLevelUllageMode")} +
             writeTable,
         {status(10), status(0)}},
        {"actualize_lin2_readfromdevice_pre", {progress(0), status(0), status(11)}, {status(12), status(13)}},
        {"actualize_lin2_readfromdevice_post", Steps{progress(0)} + points("read"), {status(14)}},
        {"actualize_lin2_writetodevice_pre", {progress(0), status(0), status(15)}, {status(16)}},
        {"actualize_lin2_writetodevice_post", Steps{progress(0), status(17)} + writeTable, {status(18)}},
    };
}

class Methods : public ModuleTest {
protected:
    Methods() { set({{"parLevelUllageMode", 0}}); }

    Json run(const std::string& method, const Values& values = {}) {
        set(values);
        return standin::runReport(host, id(method), {}, false);
    }

    Json runFailing(const std::string& method, const std::string& command, bool ignoreAbort) {
        return standin::runReport(host, id(method), {.input = {}, .failingCommand = id(command)}, ignoreAbort);
    }

    Json resetWith(std::optional<double> input, bool ignoreAbort) {
        return standin::runReport(host, id("method_phys_factory_reset_device_specific"),
                                  {.input = input, .failingCommand = {}}, ignoreAbort);
    }

    int executeId(long item) {
        CalculationContext context;
        CDDMethod method(CDDDefinition(item, "any", ddKindMethod));
        return host.calculator().executeMethod(&context, &method, 0, false);
    }

    double valueOf(const std::string& variable) const { return host.value(id(variable)).getDouble(); }
};

TEST_F(Methods, AreOnlineIfTheySendCommandsOrAreNamedSo) {
    const std::set<std::string> unavailableSenders = {"GetNumericSoftwareRevision", "uploadVariablesPreWriteActions",
                                                      "uploadVariablesPostWriteActions"};
    for (const std::string& name : namesOf(ddKindMethod)) {
        const Steps steps = standin::runReport(host, id(name), {.input = 1, .failingCommand = {}}, false)["operations"];
        const bool sends = std::ranges::any_of(steps, [](const Json& step) { return !commandOf(step).empty(); });
        const bool isOnline = sends || unavailableSenders.contains(name) || name.ends_with("_online");

        const Json method = show(name);
        EXPECT_TRUE(has(method, {{"access", isOnline ? 0 : 1}, {"classes", Json::array({14})}, {"help", nullptr}}));
        EXPECT_NE(method.value("label", ""), "") << name;
    }
}

TEST_F(Methods, ReplaceAnEarlierClassAndValidity) {
    CalculationContext context;
    CDDMethod method(*host.registered(id("setIsOnline")).getcDefinition());
    for (const enumDDMethodClass code :
         {ddMethodClass2, ddMethodClassOutput, ddMethodClassContained, ddMethodClassDynamic, ddMethodClass10,
          ddMethodClass11, ddMethodClass16, ddMethodClass13, ddMethodClass18, ddMethodClassLocal}) {
        method.getClass()->putClassInfo(code, true);
    }
    method.putValidity(false);
    host.calculator().calculateAttributes01(&context, &method);
    EXPECT_THAT(method.getAttributes().classes.getCodes(), ::testing::ElementsAre(ddMethodClassContained));
    EXPECT_EQ(method.getAttributes().validity, true);
}

TEST_F(Methods, TheAccessCodeGivesRightsAndLocking) {
    for (const auto& [code, rights, locking] : std::vector<std::array<int, 3>>{{accessCode::customer, 4, 1},
                                                                               {accessCode::service, 3, 1},
                                                                               {accessCode::debug, 6, 1},
                                                                               {accessCode::serviceView, 2, 0},
                                                                               {accessCode::whg, 5, 0},
                                                                               {accessCode::hardLock, 7, 1},
                                                                               {noAccessCode, 0, 0},
                                                                               {accessCode::customer + 65536, 0, 0}}) {
        EXPECT_TRUE(did(run("updateParShowAccess", {{"parOperationCode", code}}),
                        {put("parShowAccess", rights), put("parWriteLocking", locking), save()}));
    }
    EXPECT_TRUE(did(run("updateParShowAccess", {{"parOperationCode", accessCode::customer + 0.5}}), {}, -1));
}

TEST_F(Methods, TheProcessConditionGivesTheDamping) {
    int condition = 0;
    for (const double damping : {3.0, 10.0, 3.0, 3.0, 0.0, 0.0, 3.0}) {
        EXPECT_TRUE(did(run("synchronizeParProcessConditionToParOutputDamping", {{"parProcessCondition", condition++}}),
                        {put("parOutputDamping", damping), save()}));
    }
}

TEST_F(Methods, SetAndCopyValues) {
    for (const auto& [method, step] : std::vector<std::pair<std::string, Json>>{
             {"setIsOnline", put("IsOnline", 1)},
             {"PostReadPhys_software_rev", put("parSoftwareVersion", 2)},
             {"preOperationCodeModified", put("parOperationCode", 65535)},
             {"m_CopyLocalToDevice_CustomerUnit_online", put("parCustomerUnit", 1038)},
             {"m_CopyLocalToDevice_CustomerUnit_offline", put("parCustomerUnit", 1038)},
             {"m_CopyDeviceToLocal_CustomerUnit_online", put("parLocalCustomerUnit_StdLin", 1088)},
             {"m_CopyDeviceToLocal_CustomerUnit_offline", put("parLocalCustomerUnit_StdLin", 1088)},
         }) {
        set({{"preOperationCode", 65535}, {"parLocalCustomerUnit_StdLin", 1038}, {"parCustomerUnit", 1088}});
        EXPECT_TRUE(did(run(method), {step, save()})) << method;
    }
}

TEST_F(Methods, CountModificationsOfTheTableOnlyOnline) {
    const auto with = [](int isOnline, int mode, int modifications) {
        return Values{{"IsOnline", isOnline}, {"parLinearisation", mode}, {"parLocalTableModified", modifications}};
    };
    EXPECT_TRUE(did(run("method_table_modified", with(0, 242, 32766)), {}));
    EXPECT_TRUE(did(run("method_table_modified_lin", with(0, 242, 32766)), {}));

    EXPECT_TRUE(
        did(run("method_table_modified_lin", with(1, 242, 32766)), {put("parLocalTableModified", 32767), save()}));
    EXPECT_TRUE(did(run("method_table_modified_lin", with(1, 240, 32767)), {}));
    EXPECT_TRUE(did(run("method_table_modified", with(1, 240, 32767)), {put("parLocalTableModified", -32768), save()}));
}

TEST_F(Methods, ConvertShortLengthsOnlyBetweenTheSystems) {
    const std::pair<int, bool> units[] = {{1010, false}, {1013, false}, {1018, true}, {1019, true}, {0, false}};
    for (const auto& [from, wasImperial] : units) {
        for (const auto& [to, isImperial] : units) {
            Steps expected;
            for (const std::string& length : shortLengths) {
                set({{length, wasImperial ? 3.0 : 100.0}});
                if (wasImperial != isImperial) {
                    expected.push_back(put(length, isImperial ? 3.937008 : 76.2));
                }
            }
            EXPECT_TRUE(did(run("unitsMetricAndNonMetric", {{"preDistanceUnit", from}, {"parDistanceUnit", to}}),
                            expected + Steps{put("preDistanceUnit", to), save()}))
                << from << " to " << to;
            EXPECT_TRUE(did(run("unitsMetricAndNonMetric", {{"preDistanceUnit", to}, {"parDistanceUnit", to}}),
                            {put("preDistanceUnit", to), save()}));
        }
    }
}

TEST_F(Methods, ConvertNoLengthIfOneWouldNotBeFinite) {
    const auto outOfRange = [](const std::string& length) {
        return ":   0,  0 : value out of range (convert units) for object " + length;
    };
    const double infinite = std::numeric_limits<double>::infinity();
    const struct {
        std::pair<int, int> units;
        Values values;
        Json errors;
    } cases[] = {
        {{1018, 1010}, {{"parZeroDistance", 3.4e38}}, {outOfRange("parZeroDistance")}},
        {{1019, 1013},
         {{"parZeroDistance", 3.4e38}, {"parLevelSpeed", -2e38}},
         {outOfRange("parZeroDistance"), outOfRange("parLevelSpeed")}},
        {{1010, 1018}, {{"parTubeDiameter", -infinite}}, {outOfRange("parTubeDiameter")}},
        {{1019, 1010}, {{"parZeroDistance", std::nan("")}, {"parFACWidth", 2e37}}, {outOfRange("parFACWidth")}},
    };
    for (const auto& [units, values, errors] : cases) {
        for (const std::string& length : shortLengths) {
            set({{length, 1.0}});
        }
        set(values);
        EXPECT_TRUE(
            has(run("unitsMetricAndNonMetric", {{"preDistanceUnit", units.first}, {"parDistanceUnit", units.second}}),
                {{"operations", Json::array()}, {"errors", errors}, {"result", -1}}))
            << errors;
    }

    // A length that is not a number is left as it is, and the others are converted.
    Steps expected;
    for (const std::string& length : shortLengths) {
        set({{length, length == "parTubeDiameter" ? std::nan("") : 1.0}});
        if (length != "parTubeDiameter") {
            expected.push_back(put(length, 25.4));
        }
    }
    EXPECT_TRUE(did(run("unitsMetricAndNonMetric", {{"preDistanceUnit", 1018}, {"parDistanceUnit", 1013}}),
                    expected + Steps{put("preDistanceUnit", 1013), save()}));
    EXPECT_TRUE(std::isnan(valueOf("parTubeDiameter")));
}

TEST_F(Methods, SendTheirCommandsInOrderUpToTheOneThatFails) {
    const auto reset = [](int code) {
        return Steps{put("phys_factory_reset", code), send("write_phys_factory_reset"), save()};
    };
    set({{"parDistanceUnit", 1018}, {"preDistanceUnit", 1010}});
    for (const auto& [method, steps] : std::vector<std::pair<std::string, Steps>>{
             {"method_phys_factory_reset_params", reset(1)},
             {"method_phys_factory_reset_warm", reset(2506)},
             {"method_phys_factory_reset_address", reset(2712)},
             {"set_unit_to_bus_online_post_edit",
              {send("write_parPASetUnitToBus"), send("read_func1_AI_out_scale_2"), send("read_func1_AI_out_scale")}},
             {"downloadVariablesPreReadActions",
              {send("read_phys_software_rev"), send("read_parOperationCode"), send("read_parDistanceUnitPA"),
               put("preDistanceUnit", 1018), save()}},
         }) {
        EXPECT_TRUE(did(run(method), steps));
        for (auto step = steps.begin(); step != steps.end(); ++step) {
            if (const std::string command = commandOf(*step); !command.empty()) {
                EXPECT_TRUE(did(runFailing(method, command, false), Steps(steps.begin(), step + 1), -2));
                EXPECT_TRUE(did(runFailing(method, command, true), steps, -1));
            }
        }
    }
}

TEST_F(Methods, SendOnlyAResetCodeThatFits) {
    for (const bool ignoreAbort : {false, true}) {
        for (const int code : {-32768, 0, 32767}) {
            EXPECT_TRUE(did(resetWith(code, ignoreAbort),
                            {put("phys_factory_reset", code), send("write_phys_factory_reset"), save()}));
        }
        for (const double input : {-32769.0, 32768.0, 65537.0, 4294967297.0, 1.5, 1.00000001, 1e300, std::nan("")}) {
            EXPECT_TRUE(did(resetWith(input, ignoreAbort), {}, -1)) << input;
        }
        EXPECT_TRUE(did(resetWith(std::nullopt, ignoreAbort), {}, ignoreAbort ? -1 : -2));
    }
}

TEST_F(Methods, TransferTheTable) {
    for (const int mode : {0, 2}) {
        for (const Transfer& transfer : transfers()) {
            EXPECT_TRUE(did(run(transfer.method, {{"parLevelUllageMode", mode}}), transfer.whole()));
        }
    }
    EXPECT_TRUE(did(run("abort_ReadTableFromDevice_StdLin"), invalidation()));
    EXPECT_TRUE(did(run("abort_WriteTableToDevice_StdLin"), invalidation()));
}

TEST_F(Methods, WriteNoTableUnlessTheModeUsesTheCustomerUnit) {
    const Steps reads = {progress(0), status(9), send("read_parLevelUllageMode"), send("read_parLinearisation")};
    for (const int mode : {-1, 1, 3, 4}) {
        EXPECT_TRUE(did(run("WriteTableToDevice_StdLin", {{"parLevelUllageMode", mode}}), reads + invalidation(), -1));
    }
}

TEST_F(Methods, AFailedCommandLeavesTheTableInvalid) {
    for (const auto& [method, steps, closing] : transfers()) {
        // With the abort ignored, the rest of the table goes out, but not the linearisation that would apply it: the
        // steps from status 19 to status 20. A failed linearisation itself is not reported as activated: status 20.
        const auto activation = std::ranges::find(steps, status(19)) - steps.begin();
        const auto activated = std::ranges::find(steps, status(20)) - steps.begin();
        for (auto step = steps.begin(); step != steps.end(); ++step) {
            if (const std::string command = commandOf(*step); !command.empty()) {
                ASSERT_TRUE(
                    did(runFailing(method, command, false), Steps(steps.begin(), step + 1) + invalidation(), -2));
                Steps ignoring = steps;
                if (const auto failed = step - steps.begin(); failed < activated && activated < std::ssize(steps)) {
                    ignoring.erase(ignoring.begin() + std::max(activation, failed + 1),
                                   ignoring.begin() + activated + 1);
                }
                ASSERT_TRUE(did(runFailing(method, command, true), ignoring + invalidation(), -1)) << command;
            }
        }
    }
}

TEST_F(Methods, ThoseNotAvailableSaySoAndChangeNothing) {
    for (const std::string name :
         {"method_check_func1_AI_alarm_hys", "method_check_func1_AI_alarm_hys_online", "method_set_status_limit_1",
          "method_set_status_limit_1_offline", "GetNumericSoftwareRevision", "method_set",
          "uploadVariablesPreWriteActions", "uploadVariablesPostWriteActions", "std_NodeAddress", "std_LoadinDevice",
          "std_LoadinPC", "std_Funktionsleiste", "std_Statuszeile", "std_Update", "method_parDistanceUnit_offline",
          "parLevelUllageMode_offline", "set_unit_to_bus_offline_post_edit"}) {
        EXPECT_TRUE(has(run(name), {{"operations", Json::array()},
                                    {"errors", Json::array({":   0,  0 : method not available: " + name})},
                                    {"result", -1}}));
    }
}

TEST_F(Methods, AnIdThatIsNoMethodIsReportedUnlessNegative) {
    EXPECT_EQ(executeId(-1), -1);
    EXPECT_EQ(host.calculator().executeMethod(nullptr, nullptr, 0, false), -1);
    EXPECT_TRUE(host.errors().empty());

    for (const long item : {0L, id("parEmptyCalibration"), unknownId, 65536 + id("setIsOnline")}) {
        EXPECT_EQ(executeId(item), -1);
    }
    ASSERT_EQ(host.errors().size(), 4U);
    EXPECT_STREQ(host.errors().back().ptr(), ":   0,  0 : illegal method ID (execute)");
}

TEST_F(Methods, NoneRunsWithoutHostOrItems) {
    host.calculator().detach();
    EXPECT_TRUE(did(run("setIsOnline"), {}, -1));

    const std::unique_ptr<IAttributeCalculation> unbuilt = module.createCalculator();
    unbuilt->init(&host);
    CalculationContext context;
    EXPECT_EQ(unbuilt->executeMethod(&context, host.calculate(id("setIsOnline")).get(), 0, false), -1);
    EXPECT_TRUE(context.operations.empty());
}

TEST_F(Methods, ABrokenHostGetsAFailureAndNoException) {
    FaultyHost faulty(host);
    host.calculator().init(&faulty);
    faulty.failAt(1, FaultyHost::throws, hostCall::errorReport);
    EXPECT_EQ(executeId(0), -1);
    faulty.failAt(1, FaultyHost::throws, hostCall::errorReport);
    EXPECT_TRUE(did(run("std_Update"), {}, -1));

    for (const FaultyHost::Fault fault : {FaultyHost::findsNothing, FaultyHost::throws}) {
        faulty.failAt(1, fault, hostCall::contextCreation);
        EXPECT_TRUE(did(run("setIsOnline"), {}, -1));
    }
}

TEST_F(Methods, AnExceptionAtAnyStepLeavesTheTableInvalid) {
    FaultyHost faulty(host);
    host.calculator().init(&faulty);
    for (const Transfer& transfer : transfers()) {
        Steps taken;
        for (int n = 0; const Json& step : transfer.whole()) {
            faulty.failAt(++n, FaultyHost::throws, hostCall::methodStep);
            set({{"StatusCallback_StdLin", 0}, {"ProgressCallback_StdLin", 5}});
            ASSERT_TRUE(did(run(transfer.method), taken + invalidation(), -1));
            ASSERT_EQ(valueOf("StatusCallback_StdLin"), 21);
            ASSERT_EQ(valueOf("ProgressCallback_StdLin"), 0);
            taken.push_back(step);
        }
    }
}

}  // namespace
}  // namespace kvr::test
