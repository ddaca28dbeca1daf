#include "tests/support/module_test.h"

namespace kvr::test {
namespace {

class Linearisation : public ModuleTest {
protected:
    /// The item that a path of member names leads to, looked up as a host would.
    std::string follow(const std::string& root, const Names& path) {
        std::unique_ptr<CDDObject> object = host.calculate(id(root));
        for (const std::string& member : path) {
            object.reset(host.getMember(nullptr, object.get(), member.c_str()));
        }
        return object ? object->getcDefinition()->getName().ptr() : "nothing";
    }
};

TEST_F(Linearisation, MemberNamesLeadFromTheRootsToTheTable) {
    EXPECT_EQ(follow("LinearisationTables", {"DDLin_00", "DDLin_XValArr_00"}), "XValue_00_00");
    EXPECT_EQ(follow("LinearisationTables", {"DDLin_00", "DDLin_YValArr_00"}), "YValue_00_00");
    EXPECT_EQ(follow("LinearisationMenus", {"DDLin_00", "DDLin_00"}), "LinMenu_00_00");
    EXPECT_EQ(follow("LinearisationMethods", {"DDLin_00", "DDLin_00", "DDLin_ReadTable"}),
              "ReadTableFromDevice_StdLin");
    EXPECT_EQ(follow("LinearisationMethods", {"DDLin_00", "DDLin_00", "DDLin_WriteTable"}),
              "WriteTableToDevice_StdLin");
    for (const char* member : {"DDLin_StatusCB", "DDLin_Availability"}) {
        EXPECT_EQ(follow("LinearisationVariables", {"DDLin_00", "DDLin_00", member}), "StatusCallback_StdLin");
    }
    EXPECT_EQ(follow("LinearisationTables", {"ddlin_00"}), "nothing");

    std::size_t members = 0;
    for (const std::string& name : namesOf(ddKindCollection)) {
        members += show(name)["members"].size();
    }
    EXPECT_EQ(members, 49U);
}

TEST_F(Linearisation, EachArrayElementIsThePointOfItsIndex) {
    set({{"parAbsMaxMessDist", 35}});
    const Json levels = show("XValue_00_00")["elements"];
    const Json volumes = show("YValue_00_00")["elements"];
    ASSERT_EQ(levels.size(), 32U);
    ASSERT_EQ(volumes.size(), 32U);
    for (std::size_t n = 0; n < 32; ++n) {
        const std::string number = std::to_string(n);
        EXPECT_TRUE(has(levels[n],
                        {{"value", n}, {"item", "LEInputLevelManual_1_" + number}, {"description", ""}, {"help", ""}}));
        EXPECT_TRUE(has(volumes[n], {{"value", n}, {"item", "LE_InputVolume_1_" + number}}));
        EXPECT_TRUE(has(show(levels[n]["item"]),
                        {{"label", "X-Value " + number}, {"min", 0.0}, {"max", 35}, {"handling", nullptr}}));
        EXPECT_TRUE(has(show(volumes[n]["item"]),
                        {{"label", "Y-Value " + number}, {"max", 999999.0}, {"reads", Json::array()}}));
    }
}

TEST_F(Linearisation, TheAxesNeedCustomerAccess) {
    for (const int code : everyAccessCode) {
        const bool mayEdit = grantsCustomerAccess(code);
        set({{"parOperationCode", code}});
        EXPECT_EQ(isWritable(show("LinTypeX_StdLin")), mayEdit) << code;
        EXPECT_EQ(isWritable(show("LinTypeY_StdLin")), mayEdit) << code;
    }
    EXPECT_EQ(show("LinTypeX_StdLin")["reads"], reads({{"parAbsMaxMessDist", 1}, {"parOperationCode", 3}}));
}

TEST_F(Linearisation, RelationsKeepTheirTwoSidesApart) {
    EXPECT_TRUE(has(show("parTableNumber_parInputLevelManual"),
                    {{"changed", {"parTableNumber"}}, {"reread", Names{"parInputLevelManual", "parInputVolume"}}}));
    EXPECT_TRUE(
        has(show("parPAAIOutValue_func1"), {{"unitVariable", "func1_AI_out_unit"}, {"reread", {"parPAAIOutValue"}}}));
}

TEST_F(Linearisation, AChangeOfUnitRefreshesExactlyWhatIsShownInInches) {
    set({{"parDistanceUnit", 1018}});
    Names inInches;
    for (const std::string& name : namesOf(ddKindVariable)) {
        if (const std::string unit = show(name).value("unit", ""); unit == "in" || unit == "in/s") {
            inInches.push_back(name);
        }
    }
    EXPECT_THAT(show("refreshDistanceUnit")["reread"].get<Names>(), ::testing::UnorderedElementsAreArray(inInches));
}

TEST_F(Linearisation, EachBlockHasItsType) {
    for (const auto& [name, type] :
         {std::pair{"physical_block", 0}, {"transducer_block_1", 1}, {"function_block_1", 2}}) {
        EXPECT_TRUE(has(show(name), {{"blockType", type}, {"number", 1}, {"blockKind", 0}}));
    }
}

}  // namespace
}  // namespace kvr::test
