#include <algorithm>

#include "calculator/owned_object_list.h"
#include "library/menu.h"
#include "library/variable.h"
#include "tests/support/module_test.h"

namespace kvr::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class Calculator : public ModuleTest {
protected:
    bool calculates(IAttributeCalculation& calculator, CDDObject& object) {
        const Json before = standin::attributeReport(object);
        EXPECT_EQ(calculator.calculateAttributes01(&context, &object), &object);
        return standin::attributeReport(object) != before;
    }

    void expectToServeNothing(IAttributeCalculation& calculator) {
        const std::unique_ptr<CDDObject> variable = uncalculated("parShowAccess");
        const std::unique_ptr<CDDObject> method = uncalculated("setIsOnline");
        EXPECT_TRUE(calculator.isReady());
        EXPECT_FALSE(calculates(calculator, *variable));
        EXPECT_FALSE(calculator.calculateVariableValidity(&context, variable.get()));
        EXPECT_EQ(calculator.executeMethod(&context, method.get(), 0, false), -1);
    }

    CalculationContext context;
};

TEST_F(Calculator, RegistersEveryItemOnceKindByKind) {
    const Json objects = standin::registryReport(host)["objects"];
    std::vector<std::pair<std::string, int>> runs;
    std::vector<long> ids;
    for (const Json& object : objects) {
        const std::string kind = object["kind"] == "refresh" || object["kind"] == "unit" ? "relation" : object["kind"];
        if (runs.empty() || runs.back().first != kind) {
            runs.emplace_back(kind, 0);
        } else {
            EXPECT_GT(object["id"], ids.back());
        }
        ++runs.back().second;
        ids.push_back(object["id"]);
    }
    EXPECT_THAT(runs, ElementsAre(Pair("block", 3), Pair("itemArray", 2), Pair("variable", 434), Pair("command", 381),
                                  Pair("menu", 253), Pair("method", 43), Pair("collection", 14), Pair("relation", 11)));
    std::ranges::sort(ids);
    EXPECT_EQ(ids, host.itemIds());
    EXPECT_EQ(ids.back(), 1141);
    EXPECT_TRUE(has(objects[5], {{"id", 1}, {"name", "__KVR__phys_device_man_id"}, {"type", 2}, {"classes", {14}}}));
    EXPECT_EQ(id("OnlineDialog_reset"), 214);
    EXPECT_EQ(id("OnlineDialog_Reset"), 747);
}

TEST_F(Calculator, ASecondBuildRegistersEverythingAgain) {
    const Json before = show("parOperationCode");
    host.calculator().buildItems();
    EXPECT_EQ(host.registration().objects.size(), 2 * host.itemIds().size());
    EXPECT_EQ(show("parOperationCode"), before);
}

TEST_F(Calculator, AllEighteenOperationsCalculate) {
    using I = IAttributeCalculation;
    for (const auto operation :
         {&I::calculateAttributes01, &I::calculateAttributes02, &I::calculateAttributes03, &I::calculateAttributes04,
          &I::calculateAttributes05, &I::calculateAttributes06, &I::calculateAttributes07, &I::calculateAttributes08,
          &I::calculateAttributes09, &I::calculateAttributes10, &I::calculateAttributes11, &I::calculateAttributes12,
          &I::calculateAttributes13, &I::calculateAttributes14, &I::calculateAttributes15, &I::calculateAttributes16,
          &I::calculateAttributes17, &I::calculateAttributes18}) {
        const std::unique_ptr<CDDObject> object = uncalculated("physical_block");
        EXPECT_EQ((host.calculator().*operation)(&context, object.get()), object.get());
        EXPECT_TRUE(object->getAttributesAvailable());
    }
}

TEST_F(Calculator, LeavesForeignObjectsUntouched) {
    for (const long foreignId : {-1L, 0L, unknownId, id("DTM_reset")}) {
        CDDVariable variable(CDDDefinition(foreignId, "stranger", ddKindVariable));
        EXPECT_FALSE(calculates(host.calculator(), variable)) << foreignId;
    }
    CDDMenu disguised(*host.registered(id("parTankShape")).getcDefinition());
    EXPECT_FALSE(calculates(host.calculator(), disguised));
    EXPECT_EQ(host.calculator().calculateAttributes01(&context, nullptr), nullptr);
    EXPECT_TRUE(host.errors().empty());
}

TEST_F(Calculator, ServesOnlyWithAHostAndItems) {
    const std::unique_ptr<IAttributeCalculation> calculator = module.createCalculator();
    calculator->buildItems();
    expectToServeNothing(*calculator);

    calculator->init(&host);
    expectToServeNothing(*calculator);

    calculator->buildItems();
    calculator->detach();
    expectToServeNothing(*calculator);
    CDDMenu stranger(CDDDefinition(0, "stranger", ddKindMenu));
    EXPECT_FALSE(calculator->calculateMenuValidity(&context, &stranger));
    EXPECT_EQ(calculator->executeMethod(&context, &stranger, 0, false), -1);
    EXPECT_TRUE(host.errors().empty());

    standin::MemoryHost other(module);
    other.setValue(id("parAbsMaxMessDist"), 35.0);
    calculator->init(&other);
    const std::unique_ptr<CDDObject> variable = uncalculated("parEmptyCalibration");
    EXPECT_TRUE(calculates(*calculator, *variable));
    EXPECT_TRUE(has(standin::attributeReport(*variable), {{"max", 35.0}}));
}

TEST(OwnedObjectList, DeletesTheNewestFirst) {
    struct Witness : CDDBase {
        Witness(std::string& record, char letter) : deleted(record), name(letter) {}
        ~Witness() override { deleted += name; }
        std::string& deleted;
        char name;
    };
    std::string deleted;
    {
        COwnedObjectList list;
        EXPECT_EQ(list.push(new Witness(deleted, 'a'))->name, 'a');
        list.push(new Witness(deleted, 'b'));
        EXPECT_EQ(list.push<Witness>(nullptr), nullptr);
        list.push(new Witness(deleted, 'c'));
        EXPECT_EQ(deleted, "");
    }
    EXPECT_EQ(deleted, "cba");
}

}  // namespace
}  // namespace kvr::test
