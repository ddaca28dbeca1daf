#include <map>
#include <regex>

#include "tests/support/module_test.h"

namespace kvr::test {
namespace {

using EngineeringUnits = ModuleTest;

/// The languages that follow the default text, such as "fr it es". A marker counts only between two texts, after
/// two blanks or more.
std::string languagesOf(const std::string& text) {
    static const std::regex marker(R"([^ |] {2,}\|(..)\|(?=[^ |]))");
    std::string languages;
    for (std::sregex_iterator match(text.begin(), text.end(), marker), end; match != end; ++match) {
        languages += (languages.empty() ? "" : " ") + match->str(1);
    }
    return languages;
}

TEST_F(EngineeringUnits, AllCodesComeInOrder) {
    Json codes = Json::array();
    for (const auto& [first, last] : {std::pair{1000, 1520}, {1551, 1566}}) {
        for (int code = first; code <= last; ++code) {
            codes.push_back(code);
        }
    }
    codes.insert(codes.end(), {1996, 1998, 1999, 1997, 1995});

    const Json unit = show("func1_AI_out_unit");
    EXPECT_EQ(pluck(unit.at("enumerators"), "value"), codes);
    EXPECT_TRUE(has(unit, {{"size", 2}, {"maxEnumIndex", 0}, {"default", 1342}}));
}

TEST_F(EngineeringUnits, SymbolsKeepTheirBlanksAndSpecialCharacters) {
    const Json units = show("func1_AI_out_unit").at("enumerators");
    std::map<int, std::string> symbols;
    for (const Json& unit : units) {
        symbols[unit.at("value")] = unit.at("description");
    }
    const std::map<int, std::string> expected = {{1001, "°C"}, {1010, "m"},        {1013, "mm"},
                                                 {1017, "Å"},  {1018, "ft"},       {1019, "inch"},
                                                 {1342, "%"},  {1499, "µm³/min "}, {1997, " "}};
    EXPECT_THAT(symbols, ::testing::IsSupersetOf(expected));
}

TEST_F(EngineeringUnits, HelpsHaveTheirLanguagesInOrder) {
    std::map<std::string, int> helps;
    for (const std::string help : pluck(show("func1_AI_out_unit").at("enumerators"), "help")) {
        ++helps[help.empty() ? "no help" : languagesOf(help)];
    }
    const std::map<std::string, int> expected = {
        {"de fr it es", 406}, {"fr it es", 68}, {"de fr it", 11}, {"", 44}, {"no help", 13}};
    EXPECT_EQ(helps, expected);
}

TEST_F(EngineeringUnits, TheLastRowShowsTheUsersTextAsItIs) {
    const std::pair<CDDCommonVariant, const char*> cases[] = {
        {"drums", "drums"},
        {"", ""},
        {" longer than sixteen bytes ", " longer than sixteen bytes "},
        {CDDCommonVariant(), ""},
    };
    for (const auto& [value, description] : cases) {
        const Json unit = show("func1_AI_out_unit", {{"func1_AI_out_unit_text", value}});
        EXPECT_TRUE(has(unit.at("enumerators").back(), {{"value", 1995}, {"description", description}, {"help", ""}}));
        EXPECT_EQ(unit.at("reads"), reads({{"func1_AI_out_unit_text", 1}}));
    }
}

TEST_F(EngineeringUnits, UnitAndTextNeedNoAccessCode) {
    set({{"parOperationCode", noAccessCode}});
    EXPECT_TRUE(isWritable(show("func1_AI_out_unit")));

    const Json text = show("func1_AI_out_unit_text");
    EXPECT_TRUE(isWritable(text));
    EXPECT_TRUE(has(text, {{"size", 16}, {"default", nullptr}, {"reads", Json::array()}}));
}

}  // namespace
}  // namespace kvr::test
