// The module under a host that fails or answers nonsense. The sanitizers turn a leak or a bad access into a failure.

#include <climits>
#include <cmath>

#include "tests/support/module_test.h"

namespace kvr::test {
namespace {

struct HostFailure {};

/// Stands between a calculator and the in-memory host, and spoils the answers as told.
class FaultyHost final : public ICalculationHost, public IItemRegistry {
public:
    enum class Answers { normal, nothing, noRegistry };

    explicit FaultyHost(standin::MemoryHost& sound) : inner(sound) {}

    /// Counts down with each call; the call that reaches 0 throws.
    int callsUntilFailure = 0;
    Answers answers = Answers::normal;

    IMethodContext* createMethodContext(CalculationContext* context) override {
        return respond() ? inner.createMethodContext(context) : nullptr;
    }
    IItemRegistry* getItemRegistry() override {
        respond();
        return answers == Answers::noRegistry ? nullptr : this;
    }
    IErrorReporter* getErrorReporter() override { return respond() ? &inner : nullptr; }

    void registerObject(CDDObject*) override { respond(); }
    void putRequestVariables(CDDTransactionRef*, CDDDefinitionSet*) override { respond(); }
    void putReplyVariables(CDDTransactionRef*, CDDDefinitionSet*) override { respond(); }
    void putVariableSet(CDDDefinition*, CDDDefinitionSet*) override { respond(); }
    CDDBlock* getBlock(CalculationContext* context, CDDDefinition* block) override {
        return respond() ? inner.getBlock(context, block) : nullptr;
    }
    CDDObject* getObject(CalculationContext* context, CDDDefinition* item) override {
        return respond() ? inner.getObject(context, item) : nullptr;
    }
    CDDObject* getMember(CalculationContext* context, CDDObject* collection, CStrPP name) override {
        return respond() ? inner.getMember(context, collection, name) : nullptr;
    }
    CDDCommonVariant* getCurrentValue(CalculationContext* context, CDDDefinition* variable) override {
        return respond() ? inner.getCurrentValue(context, variable) : nullptr;
    }

private:
    bool respond() {
        if (callsUntilFailure > 0 && --callsUntilFailure == 0) {
            throw HostFailure();
        }
        return answers == Answers::normal;
    }

    standin::MemoryHost& inner;
};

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
        faulty.callsUntilFailure = n;
        try {
            action();
        } catch (const HostFailure&) {
            return true;
        }
        EXPECT_GT(std::exchange(faulty.callsUntilFailure, 0), 0) << "the failure was swallowed";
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
    int failures = 0;
    for (const int code : {accessCode::debug, noAccessCode}) {
        set({{"parOperationCode", code}});
        for (const long item : host.itemIds()) {
            const std::unique_ptr<CDDObject> object = host.registered(item).clone();
            for (int n = 1; failsAtCall(n, [&] { request(*object); }); ++n) {
                ++failures;
            }
            EXPECT_EQ(standin::attributeReport(*object), standin::attributeReport(*host.calculate(item)));
        }
    }
    EXPECT_GT(failures, 0);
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
    EXPECT_EQ(n - 2, 2 * 1141 + 4 * 381 + 1 + 434);
}

TEST_F(Robustness, WithoutAnswersNoRuleGrantsWriting) {
    for (const auto answers : {FaultyHost::Answers::nothing, FaultyHost::Answers::noRegistry}) {
        faulty.answers = answers;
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
        const std::unique_ptr<CDDObject> calibration = host.registered(id("parEmptyCalibration")).clone();
        request(*calibration);
        EXPECT_TRUE(has(standin::attributeReport(*calibration),
                        {{"handling", {"read"}}, {"min", 0.0}, {"max", nullptr}, {"default", 22.0}}));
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
            calculator->executeMethod(&context, host.registered(id(method)).clone().get(), 0, false);
        }
    }
}

}  // namespace
}  // namespace kvr::test
