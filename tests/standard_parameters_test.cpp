#include <algorithm>

#include "tests/support/module_test.h"

namespace kvr::test {
namespace {

using StandardParameters = ModuleTest;

TEST_F(StandardParameters, EveryBlockHasTheSameSizesAndWriteAccess) {
    const struct {
        const char* name;
        int size;
        bool writable = false;
    } parameters[] = {
        {"blk_reserve", 1},
        {"blk_object", 1},
        {"blk_parent_class", 1},
        {"blk_class", 1},
        {"blk_dd_reference", 4},
        {"blk_dd_rev", 2},
        {"blk_profile", 2},
        {"blk_profile_rev", 2},
        {"blk_execution_time", 1},
        {"blk_num_parameters", 2},
        {"blk_index_view_1", 2},
        {"blk_num_view_lists", 1},
        {"st_rev", 2},
        {"tag_desc", 32, true},
        {"strategy", 2, true},
        {"alert_key", 1, true},
        {"target_mode", 1, true},
        {"actual_mode", 1},
        {"permitted_mode", 1},
        {"normal_mode", 1},
        {"current_state_alarm_sum", 2},
        {"unacknowledged_state_alarm_sum", 2},
        {"unreported_state_alarm_sum", 2},
        {"disabled_state_alarm_sum", 2},
    };
    for (const auto& [name, size, writable] : parameters) {
        const Json handling = writable ? Json::array({"read", "write"}) : Json::array({"read"});
        const Json label = show(std::string("phys_") + name)["label"];
        for (const std::string block : {"phys_", "func1_AI_", "trans1_"}) {
            EXPECT_TRUE(has(show(block + name), {{"label", label}, {"size", size}, {"handling", handling}}));
        }
    }
}

TEST_F(StandardParameters, EachBlockOffersItsOwnChoices) {
    const Json allModes = {2, 8, 16, 32, 128};
    const Json revisions = {602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 768};
    const struct {
        const char* name;
        bool isSet;
        Json values;
        Json defaultValue;
    } cases[] = {
        {"phys_blk_object", false, Json::array({1}), nullptr},
        {"func1_AI_blk_object", false, Json::array({2}), nullptr},
        {"trans1_blk_object", false, Json::array({3}), nullptr},
        {"phys_blk_parent_class", false, Json::array({1}), nullptr},
        {"func1_AI_blk_parent_class", false, Json::array({1}), nullptr},
        {"trans1_blk_parent_class", false, Json::array({240}), 240},
        {"phys_blk_class", false, Json::array({250}), 250},
        {"func1_AI_blk_class", false, Json::array({1}), nullptr},
        {"trans1_blk_class", false, {1, 2, 250, 251, 252, 253}, 252},
        {"phys_blk_profile_rev", false, revisions, 768},
        {"func1_AI_blk_profile_rev", false, revisions, 768},
        {"trans1_blk_profile_rev", false, revisions, 607},
        {"phys_actual_mode", false, allModes, 8},
        {"func1_AI_actual_mode", false, {8, 16, 128}, 8},
        {"trans1_actual_mode", true, allModes, nullptr},
        {"func1_AI_permitted_mode", true, {8, 16, 128}, 8},
        {"trans1_target_mode", false, allModes, nullptr},
        {"phys_current_state_alarm_sum", true, {0, 32768}, 0},
        {"func1_AI_unreported_state_alarm_sum", true, {512, 1024, 2048, 4096, 32768}, nullptr},
        {"trans1_disabled_state_alarm_sum", true, {0, 32768}, 0},
    };
    for (const auto& [name, isSet, values, defaultValue] : cases) {
        const Json report = show(name);
        const Json index = defaultValue.is_null() ? *std::ranges::max_element(values) : Json(0);
        EXPECT_EQ(pluck(report.at(isSet ? "bitEnumerators" : "enumerators"), "value"), values) << name;
        EXPECT_TRUE(has(report, {{"default", defaultValue}, {isSet ? "maxBitEnumIndex" : "maxEnumIndex", index}}));
    }
}

}  // namespace
}  // namespace kvr::test
