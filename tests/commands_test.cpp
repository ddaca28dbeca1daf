#include <bit>
#include <map>
#include <set>

#include "library/command.h"
#include "library/type.h"
#include "tests/support/faulty_host.h"
#include "tests/support/module_test.h"

namespace kvr::test {
namespace {

using Commands = ModuleTest;
using CrossReference = ModuleTest;

Json field(const std::string& variable, int mask = 0) { return {{"variable", variable}, {"mask", mask}}; }

/// The block or the slot, and the index.
Json addressOf(const Json& command) {
    return Json::array({command.at(command.contains("block") ? "block" : "slot"), command.at("index")});
}

const Json& dataItemsOf(const Json& command) {
    return command.at(command.at("operation") == ddOperationRead ? "reply" : "request");
}

TEST_F(Commands, EachHasOneAddressAndOneTransactionWithDataInOneDirection) {
    std::map<Json, int> commandsByPlace;
    for (const std::string& name : namesOf(ddKindCommand)) {
        SCOPED_TRACE(name);
        const bool isRead = name.starts_with("read_");
        const Json command = show(name);
        EXPECT_TRUE(has(command, {{"available", true},
                                  {"operation", isRead ? ddOperationRead : ddOperationWrite},
                                  {isRead ? "request" : "reply", Json::array()},
                                  {"reads", Json::array()}}));
        EXPECT_FALSE(dataItemsOf(command).empty());
        EXPECT_NE(command.contains("block"), command.contains("slot"));
        ++commandsByPlace[addressOf(command)[0]];

        const std::unique_ptr<CDDObject> object = host.calculate(id(name));
        const auto& transactions = static_cast<CDDCommand&>(*object).getTransactionSet()->getEntries();
        ASSERT_EQ(transactions.size(), 1U);
        EXPECT_EQ(transactions[0].getAttributes().number, 0);
    }
    const std::map<Json, int> expected = {
        {"physical_block", 42}, {"function_block_1", 50}, {"transducer_block_1", 119}, {1, 6}, {2, 164}};
    EXPECT_EQ(commandsByPlace, expected);
}

TEST_F(Commands, EachWriteHasAnAddressOfItsOwnWhereItsNamesakeReads) {
    std::set<Json> written;
    Names differentData;
    for (const std::string& name : namesOf(ddKindCommand)) {
        if (name.starts_with("write_")) {
            const Json write = show(name);
            const Json read = show("read" + name.substr(name.find('_')));
            EXPECT_TRUE(written.insert(addressOf(write)).second) << name;
            EXPECT_EQ(addressOf(write), addressOf(read)) << name;
            if (dataItemsOf(write) != dataItemsOf(read)) {
                differentData.push_back(name);
            }
        }
    }
    EXPECT_EQ(differentData, (Names{"write_func1_AI_out_scale", "write_parPASetUnitToBus"}));
}

TEST_F(Commands, CarryTheirFieldsInTheOrderOfTheRecord) {
    const struct {
        const char* name;
        Json address;
        std::vector<Json> dataItems;
    } cases[] = {
        {"write_phys_factory_reset", {"physical_block", 19}, {field("phys_factory_reset")}},
        {"write_func1_AI_out",
         {"function_block_1", 10},
         {field("func1_AI_out_value"), field("func1_AI_out_status_quality", 0xFC),
          field("func1_AI_out_status_limit", 0x03)}},
        {"read_func1_AI_simulate",
         {"function_block_1", 34},
         {field("func1_AI_simulate_status_quality", 0xFC), field("func1_AI_simulate_status_limit", 0x03),
          field("func1_AI_simulate_value"), field("func1_AI_simulation_enabled")}},
        {"read_func1_AI_out_scale_2",
         {"function_block_1", 12},
         {field("dummy_float_value"), field("dummy_float_value"), field("func1_AI_out_unit"),
          field("func1_AI_out_decimal_point")}},
        {"write_parPASetUnitToBus", {"transducer_block_1", 60}, {Json::object({{"constant", 0}})}},
        {"write_parAntennaExtensionLength", {1, 247}, {field("parAntennaExtensionLength")}},
        // These look like slips, but the device relies on them.
        {"write_parInputLevelManual", {"transducer_block_1", 119}, {field("parInputLevelManual")}},
        {"read_parPositionOfReferencePulse", {2, 79}, {field("parPositionOfReferencePulse")}},
        {"read_parEditRangeMaxSampleDist", {2, 79}, {field("parEditRangeMaxSampleDist")}},
    };
    for (const auto& [name, address, dataItems] : cases) {
        const Json command = show(name);
        EXPECT_EQ(addressOf(command), address) << name;
        EXPECT_EQ(dataItemsOf(command).dump(), Json(dataItems).dump()) << name;
    }
}

TEST_F(Commands, TheFieldsOfARecordAddUpToItsWidth) {
    // The alarm records are left out: the width of their time stamp is the library's business.
    const std::pair<int, Names> records[] = {
        {20, {"read_phys_blk", "read_func1_AI_blk", "read_trans1_blk", "read__KVR__profile_rev"}},
        {3, {"read_phys_mode", "read_func1_AI_mode", "read_trans1_mode"}},
        {8, {"read_phys_alarm", "read_func1_AI_alarm", "read_trans1_alarm"}},
        {16, {"read_phys_software_rev", "read_phys_software_rev_numeric", "read__KVR__software_rev"}},
        {10, {"read_func1_AI_batch_information"}},
        {5, {"read_func1_AI_out", "read_func1_AI_out_DIAGNOSTIC"}},
        {8, {"read_func1_AI_pv"}},
        {11, {"read_func1_AI_out_scale", "read_func1_AI_out_scale_2", "write_func1_AI_out_scale"}},
        {6, {"read_func1_AI_simulate"}},
    };
    const auto bitsOf = [&](const Json& dataItem) {
        const unsigned mask = dataItem.at("mask");
        const Json variable = show(dataItem.at("variable"));
        return mask != 0 ? std::popcount(mask) : 8 * (variable["type"] == ddTypeFloat ? 4 : variable.value("size", 0));
    };
    for (const auto& [bytes, names] : records) {
        for (const std::string& name : names) {
            const Json command = show(name);
            int bits = 0;
            for (const Json& dataItem : dataItemsOf(command)) {
                bits += bitsOf(dataItem);
            }
            EXPECT_EQ(bits, 8 * bytes) << name;
        }
    }
}

TEST_F(Commands, ATablePointTravelsAsLevelThenVolume) {
    for (int n = 0; n < 32; ++n) {
        const std::string level = "LEInputLevelManual_1_" + std::to_string(n);
        const std::string volume = "LE_InputVolume_1_" + std::to_string(n);
        EXPECT_TRUE(has(show("read_" + level),
                        {{"slot", 2}, {"index", 150 + n}, {"reply", Json::array({field(level), field(volume)})}}));
    }
}

TEST_F(Commands, WithoutARegistryOnlyTheBlockIsMissing) {
    FaultyHost faulty(host);
    faulty.unanswered = hostCall::registryFetch;
    const std::unique_ptr<IAttributeCalculation> calculator = module.createCalculator();
    calculator->init(&faulty);
    calculator->buildItems();
    for (const auto& [name, fetches] : {std::pair{"write_parTankShape", 1}, std::pair{"write_parHfModul", 0}}) {
        Json expected = standin::attributeReport(*host.calculate(id(name)));
        expected.erase("block");
        const std::unique_ptr<CDDObject> command = uncalculated(name);
        faulty.registryFetches = 0;
        calculator->calculateAttributes01(nullptr, command.get());
        EXPECT_EQ(standin::attributeReport(*command), expected);
        EXPECT_EQ(faulty.registryFetches, fetches) << name;
    }
}

TEST_F(CrossReference, ListsTheVariablesOfEachTransactionWithRepeatsAndWithoutConstants) {
    Json expected = Json::array();
    int insertions = 0;
    for (const std::string& name : namesOf(ddKindCommand)) {
        const Json command = show(name);
        Json transaction = {{"command", name}, {"request", Json::array()}, {"reply", Json::array()}};
        for (const char* list : {"request", "reply"}) {
            for (const Json& dataItem : command.at(list)) {
                if (dataItem.contains("variable")) {
                    transaction[list].push_back(dataItem["variable"]);
                    ++insertions;
                }
            }
        }
        expected.push_back(transaction);
    }
    EXPECT_EQ(standin::registryReport(host)["transactions"], expected);
    EXPECT_EQ(insertions, 556);
}

TEST_F(CrossReference, GivesEachVariableOneSetInTheFixedOrder) {
    const Names order = standin::registryReport(host)["variableSets"];
    ASSERT_THAT(order, ::testing::UnorderedElementsAreArray(namesOf(ddKindVariable)));
    const std::map<std::size_t, std::string> landmarks = {
        {0, "phys_write_locking"},     {233, "parLocalCustomerUnit_StdLin"}, {234, "LEInputLevelManual_1_0"},
        {266, "LE_InputVolume_1_0"},   {297, "LE_InputVolume_1_31"},         {298, "parTableNumber"},
        {433, "metaDeviceType_local"},
    };
    for (const auto& [position, name] : landmarks) {
        EXPECT_EQ(order[position], name);
    }
}

TEST_F(CrossReference, FetchesTheRegistryTwiceForEachCommandAndOnceForAllVariables) {
    FaultyHost counting(host);
    const std::unique_ptr<IAttributeCalculation> calculator = module.createCalculator();
    calculator->init(&counting);
    calculator->buildItems();
    EXPECT_EQ(counting.registryFetches - std::ssize(host.itemIds()), 2 * std::ssize(namesOf(ddKindCommand)) + 1);
}

TEST_F(CrossReference, HandsOverTheRequestThenTheReplyOfEveryCommand) {
    // The in-memory host files both sets under their command, so it can't tell the order or an empty set left out.
    FaultyHost recording(host);
    const std::unique_ptr<IAttributeCalculation> calculator = module.createCalculator();
    calculator->init(&recording);
    calculator->buildItems();
    Names expected;
    for (const std::string& name : namesOf(ddKindCommand)) {
        expected.push_back("request " + name + " 0");
        expected.push_back("reply " + name + " 0");
    }
    EXPECT_EQ(recording.transactionSets, expected);
}

}  // namespace
}  // namespace kvr::test
