#include <set>

#include "library/menu.h"
#include "tests/support/module_test.h"

namespace kvr::test {
namespace {

using Validity = ModuleTest;

TEST_F(Validity, OnlyTheConditionalItemsReadAnything) {
    int asked = 0;
    int conditional = 0;
    for (const long item : host.itemIds()) {
        CalculationContext context;
        if (const std::optional<bool> isValid = host.validity(item, context)) {
            ++asked;
            conditional += context.reads.empty() ? 0 : 1;
            EXPECT_TRUE(*isValid || !context.reads.empty()) << item;
        }
    }
    EXPECT_EQ(asked, 730);
    EXPECT_EQ(conditional, 85);
    EXPECT_TRUE(host.errors().empty());
}

TEST_F(Validity, ServiceParametersShowForServiceCodesAndInPrint) {
    int position = 0;
    for (const int code :
         {accessCode::hardLock, accessCode::whg, accessCode::serviceView, accessCode::service, accessCode::debug}) {
        EXPECT_TRUE(has(show("parHfModul", {{"parOperationCode", code}}),
                        {{"valid", true}, {"validityReads", reads({{"parOperationCode", ++position}})}}));
    }
    for (const int printing : {-1, 0, 1}) {
        EXPECT_TRUE(
            has(show("parHfModul", {{"parOperationCode", accessCode::customer}, {"PrintActivate", printing}}),
                {{"valid", printing == 1}, {"validityReads", reads({{"parOperationCode", 5}, {"PrintActivate", 1}})}}));
    }
}

TEST_F(Validity, WhatTheServicePagesShowShowsWithTheServiceParameters) {
    // Always valid, or by a rule of their own.
    const std::set<std::string> exceptions = {
        "phys_software_rev",         "parAbsMaxMessDist",       "parMaxEchoSN",
        "parEditRangeMaxSampleDist", "parAmplOfReferencePulse", "parAmplOfReferencePulse02"};
    set({{"parOperationCode", accessCode::service}});
    std::set<std::string> shown;
    for (const char* tree :
         {"var_service_online", "var_service_offline", "var_service", "OnlineDialog_Adjust_Service"}) {
        for (const std::string page : pluck(show(tree).at("entries"), "item")) {
            for (const std::string entry : pluck(show(page).at("entries"), "item")) {
                shown.insert(entry);
            }
        }
    }
    for (const std::string& exception : exceptions) {
        EXPECT_EQ(shown.erase(exception), 1U) << exception;
    }
    for (const std::string& entry : shown) {
        EXPECT_EQ(show(entry, {{"parOperationCode", accessCode::hardLock}})["valid"], true) << entry;
        EXPECT_EQ(show(entry, {{"parOperationCode", accessCode::customer}, {"PrintActivate", 0}})["valid"], false)
            << entry;
    }
}

TEST_F(Validity, TheSoftwareVersionChoosesTheReferencePulse) {
    EXPECT_TRUE(has(show("parAmplOfReferencePulse02"),
                    {{"valid", false}, {"validityReads", reads({{"parOperationCode", 5}, {"PrintActivate", 1}})}}));
    for (const int version : {0, 1, 2, 3}) {
        set({{"parOperationCode", accessCode::service}, {"parSoftwareVersion", version}});
        EXPECT_EQ(show("parAmplOfReferencePulse")["valid"], version == 1);
        EXPECT_EQ(show("parAmplOfReferencePulse02")["valid"], version > 1);
    }
}

TEST_F(Validity, ExactlyOneTabOfEachPairShows) {
    for (const int code : everyAccessCode) {
        const bool mayEdit = grantsCustomerAccess(code);
        set({{"parOperationCode", code}});
        for (const std::string twin : {"_online", "_offline"}) {
            EXPECT_EQ(show("Tab_s_PA_Profil" + twin)["valid"], mayEdit) << code;
            EXPECT_EQ(show("Tab_s_PA_Profil_RO" + twin)["valid"], !mayEdit) << code;
        }
    }
}

TEST_F(Validity, FollowsTheConfiguration) {
    const struct {
        const char* item;
        const char* selector;
        std::vector<int> validFor;  // in the order of comparison
    } cases[] = {
        {"func1_AI_FSafeValue", "func1_AI_FSafeType", {0}},
        {"parSeparationCharacter", "parFormatDisplay_ft", {0}},
        {"parTubeDiameter", "parTankShape", {3, 2}},
        {"parRampInPercentPerMin", "parReactionLostEcho", {2}},
        {"parInputLevelManual", "parLinearisation", {240, 1}},
        {"parInputLevelHalfAutomatic", "parLinearisation", {241}},
        {"parInputVolume", "parLinearisation", {240, 241, 1}},
        {"parMaxVolume", "parLinearisation", {20, 0}},
        {"parCylinderVessel", "parLinearisation", {20}},
        {"parStartMappingRecord", "parCheckDistance", {0, 1, 240}},
        {"parSimulationValueLevel", "parSimulation", {1}},
        {"parSimulationValueVolume", "parSimulation", {2}},
        {"parPADisplayValue", "parPASelectMainValue", {1}},
        {"StatusCallback_StdLin", "parLevelUllageMode", {0, 2}},
    };
    for (const auto& [item, selector, validFor] : cases) {
        for (const int value : {0, 1, 2, 3, 20, 240, 241, 242}) {
            const auto [isValid, comparisons] = compare(value, validFor);
            EXPECT_TRUE(has(show(item, {{selector, value}}),
                            {{"valid", isValid}, {"validityReads", reads({{selector, comparisons}})}}))
                << value;
        }
    }
}

TEST_F(Validity, TheTableNumberNeedsACustomerUnitAndATable) {
    EXPECT_TRUE(has(show("parTableNumber", {{"parLevelUllageMode", 1}, {"parLinearisation", 1}}),
                    {{"valid", false}, {"validityReads", reads({{"parLevelUllageMode", 2}})}}));
    EXPECT_TRUE(has(show("parTableNumber", {{"parLevelUllageMode", 2}}),
                    {{"valid", true}, {"validityReads", reads({{"parLevelUllageMode", 2}, {"parLinearisation", 3}})}}));
    EXPECT_EQ(show("parTableNumber", {{"parLinearisation", 242}})["valid"], false);
}

TEST_F(Validity, AnIdThatIsNotServedIsReportedUnlessNegative) {
    const struct {
        bool (IAttributeCalculation::*ask)(CalculationContext*, CDDObject*);
        std::string kind;
        long foreignId;
    } operations[] = {
        {&IAttributeCalculation::calculateVariableValidity, "Variable", id("setIsOnline")},
        {&IAttributeCalculation::calculateMethodValidity, "Method", id("IsOnline")},
        {&IAttributeCalculation::calculateMenuValidity, "Menu", id("read_parTankShape")},
    };
    for (const auto& [ask, kind, foreignId] : operations) {
        for (const long itemId : {foreignId, 0L, unknownId, -1L}) {
            const std::size_t before = host.errors().size();
            CDDMenu object(CDDDefinition(itemId, "stranger", ddKindMenu));
            EXPECT_FALSE((host.calculator().*ask)(nullptr, &object));
            ASSERT_EQ(host.errors().size() - before, itemId < 0 ? 0U : 1U);
            EXPECT_EQ(host.errors().back().ptr(),
                      ":   0,  0 : illegal object ID (calculate " + kind + " validity) for object stranger");
        }
        EXPECT_FALSE((host.calculator().*ask)(nullptr, nullptr));
    }
}

}  // namespace
}  // namespace kvr::test
