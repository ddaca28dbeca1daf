// The module under a host that fails or answers nonsense. The sanitizers turn a leak or a bad access into a failure.

#include <climits>
#include <cmath>

#include "tests/support/faulty_host.h"
#include "tests/support/module_test.h"

namespace kvr::test {
namespace {

class Robustness : public ModuleTest {
protected:
    Robustness() {
        calculator->init(&faulty);
        calculator->buildItems();
    }

    /// Asks for the item's attributes and then its validity.
    void request(CDDObject& object) {
        CalculationContext context;
        calculator->calculateAttributes01(&context, &object);
        if (object.getKind() == ddKindVariable) {
            calculator->calculateVariableValidity(&context, &object);
        } else if (object.getKind() == ddKindMenu) {
            calculator->calculateMenuValidity(&context, &object);
        }
    }

    /// Whether the action came as far as the n-th call of the host. If so, that failure must come out of it.
    bool failsAtCall(int n, const auto& action) {
        faulty.failAt(n, FaultyHost::throws);
        try {
            action();
        } catch (const HostFailure&) {
            return true;
        }
        EXPECT_TRUE(faulty.callOffFault()) << "the failure was swallowed";
        return false;
    }

    FaultyHost faulty{host};
    std::unique_ptr<IAttributeCalculation> calculator = module.createCalculator();
};

TEST_F(Robustness, EveryItemIsAvailableAndTheSameWhenCalculatedAgain) {
    for (const long item : host.itemIds()) {
        const std::unique_ptr<CDDObject> object = host.calculate(item);
        const Json first = standin::attributeReport(*object);
        request(*object);
        EXPECT_TRUE(has(first, {{"available", true}}));
        EXPECT_EQ(standin::attributeReport(*object), first);
    }
}

TEST_F(Robustness, EveryItemSurvivesAFailureOfEachHostCall) {
    for (const int code : {accessCode::debug, noAccessCode}) {
        set({{"parOperationCode", code}});
        for (const long item : host.itemIds()) {
            CalculationContext undisturbedContext;
            const Json undisturbed = standin::attributeReport(*host.calculate(item, undisturbedContext));
            const std::unique_ptr<CDDObject> object = host.registered(item).clone();
            std::ptrdiff_t failures = 0;
            for (int n = 1; failsAtCall(n, [&] { request(*object); }); ++n) {
                ++failures;
                // What the failed calculation left behind must not show in the next one.
                request(*object);
                ASSERT_EQ(standin::attributeReport(*object), undisturbed) << item << " after failing at call " << n;
            }
            // Each value read is a call that can fail.
            EXPECT_GE(failures, std::ssize(undisturbedContext.reads)) << item;
        }
    }
}

TEST_F(Robustness, EveryMethodReportsAFailureOfEachHostCallByItsResult) {
    const struct {
        standin::MethodScenario scenario;
        bool ignoreAbort;
    } cases[] = {
        {{.input = 1, .failingCommand = {}}, false},
        {{.input = {}, .failingCommand = id("write_parLinearisation")}, false},
        {{.input = {}, .failingCommand = id("write_parLinearisation")}, true},
    };
    // With these, each method takes its longest way. Some methods change them.
    const Values values = {{"IsOnline", 1},
                           {"parLinearisation", 242},
                           {"parLevelUllageMode", 0},
                           {"preDistanceUnit", 1010},
                           {"parDistanceUnit", 1018}};
    host.calculator().init(&faulty);
    for (const std::string& method : namesOf(ddKindMethod)) {
        for (const auto& given : cases) {
            const auto run = [&] {
                set(values);
                CalculationContext context;
                context.scenario = given.scenario;
                const int result = host.execute(id(method), context, given.ignoreAbort);
                return std::pair(result, context.operations.size());
            };
            const auto undisturbed = run();
            int n = 0;
            for (bool hasFailed = true; hasFailed;) {
                faulty.failAt(++n, FaultyHost::throws);
                const auto outcome = run();
                hasFailed = !faulty.callOffFault();
                ASSERT_EQ(outcome, hasFailed ? std::pair(-1, outcome.second) : undisturbed) << method << " " << n;
            }
            EXPECT_GT(n, 2) << method;
        }
    }
}

TEST_F(Robustness, BuildingTheItemsSurvivesAFailureOfEachHostCall) {
    // The last relation's routine needs definitions from early in the build.
    const CDDObject& relation = host.registered(id("parLevelUllageMode_notdynamic_refresh"));
    int n = 1;
    for (bool hasFailed = true; hasFailed; ++n) {
        calculator = module.createCalculator();
        calculator->init(&faulty);
        hasFailed = failsAtCall(n, [&] { calculator->buildItems(); });

        const std::unique_ptr<CDDObject> object = relation.clone();
        request(*object);
        if (!object->getAttributesAvailable()) {
            calculator->buildItems();
            request(*object);
        }
        ASSERT_TRUE(object->getAttributesAvailable()) << n;
    }
    // The registry is fetched for each item and each set of a transaction, but only once for the variable sets.
    const std::size_t items = host.itemIds().size();
    const std::size_t commands = namesOf(ddKindCommand).size();
    EXPECT_EQ(n - 2, 2 * items + 4 * commands + 1 + namesOf(ddKindVariable).size());
}

TEST_F(Robustness, WithoutAnswersNoRuleGrantsWriting) {
    for (const unsigned unanswered : {hostCall::lookUp | hostCall::currentValue, hostCall::any}) {
        faulty.unanswered = unanswered;
        calculator->buildItems();
        for (const long item : host.itemIds()) {
            const std::unique_ptr<CDDObject> object = host.registered(item).clone();
            request(*object);
            const Json report = standin::attributeReport(*object);
            EXPECT_TRUE(has(report, {{"available", true}, {"block", nullptr}}));
            for (const Json& entry : report.value("entries", Json::array())) {
                EXPECT_TRUE(host.findItem(entry["item"].get<std::string>())) << report["name"];
            }
            if (isWritable(report)) {
                // Then no value at all may take the right away.
                for (const CDDCommonVariant& value : {CDDCommonVariant(1), CDDCommonVariant(accessCode::hardLock)}) {
                    CalculationContext context;
                    host.calculate(item, context);
                    for (const long variable : context.reads) {
                        host.setValue(variable, value);
                    }
                    EXPECT_TRUE(isWritable(standin::itemReport(host, item))) << report["name"];
                }
            }
        }
        const std::unique_ptr<CDDObject> calibration = uncalculated("parEmptyCalibration");
        request(*calibration);
        EXPECT_TRUE(has(standin::attributeReport(*calibration),
                        {{"handling", {"read"}}, {"min", 0.0}, {"max", nullptr}, {"default", 22.0}}));

        CalculationContext context;
        EXPECT_FALSE(calculator->calculateMenuValidity(&context, uncalculated("Tab_s_PA_Profil_online").get()));
        EXPECT_TRUE(calculator->calculateMenuValidity(&context, uncalculated("Tab_s_PA_Profil_RO_online").get()));
    }
}

TEST_F(Robustness, EveryItemCopesWithOddValues) {
    const CDDCommonVariant oddValues[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, INT_MIN, INT_MAX, "8643", {}};
    for (const CDDCommonVariant& value : oddValues) {
        for (const std::string& variable : namesOf(ddKindVariable)) {
            set({{variable, value}});
        }
        for (const long item : host.itemIds()) {
            const std::unique_ptr<CDDObject> object = host.registered(item).clone();
            request(*object);
            EXPECT_TRUE(object->getAttributesAvailable()) << item;
        }
        EXPECT_FALSE(isWritable(show("parOutputOnAlarm")));
        for (const std::string& method : namesOf(ddKindMethod)) {
            CalculationContext context;
            const int result = calculator->executeMethod(&context, uncalculated(method).get(), 0, false);
            EXPECT_THAT(result, ::testing::AnyOf(0, -1, -2)) << method;
            for (const standin::MethodOperation& operation : context.operations) {
                if (operation.kind == standin::MethodOperation::put) {
                    EXPECT_TRUE(std::isfinite(operation.value.getDouble())) << method << " puts an odd value";
                }
            }
        }
    }
}

}  // namespace
}  // namespace kvr::test
