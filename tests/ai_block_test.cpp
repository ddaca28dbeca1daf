#include <algorithm>

#include "tests/support/module_test.h"

namespace kvr::test {
namespace {

using AiBlock = ModuleTest;

constexpr char targetMode[] = "func1_AI_target_mode";

// Block modes, as the target mode holds them.
constexpr int automatic = 8;
constexpr int manual = 16;
constexpr int outOfService = 128;
constexpr char decimalPoint[] = "func1_AI_out_decimal_point";

Json withoutLostConnection(Json qualities) {
    std::erase_if(qualities.get_ref<Json::array_t&>(), [](const Json& code) { return code == 2 || code == 5; });
    return qualities;
}

TEST_F(AiBlock, TheDisplayFormatFollowsMagnitudeAndDecimalPoint) {
    const struct {
        double value;
        int places;
        const char* format;
        int valueReads;
    } cases[] = {
        {5.0, 0, ".0f", 2},   {5.0, 7, ".7f", 2},    {999999999.0, 2, ".2f", 2}, {-999999999.0, 3, ".3f", 2},
        {1e9, 2, ".3g", 1},   {3.4e38, 7, ".8g", 1}, {-1e9, 0, ".1g", 2},        {0.5, 8, "7.4f", 2},
        {0.5, -1, "7.4f", 2}, {1e9, 8, "8.4g", 1},
    };
    // The output is measured by its diagnostic twin, every other variable by itself.
    const std::pair<const char*, const char*> measuredBy[] = {
        {"func1_AI_out_value", "func1_AI_out_value_DIAGNOSTIC"},
        {"func1_AI_hi_hi_lim", "func1_AI_hi_hi_lim"},
        {"func1_AI_hi_lim", "func1_AI_hi_lim"},
        {"func1_AI_lo_lim", "func1_AI_lo_lim"},
        {"func1_AI_lo_lo_lim", "func1_AI_lo_lo_lim"},
        {"func1_AI_alarm_hys", "func1_AI_alarm_hys"},
    };
    for (const auto& [name, measured] : measuredBy) {
        for (const auto& [value, places, format, valueReads] : cases) {
            const Json report = show(name, {{measured, value}, {decimalPoint, places}});
            EXPECT_TRUE(has(report, {{"displayFormat", format}, {"editFormat", "%G"}})) << value;
            EXPECT_EQ(std::ranges::count(report["reads"], Json(measured)), valueReads) << name << " " << value;
        }
    }
    EXPECT_TRUE(has(show("func1_AI_out_value_DIAGNOSTIC"), {{"displayFormat", "%G"}, {"reads", Json::array()}}));
}

TEST_F(AiBlock, OnlyManualModeOpensTheOutputAndItsStatus) {
    const Json updates = {"method_set_status_limit_1_offline", "method_set_status_limit_1"};
    for (const int mode : {automatic, manual, outOfService, manual | automatic}) {
        SCOPED_TRACE(mode);
        const bool isManual = mode == manual;
        set({{targetMode, mode}});
        EXPECT_EQ(isWritable(show("func1_AI_out_value")), isManual);
        EXPECT_FALSE(isWritable(show("func1_AI_out_value_DIAGNOSTIC")));
        for (const char* name : {"func1_AI_out_status_quality", "func1_AI_out_status_limit"}) {
            EXPECT_EQ(isWritable(show(name)), isManual) << name;
            EXPECT_TRUE(has(show(name), {{"postEdit", isManual ? updates : Json::array()}}));
        }
        for (const char* name : {"func1_AI_simulate_status_quality", "func1_AI_simulate_status_limit"}) {
            EXPECT_TRUE(isWritable(show(name))) << name;
            EXPECT_TRUE(has(show(name), {{"postEdit", updates}}));
        }
    }
}

TEST_F(AiBlock, TwoQualitiesCannotBeEntered) {
    const Json all = {32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19, 20, 21, 22, 23, 0, 1, 2, 3, 4, 5, 6, 7};
    const auto offered = [&](const char* name, int mode) {
        return pluck(show(name, {{targetMode, mode}})["enumerators"], "value");
    };
    EXPECT_EQ(offered("func1_AI_out_status_quality", automatic), all);
    EXPECT_EQ(offered("func1_AI_out_status_quality", manual), withoutLostConnection(all));
    EXPECT_EQ(offered("func1_AI_simulate_status_quality", automatic), withoutLostConnection(all));
}

TEST_F(AiBlock, EachLimitListFollowsItsOwnQuality) {
    const std::pair<int, Json> cases[] = {{32, {0, 3}}, {48, {0, 3}}, {33, {0, 1, 2, 3}}, {0, {0, 1, 2, 3}}};
    for (const std::string status : {"func1_AI_out_status", "func1_AI_simulate_status"}) {
        for (const auto& [quality, limits] : cases) {
            set({{"func1_AI_out_status_quality", 16}, {"func1_AI_simulate_status_quality", 16}});
            const Json report = show(status + "_limit", {{status + "_quality", quality}});
            EXPECT_EQ(pluck(report["enumerators"], "value"), limits) << status << " " << quality;
            EXPECT_TRUE(has(report, {{"maxEnumIndex", 3}, {"default", nullptr}}));
        }
    }
}

TEST_F(AiBlock, TheAccessCodeGuardsOnlyTheUpperValuesAndTheHysteresis) {
    for (const int code : everyAccessCode) {
        SCOPED_TRACE(code);
        const bool unlocks = grantsCustomerAccess(code);
        set({{"parOperationCode", code}});
        for (const char* name :
             {"func1_AI_pv_upper_range_value", "func1_AI_out_upper_range_value", "func1_AI_alarm_hys"}) {
            EXPECT_EQ(isWritable(show(name)), unlocks) << name;
        }
        for (const char* name :
             {"func1_AI_pv_lower_range_value", "func1_AI_out_lower_range_value", "func1_AI_hi_hi_lim"}) {
            EXPECT_TRUE(isWritable(show(name))) << name;
        }
    }
}

TEST_F(AiBlock, OnlyTheProcessValueRangeCarriesTheCustomerUnit) {
    const std::pair<int, const char*> cases[] = {{1342, "%"}, {1038, "l "}, {1034, "m³"}, {1997, "none"}, {1001, ""}};
    for (const auto& [code, text] : cases) {
        set({{"parCustomerUnit", code}});
        EXPECT_TRUE(has(show("func1_AI_pv_lower_range_value"), {{"unit", text}, {"default", 0.0}}));
        EXPECT_TRUE(has(show("func1_AI_pv_upper_range_value"), {{"unit", text}, {"default", 100}}));
    }
    EXPECT_TRUE(has(show("func1_AI_out_lower_range_value"), {{"unit", nullptr}, {"default", 0.0}}));
    EXPECT_TRUE(has(show("func1_AI_out_upper_range_value"), {{"unit", nullptr}, {"default", 100}}));
}

TEST_F(AiBlock, ValuesAreReadInTheOrderOfTheSteps) {
    set({{"parOperationCode", accessCode::service},
         {"func1_AI_out_value_DIAGNOSTIC", 1.0},
         {"func1_AI_alarm_hys", 1.0},
         {"func1_AI_out_status_quality", 0}});
    const std::pair<const char*, Json> cases[] = {
        {"func1_AI_out_value", reads({{"func1_AI_out_value_DIAGNOSTIC", 2}, {decimalPoint, 1}, {targetMode, 1}})},
        {"func1_AI_out_status_quality", reads({{targetMode, 3}})},
        {"func1_AI_out_status_limit", reads({{"func1_AI_out_status_quality", 2}, {targetMode, 2}})},
        {"func1_AI_pv_upper_range_value", reads({{"parOperationCode", 1}, {"parCustomerUnit", 1}})},
        {"func1_AI_alarm_hys", reads({{"parOperationCode", 1}, {"func1_AI_alarm_hys", 2}, {decimalPoint, 1}})},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_TRUE(has(show(name), {{"reads", expected}}));
    }
}

TEST_F(AiBlock, BoundsDefaultsAndChecksOfAlarmsAndTransfer) {
    const Json checks = {"method_check_func1_AI_alarm_hys", "method_check_func1_AI_alarm_hys_online"};
    const std::pair<const char*, Json> cases[] = {
        {"func1_AI_hi_hi_lim", {{"default", 3.4e38}, {"postEdit", checks}}},
        {"func1_AI_hi_lim", {{"default", 3.4e38}, {"postEdit", checks}}},
        {"func1_AI_lo_lim", {{"default", -3.4e38}, {"postEdit", checks}}},
        {"func1_AI_lo_lo_lim", {{"default", -3.4e38}, {"postEdit", checks}}},
        {"func1_AI_alarm_hys",
         {{"default", 0.5}, {"min", 0}, {"max", nullptr}, {"postEdit", Json::array({checks[0]})}}},
        {"func1_AI_pv_ftime", {{"default", 1}, {"min", 0.0}, {"max", 300}, {"unit", "s"}}},
        {"func1_AI_channel", {{"default", nullptr}, {"size", 2}, {"maxEnumIndex", 273}}},
        {"func1_AI_FSafeType", {{"default", 1}, {"maxEnumIndex", 0}}},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_TRUE(has(show(name), expected));
    }
}

TEST_F(AiBlock, EachAlarmRecordIsReadOnlyAndNamedLikeItsLimitAndItsSummaryBit) {
    const Json summary = show("func1_AI_current_state_alarm_sum")["bitEnumerators"];
    const std::pair<std::string, int> limits[] = {
        {"func1_AI_hi_hi", 512}, {"func1_AI_hi", 1024}, {"func1_AI_lo_lo", 2048}, {"func1_AI_lo", 4096}};
    const auto english = [](const std::string& text) { return text.substr(0, text.find('|')); };
    for (const auto& [limit, bit] : limits) {
        SCOPED_TRACE(limit);
        const Json raised = show(limit + "_alm_state")["enumerators"].at(1)["description"];
        EXPECT_EQ(english(raised), english(show(limit + "_lim")["label"]));
        EXPECT_THAT(summary, ::testing::Contains(Json{{"value", bit}, {"description", raised}, {"help", ""}}));
        for (const char* field : {"unacknowledged", "state", "time_stamp", "subcode", "value"}) {
            EXPECT_TRUE(has(show(limit + "_alm_" + field), {{"handling", Json::array({"read"})}}));
        }
    }
}

}  // namespace
}  // namespace kvr::test
