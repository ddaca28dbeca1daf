#include <sstream>

#include "standin/kvrhost/command_line.h"
#include "standin/kvrhost/menu_tree.h"
#include "tests/support/module_test.h"

namespace kvr::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome kvrhost(const Names& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = standin::runCommandLine(arguments, out, err);
    return {status, out.str(), err.str()};
}

TEST(Kvrhost, ShowsItemsByNameOrIdUnderTheValuesSet) {
    const Json items = Json::parse(
        kvrhost({"show", "--set", "parAbsMaxMessDist=35", "351", "parBlockingDistance", "--set", "356=1018"}).out);
    ASSERT_EQ(items.size(), 2U);
    EXPECT_TRUE(has(items[0], {{"name", "parEmptyCalibration"}, {"max", 35.0}}));
    EXPECT_TRUE(has(items[1], {{"default", 1.64}}));
    EXPECT_EQ(Json::parse(kvrhost({"show"}).out).size(), 1141U);
}

TEST(Kvrhost, PrintsARunAndExitsByItsResult) {
    const std::string reset = "method_phys_factory_reset_device_specific";
    const Json putCode = {{"put", "phys_factory_reset"}, {"value", -5}};
    const Json putDamping = {{"put", "parOutputDamping"}, {"value", 10.0}};
    const Json write = {{"write", "write_phys_factory_reset"}};
    const Json save = {{"save", true}};
    const struct {
        Names arguments;
        std::vector<Json> operations;
        int result;
    } cases[] = {
        {{"run", reset, "--input", "-5"}, {putCode, write, save}, 0},
        {{"run", reset}, {}, -2},
        {{"run", reset, "--input", "-5", "--fail", "write_phys_factory_reset"}, {putCode, write}, -2},
        {{"run", "219", "--input", "-5", "--fail", "299", "--ignore-abort"}, {putCode, write, save}, -1},
        {{"run", "--set", "parProcessCondition=1", "326"}, {putDamping, save}, 0},
    };
    for (const auto& [arguments, operations, result] : cases) {
        const Outcome outcome = kvrhost(arguments);
        EXPECT_EQ(outcome.status, result < 0 ? 1 : 0);
        EXPECT_TRUE(
            has(Json::parse(outcome.out), {{"operations", operations}, {"errors", Json::array()}, {"result", result}}));
        EXPECT_EQ(outcome.err, "");
    }
}

TEST(Kvrhost, NamesTheCulpritInOneLine) {
    const struct {
        Names arguments;
        int status;
        std::string culprit;
    } cases[] = {
        {{"show", "parTankShape", "partankshape"}, 2, "partankshape"},
        {{"show", "0"}, 2, "'0'"},
        {{"show", std::to_string(unknownId)}, 2, std::to_string(unknownId)},
        {{"menu", "parTankShape"}, 2, "parTankShape"},
        {{"menu", "--lang", "xx"}, 2, "'xx'; the texts carry de, en, es, fr, it, nl"},
        {{"run"}, 2, "METHOD"},
        {{"run", "DTM_reset"}, 2, "DTM_reset"},
        {{"run", "parTankShape"}, 2, "parTankShape"},
        {{"run", "setIsOnline", "--fail", "IsOnline"}, 2, "'IsOnline'"},
        {{"run", "setIsOnline", "--fail", ""}, 2, "''"},
        {{"run", "setIsOnline", "--input", "12x"}, 2, "12x"},
        {{"info", "--set", "DTM_reset=1"}, 2, "DTM_reset"},
        {{"info", "--set", "parTankShape"}, 2, "parTankShape"},
        {{"info", "--set", "parTankShape=2x"}, 2, "2x"},
        {{"info", "--set", "parTankShape=nan"}, 2, "nan"},
        {{"info", "--set", "parTagNumber=Ω"}, 2, "Ω"},
        {{"list"}, 2, "list"},
        {{"info", "--module", "missing.dll"}, 1, "missing.dll"},
    };
    for (const auto& [arguments, status, culprit] : cases) {
        const Outcome outcome = kvrhost(arguments);
        EXPECT_EQ(outcome.status, status) << culprit;
        EXPECT_EQ(outcome.out, "");
        EXPECT_THAT(outcome.err, HasSubstr(culprit));
        EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
    }
}

TEST(Kvrhost, TheMenuShowsValuesUnitsAndWhatIsReadOnly) {
    const std::string menu =
        kvrhost({"menu", "--lang", "de", "--set", "parDistanceUnit=1018", "--set", "phys_tag_desc=Süd €"}).out;
    EXPECT_THAT(menu, HasSubstr("\n      gemessene Dist.: 0.000 ft [read-only]\n"));
    EXPECT_THAT(menu, HasSubstr("\n      Tankgeometrie: Klöpperdeckel\n"));
    EXPECT_THAT(menu, HasSubstr("\n      Blockdistanz: 1.640 ft\n"));
    EXPECT_THAT(menu, HasSubstr("\n      Integrationszeit: 3.0 s\n"));
    EXPECT_THAT(menu, HasSubstr("Messstelle: Süd €"));
    EXPECT_THAT(menu, Not(HasSubstr("Rohrdurchmesser")));
}

TEST(Kvrhost, TheServiceCodeBringsTheServicePages) {
    EXPECT_THAT(kvrhost({}).out, ::testing::AllOf(HasSubstr("tank shape"), Not(HasSubstr("zero distance"))));
    EXPECT_THAT(kvrhost({"menu", "--set", "parOperationCode=" + std::to_string(accessCode::service)}).out,
                HasSubstr("zero distance"));
}

TEST(Kvrhost, AMissingLanguageFallsBackToEnglish) {
    EXPECT_EQ(standin::inLanguage("Unit  |de|Einheit  |fr|Unité", "de"), "Einheit");
    EXPECT_EQ(standin::inLanguage("Unit  |de|Einheit", "nl"), "Unit");
    EXPECT_EQ(standin::inLanguage("|en|Model|de|Modell", "nl"), "Model");
    EXPECT_EQ(standin::inLanguage(" ", "de"), "");
}

}  // namespace
}  // namespace kvr::test
