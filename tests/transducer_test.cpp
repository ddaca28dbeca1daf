#include <algorithm>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "tests/support/module_test.h"

namespace kvr::test {
namespace {

using Transducer = ModuleTest;
using Codes = std::vector<int>;

// GoogleTest's own regular expressions have no character classes on Windows.
MATCHER_P(MatchesPattern, pattern, "") { return std::regex_match(arg, std::regex(pattern)); }

constexpr int metre = 1010;
constexpr int foot = 1018;
constexpr int inch = 1019;
constexpr int millimetre = 1013;
constexpr int noDistanceUnit = 1342;
constexpr int everyDistanceUnit[] = {metre, foot, inch, millimetre, noDistanceUnit};

/// The reads that an attribute routine made after those of the access code.
Json furtherReads(const Json& variable) {
    Names names = variable.at("reads");
    names.erase(names.begin(), std::ranges::find_if(names, [](auto& name) { return name != "parOperationCode"; }));
    return names;
}

TEST_F(Transducer, EachAccessCodeUnlocksItsParameters) {
    using namespace accessCode;
    const struct {
        Codes codes;  // in the order of comparison
        Names items;
    } cases[] = {
        {{customer, service, debug},
         {"parNoOfDecimals",
          "parTankShape",
          "parDielectricConstant",
          "parProcessCondition",
          "parEmptyCalibration",
          "parDistanceUnit",
          "parFullCalibration",
          "parFormatDisplay_ft",
          "parOutputOnAlarm",
          "parReactionLostEcho",
          "parTubeDiameter",
          "parRampInPercentPerMin",
          "parLevelUllageMode",
          "parDelayTimeOnLostEcho",
          "parLevelWithinSafetyDistance",
          "parInSafetyDistance",
          "parCheckDistance",
          "parStartMappingRecord",
          "parCustTankMap",
          "parOffsetOfMeasuredDistance",
          "parOutputDamping",
          "parBlockingDistance",
          "parSimulation",
          "parSimulationValueLevel",
          "parBackToHome",
          "parSeparationCharacter",
          "parClearLastError",
          "parTagNumber",
          "parDownloadMode",
          "parPAIdentNumberSelector",
          "parPA2ndCyclicValue",
          "parPASelectMainValue",
          "parReset",
          "parAntennaExtensionLength"}},
        {{service, debug},
         {"parDeviceName",
          "parOrderCode",
          "parMamFilterLength",
          "parMamFilterBorder",
          "parLowPassFilter",
          "parHystereseWidth",
          "parEchoLostRampUp",
          "parEchoLostRampDown",
          "parHKStatistik",
          "parFilterBreite",
          "parMappingAdder",
          "parMappingWidth",
          "parMappingAverage",
          "parFactoryTdt",
          "parFacAdder",
          "parFACWidth",
          "parEdgeDetectionMode",
          "parEdgeParameter",
          "parFirstEchoFactor",
          "parFefThreshold",
          "parFefNearFactor",
          "parFefDistanceNear",
          "parFefDistanceFar",
          "parFefEdge",
          "parDishBottomDetection",
          "parAmplLevelBottomDetection",
          "parMinLevelBottomDetection",
          "parHfModul",
          "parZeroDistance",
          "parAntennaType",
          "parInactiveLength",
          "parTotalLength",
          "parPlausibilityFunction",
          "parMaxDeltaPlausibilityFunction",
          "parUpperAreaPlausibilityFunction"}},
        {{debug}, {"parDaaIndex1", "parDaaIndex2", "parDaaRdWrValue"}},
        {{customer, service, debug, whg}, {"parAcknowledgeAlarm"}},
        {{whg, serviceView, service, debug, customer}, {"parLanguage"}},
        {{service, debug, customer}, {"parSuppressionDistance"}},
        {{customer, service, debug}, {"parLinearisation", "parCustomerUnit", "parInputLevelManual", "parInputVolume"}},
    };
    set({{"parCheckDistance", 240}, {"parLinearisation", 240}, {"parLevelUllageMode", 0}});
    for (const int code : everyAccessCode) {
        SCOPED_TRACE(code);
        set({{"parOperationCode", code}});
        for (const auto& [codes, items] : cases) {
            const Comparison access = compare(code, codes);
            for (const std::string& item : items) {
                const Json variable = show(item);
                EXPECT_EQ(variable["handling"], access.holds ? Json(Names{"read", "write"}) : Json(Names{"read"}))
                    << item;
                EXPECT_EQ(std::ranges::count(Names(variable["reads"]), "parOperationCode"), access.reads) << item;
            }
        }
    }
}

TEST_F(Transducer, OnlyAFewParametersAreWritableWithoutAnAccessCode) {
    set({{"parOperationCode", noAccessCode}, {"parOperationMode", 1}});
    Names writable;
    Names leftToTheLibrary;
    int count = 0;
    for (const std::string& name : namesOf(ddKindVariable)) {
        if (!name.starts_with("par")) {
            continue;
        }
        const Json variable = show(name);
        count += variable["available"] == true ? 1 : 0;
        if (!variable.contains("handling")) {
            leftToTheLibrary.push_back(name);
        } else if (isWritable(variable)) {
            writable.push_back(name);
        }
    }
    EXPECT_EQ(count, 139);
    EXPECT_EQ(writable,
              (Names{"parOperationMode", "parOperationMode_BACKUP", "parTableNumber", "parSimulationValueVolume",
                     "parReadDevice", "parLocalCustomerUnit_StdLin", "parLocalTableModified"}));
    EXPECT_EQ(leftToTheLibrary, (Names{"parBarLowerRange", "parWriteLocking", "parCustomerUnit_BUFFER"}));
}

TEST_F(Transducer, WithoutADefaultTheEnumerationIndexIsTheLargestValue) {
    const struct {
        const char* item;
        Json values;  // in the order they are added
        Json defaultValue;
        int index;
    } cases[] = {
        {"parTankShape", {0, 20, 2, 3, 4, 5}, nullptr, 20},
        {"parDielectricConstant", {0, 1, 2, 3, 4}, nullptr, 4},
        {"parProcessCondition", {0, 1, 2, 3, 4, 5}, nullptr, 5},
        {"parStartMappingRecord", {0, 1}, nullptr, 1},
        {"parCustTankMap", {0, 1, 2}, nullptr, 2},
        {"parDistanceUnit", {metre, foot, inch, millimetre}, metre, 0},
    };
    for (const auto& [item, values, defaultValue, index] : cases) {
        const Json variable = show(item);
        EXPECT_EQ(pluck(variable.at("enumerators"), "value"), values) << item;
        EXPECT_TRUE(has(variable, {{"default", defaultValue}, {"maxEnumIndex", index}}));
    }
}

TEST_F(Transducer, OverfillProtectionSealsTheAccessCode) {
    for (const int mode : {0, 1, 2}) {
        set({{"parOperationMode", mode}});
        for (const char* item : {"parOperationCode", "parOperationCode_BACKUP", "parOperationCode_DIAGNOSTIC"}) {
            const Json variable = show(item);
            EXPECT_EQ(isWritable(variable), mode != 1) << item << " in mode " << mode;
            EXPECT_EQ(variable["reads"], reads({{"parOperationMode", 1}})) << item;
        }
    }
}

TEST_F(Transducer, TheAccessCodeFollowsTheConfiguredCodes) {
    EXPECT_TRUE(has(show("parOperationCode"), {{"min", 0},
                                               {"max", accessCode::hardLock},
                                               {"default", accessCode::customer},
                                               {"initial", accessCode::customer}}));
}

TEST_F(Transducer, TheLinearisationModeChoosesWhatMayBeEntered) {
    const struct {
        const char* item;
        Codes modes;  // in the order of comparison; none if any mode will do
        Names laterReads;
    } cases[] = {
        {"parLinearisation", {}, {"IsOnline"}},
        {"parCustomerUnit", {}, {}},
        {"parInputLevelManual", {240}, {"parAbsMaxMessDist"}},
        {"parInputVolume", {240, 241}, {}},
        {"parMaxVolume", {0, 20, 242}, {}},
        {"parCylinderVessel", {20}, {"parAbsMaxMessDist", "parDistanceUnit"}},
    };
    for (const auto& [item, modes, laterReads] : cases) {
        for (const int mode : {0, 1, 20, 240, 241, 242, 7}) {
            for (const int levelOrUllage : {0, 1, 2, 3}) {
                SCOPED_TRACE(::testing::Message() << item << ", mode " << mode << ", level/ullage " << levelOrUllage);
                set({{"parLinearisation", mode}, {"parLevelUllageMode", levelOrUllage}});
                const Comparison inMode = modes.empty() ? Comparison{true, 0} : compare(mode, modes);
                const Comparison inCustomerUnit = compare(levelOrUllage, {0, 2});
                Names expected = reads({{"parOperationCode", 1},
                                        {"parLinearisation", inMode.reads},
                                        {"parLevelUllageMode", inMode.holds ? inCustomerUnit.reads : 0}});
                expected.insert(expected.end(), laterReads.begin(), laterReads.end());

                const Json unlocked = show(item, {{"parOperationCode", accessCode::customer}});
                EXPECT_EQ(isWritable(unlocked), inMode.holds && inCustomerUnit.holds);
                EXPECT_EQ(unlocked["reads"], Json(expected));

                const Json locked = show(item, {{"parOperationCode", accessCode::whg}});
                EXPECT_FALSE(isWritable(locked));
                EXPECT_EQ(furtherReads(locked), Json(laterReads));
            }
        }
    }
}

TEST_F(Transducer, TheMappingRangeIsEnteredOnlyInManualMode) {
    for (const int verdict : {0, 1, 2, 3, 240, 241}) {
        const Json range =
            show("parSuppressionDistance", {{"parOperationCode", accessCode::service}, {"parCheckDistance", verdict}});
        EXPECT_EQ(isWritable(range), verdict == 240) << verdict;
        EXPECT_EQ(furtherReads(range), reads({{"parCheckDistance", 1}, {"parAbsMaxMessDist", 1}}));
    }
    EXPECT_EQ(furtherReads(show("parSuppressionDistance", {{"parOperationCode", noAccessCode}})),
              reads({{"parAbsMaxMessDist", 1}}));
}

// Every variable, not only those of the list: the conversion is tested on the list, so a length shown in millimetres or
// inches that it lacks would go unconverted without a word.
TEST_F(Transducer, ExactlyTheShortLengthsAreInMillimetresOrInches) {
    const std::set<std::string> speeds = {"parEchoLostRampUp", "parEchoLostRampDown", "parLevelSpeed"};
    const std::set<std::string> shortUnits = {"mm", "in", "mm/s", "in/s"};
    for (const int unit : everyDistanceUnit) {
        set({{"parDistanceUnit", unit}});
        const std::string text = unit == foot || unit == inch ? "in" : "mm";
        std::map<std::string, std::string> expected;
        for (const std::string& item : shortLengths) {
            expected[item] = speeds.contains(item) ? text + "/s" : text;
        }
        std::map<std::string, std::string> shown;
        for (const std::string& item : namesOf(ddKindVariable)) {
            if (const std::string shownUnit = show(item).value("unit", ""); shortUnits.contains(shownUnit)) {
                shown[item] = shownUnit;
            }
        }
        std::vector<std::pair<std::string, std::string>> amiss;
        std::ranges::set_symmetric_difference(shown, expected, std::back_inserter(amiss));
        EXPECT_THAT(amiss, ::testing::IsEmpty()) << "distance unit " << unit;
    }
}

TEST_F(Transducer, BoundsAndDefaultsFollowTheDistanceUnit) {
    const struct {
        const char* item;
        const char* attribute;
        double values[std::size(everyDistanceUnit)];
    } cases[] = {
        {"parTubeDiameter", "min", {1.0, 0.039, 0.039, 1.0, 1.0}},
        {"parTubeDiameter", "max", {10000.0, 393.701, 393.701, 10000.0, 10000.0}},
        {"parLevelWithinSafetyDistance", "default", {0.1, 0.328, 3.937, 100.0, 0.1}},
        {"parCylinderVessel", "default", {9.0, 29.528, 354.331, 9000.0, 9.0}},
        {"parBlockingDistance", "default", {0.5, 1.64, 19.685, 500.0, 0.5}},
        {"parSimulationValueLevel", "min", {-2.0, -6.562, -78.74, -2000.0, -2000.0}},
        {"parSimulationValueVolume", "min", {-2.0, -6.562, -78.74, -2000.0, -2.0}},
        {"parHystereseWidth", "max", {1000.0, 39.37, 39.37, 1000.0, 1000.0}},
        {"parZeroDistance", "max", {5000.0, 196.85, 196.85, 5000.0, 5000.0}},
        {"parInactiveLength", "min", {-5000.0, -196.85, -196.85, -5000.0, -5000.0}},
        {"parTotalLength", "min", {-5000.0, -196.85, -196.85, -5000.0, -5000.0}},
        {"parInactiveLength", "max", {5000.0, 196.85, 196.85, 5000.0, 5000.0}},
        {"parTotalLength", "max", {5000.0, 196.85, 196.85, 5000.0, 5000.0}},
        {"parMaxDeltaPlausibilityFunction", "max", {5000.0, 196.85, 196.85, 5000.0, 5000.0}},
        {"parUpperAreaPlausibilityFunction", "max", {5000.0, 196.85, 196.85, 5000.0, 5000.0}},
        {"parAntennaExtensionLength", "max", {5.0, 16.404, 866.142, 5000.0, 5.0}},
        {"parTubeDiameter", "default", {204.425, 204.425, 204.425, 204.425, 204.425}},
        {"parZeroDistance", "default", {700.0, 700.0, 700.0, 700.0, 700.0}},
    };
    set({{"parLevelUllageMode", 1}});
    for (const auto& [item, attribute, values] : cases) {
        for (std::size_t i = 0; i < std::size(values); ++i) {
            const int unit = everyDistanceUnit[i];
            EXPECT_TRUE(has(show(item, {{"parDistanceUnit", unit}}), {{attribute, values[i]}})) << unit;
        }
    }
}

TEST_F(Transducer, TheMeasuringDistanceBoundsLengthsAsTheHostGivesIt) {
    const Names lengths = {"parEmptyCalibration",
                           "parFullCalibration",
                           "parLevelWithinSafetyDistance",
                           "parInputLevelManual",
                           "parCylinderVessel",
                           "parSuppressionDistance",
                           "parPresMapRange",
                           "parOffsetOfMeasuredDistance",
                           "parBlockingDistance",
                           "parSimulationValueLevel",
                           "parEchoLostRampUp",
                           "parEchoLostRampDown",
                           "parFefDistanceNear",
                           "parFefDistanceFar"};
    for (const std::string& item : lengths) {
        EXPECT_TRUE(has(show(item, {{"parAbsMaxMessDist", 35.5}}), {{"max", 35.5}}));
        EXPECT_TRUE(has(show(item, {{"parAbsMaxMessDist", 20}}), {{"max", 20}}));
    }
    EXPECT_TRUE(has(show("parOffsetOfMeasuredDistance", {{"parAbsMaxMessDist", 35.5}}), {{"min", -35.5}}));
}

TEST_F(Transducer, EachAttributeReadsAfreshInItsTurn) {
    const struct {
        const char* item;
        Json reads;
    } cases[] = {
        {"parTubeDiameter", reads({{"parOperationCode", 3}, {"parDistanceUnit", 3}})},
        {"parLevelWithinSafetyDistance",
         reads({{"parOperationCode", 3}, {"parAbsMaxMessDist", 1}, {"parDistanceUnit", 1}})},
        {"parSimulationValueLevel", reads({{"parOperationCode", 3}, {"parDistanceUnit", 1}, {"parAbsMaxMessDist", 1}})},
        {"parOffsetOfMeasuredDistance", reads({{"parOperationCode", 3}, {"parAbsMaxMessDist", 2}})},
        {"parEchoLostRampUp", reads({{"parOperationCode", 2}, {"parDistanceUnit", 1}, {"parAbsMaxMessDist", 1}})},
        {"parZeroDistance", reads({{"parOperationCode", 2}, {"parDistanceUnit", 2}})},
        {"parLevelSpeed", reads({{"parDistanceUnit", 1}})},
        {"parOperationMode", reads({})},
    };
    set({{"parOperationCode", accessCode::debug}, {"parDistanceUnit", millimetre}});
    for (const auto& [item, expected] : cases) {
        EXPECT_TRUE(has(show(item), {{"reads", expected}}));
    }
}

TEST_F(Transducer, TheSimulatedVolumeIsALengthInTheDistanceUnitModes) {
    const char* const mode = "parLevelUllageMode";
    const struct {
        int mode;
        Json min;
        Json max;
        Json reads;
    } cases[] = {
        {0, -99999.0, 99999.0, reads({{mode, 2}})},
        {2, -99999.0, 99999.0, reads({{mode, 4}})},
        {1, -6.562, 35.5, reads({{mode, 3}, {"parDistanceUnit", 1}, {mode, 3}, {"parAbsMaxMessDist", 1}})},
        {3, -6.562, 35.5, reads({{mode, 4}, {"parDistanceUnit", 1}, {mode, 4}, {"parAbsMaxMessDist", 1}})},
        {4, 1, 1, reads({{mode, 8}})},
    };
    set({{"parDistanceUnit", foot}, {"parAbsMaxMessDist", 35.5}});
    for (const auto& expected : cases) {
        EXPECT_TRUE(has(show("parSimulationValueVolume", {{mode, expected.mode}}),
                        {{"min", expected.min}, {"max", expected.max}, {"reads", expected.reads}}))
            << expected.mode;
    }
}

TEST_F(Transducer, TheMeasuredValueShowsTheChosenDecimals) {
    const struct {
        int decimals;
        const char* format;
        int readCount;
    } cases[] = {{0, "9.0f", 1}, {1, "9.1f", 2}, {2, "9.2f", 3}, {3, "9.3f", 4}, {7, "9.3f", 4}};
    for (const auto& [decimals, format, readCount] : cases) {
        EXPECT_TRUE(
            has(show("parMeasuredValue", {{"parNoOfDecimals", decimals}}),
                {{"displayFormat", format}, {"editFormat", "%G"}, {"reads", reads({{"parNoOfDecimals", readCount}})}}));
    }
}

TEST_F(Transducer, TheTableCanBeClearedOnlyOnline) {
    const auto modes = [&](int isOnline) {
        return pluck(show("parLinearisation", {{"IsOnline", isOnline}})["enumerators"], "value");
    };
    EXPECT_EQ(modes(0), Json({0, 20, 240, 241, 1}));
    EXPECT_EQ(modes(1), Json({0, 20, 240, 241, 1, 242}));
    EXPECT_EQ(modes(2), modes(0));
}

TEST_F(Transducer, TheTableEditorOffersTheDevicesUnits) {
    const std::pair<int, const char*> units[] = {
        {1342, "%"},   {1038, "l "},     {1041, "hl"},    {1034, "m³"}, {1035, "dm³"},  {1036, "cm³"},
        {1043, "ft³"}, {1048, "us gal"}, {1049, "i gal"}, {1088, "kg"}, {1092, "t"},    {1094, "lb"},
        {1095, "ton"}, {1010, "m"},      {1018, "ft"},    {1013, "mm"}, {1019, "inch"}, {1997, "none"}};
    Json expected = Json::array();
    for (const auto& [value, description] : units) {
        expected.push_back({{"value", value}, {"description", description}, {"help", ""}});
    }
    EXPECT_EQ(show("parLocalCustomerUnit_StdLin")["enumerators"], expected);
    // The device's own list spells the inch short.
    expected[16]["description"] = "in";
    EXPECT_EQ(show("parCustomerUnit")["enumerators"], expected);
}

TEST_F(Transducer, BothErrorsNameEachMessageByItsNumberInFourLanguages) {
    const Json present = show("parActualError");
    const Json& messages = present["enumerators"];
    EXPECT_EQ(pluck(messages, "value"),
              Json({0,   101, 102, 103, 106, 110, 111, 113, 114, 115, 116, 121, 152, 153, 155, 160, 164,
                    171, 231, 270, 271, 272, 273, 274, 275, 511, 512, 601, 611, 621, 641, 651, 671, 681}));
    EXPECT_TRUE(has(messages[0], {{"value", 0}, {"description", "system ok"}}));
    for (std::size_t i = 1; i < messages.size(); ++i) {
        const std::string description = messages[i]["description"];
        const std::string text = description.front() + messages[i]["value"].dump() + " [^|]+";
        EXPECT_THAT(description, MatchesPattern(text + "\\|de\\|" + text + "\\|fr\\|" + text + "\\|it\\|" + text));
    }
    EXPECT_TRUE(has(present, {{"maxEnumIndex", 681}, {"postRead", Names{"setIsOnline"}}}));
    EXPECT_TRUE(
        has(show("parLastError"), {{"enumerators", messages}, {"help", present["help"]}, {"postRead", nullptr}}));
}

TEST_F(Transducer, TheErrorHelpExplainsEachMessageInEnglishThenGerman) {
    const std::string help = show("parActualError")["help"];
    std::istringstream lines(help);
    const auto nextLine = [&] {
        std::string line;
        EXPECT_TRUE(std::getline(lines, line));
        return line;
    };
    const std::string text = "[^ |\r][^|\r]*";
    const struct {
        const char* opening;
        const char* message;
        const char* causes;
        const char* remedy;
        const char* withTwoRemedyLines;
    } languages[] = {
        {"error message:", "  error message:", "  possible causes:", "  remedy:", ""},
        {"  |de|  Fehlerbeschreibung:", "  Fehlerbeschreibung:", "  Ursache:", "  Abhilfe:", "E651"},
    };
    for (const auto& language : languages) {
        for (const std::string code : {"A101", "A102", "W103", "A106", "A110", "A111", "A113", "A114", "A115",
                                       "A116", "A121", "A152", "W153", "A155", "A160", "A164", "A171", "A231",
                                       "W511", "A512", "W601", "W611", "W621", "E641", "E651", "A671", "W681"}) {
            SCOPED_TRACE(code);
            const bool isFirst = code == "A101";
            ASSERT_EQ(nextLine(), isFirst ? language.opening : language.message);
            ASSERT_THAT(nextLine(), MatchesPattern("  " + code + ":" + text));
            if (!isFirst) {
                ASSERT_EQ(nextLine(), language.causes);
                ASSERT_THAT(nextLine(), MatchesPattern("  " + text));
            }
            ASSERT_EQ(nextLine(), language.remedy);
            ASSERT_THAT(nextLine(), MatchesPattern("  " + text));
            if (code == language.withTwoRemedyLines) {
                ASSERT_THAT(nextLine(), MatchesPattern("  " + text));
            }
            ASSERT_EQ(nextLine(), "");
        }
    }
    EXPECT_EQ(lines.peek(), std::istringstream::traits_type::eof());
    EXPECT_THAT(help, ::testing::HasSubstr("emc problem; E²PROM defect\n"));
}

}  // namespace
}  // namespace kvr::test
