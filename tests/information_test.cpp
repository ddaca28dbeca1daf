#include <algorithm>

#include "module/property_table.h"
#include "tests/support/module_test.h"

namespace kvr::test {
namespace {

using Information = ModuleTest;

TEST_F(Information, NamesTheStandardMenusAndRoles) {
    EXPECT_TRUE(
        has(standin::informationReport(module),
            {{"technicalDescription", "1:83;3450,1,1"},
             {"propertyKeys", ""},
             {"standardMenus",
              {{"0", "download_variables"},
               {"1", "upload_variables"},
               {"2", "DTM_online_root_menu"},
               {"4", "DTM_offline_root_menu"},
               {"6", "DTM_Observe_menu"},
               {"8", "DTM_Simulation_menu"},
               {"9", "DTM_Diagnosis_menu"},
               {"14", "DTM_Trend_menu"},
               {"15", "__KVR__CommunicationMenu"},
               {"10003", "DTM_reset"},
               {"10004", "DTM_write_locking"},
               {"10007", "DTM_Trend_menu"}}},
             {"roleItems", {{"0", "__KVR__CommunicationMenu"}, {"1", "__KVR__BusAddress"}, {"2", "phys_tag_desc"}}}}));
    EXPECT_STREQ(module.createInformation()->getStandardMenuName(-1).ptr(), "");
    EXPECT_STREQ(module.createInformation()->getPropertyValue("").ptr(), "");
}

TEST_F(Information, OnlyGsdDataAndTheConnectionStateHaveACategory) {
    std::vector<std::int16_t> expected(1142);
    std::fill(&expected[17], &expected[45], 3);
    expected[49] = 4;
    EXPECT_THAT(expected, ::testing::ElementsAreArray(module.dataCategories().data(), module.dataCategories().size()));
}

TEST(PropertyTable, ListsOnlyKeysThatHaveAValue) {
    const char* keys[] = {"first", "second", "third", ""};
    const char* values[] = {"1", "", "3", "past the end"};
    const PropertyTable table{keys, values};
    EXPECT_STREQ(table.joinedKeys().ptr(), "first,third");
    EXPECT_STREQ(table.valueOf("third").ptr(), "3");
    for (const char* key : {"second", "fourth", ""}) {
        EXPECT_STREQ(table.valueOf(key).ptr(), "");
    }
}

}  // namespace
}  // namespace kvr::test
