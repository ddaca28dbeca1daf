#include <cmath>

#include "library/variable.h"
#include "tests/support/module_test.h"

namespace kvr::test {
namespace {

TEST(Library, VariantsCompareByTheirNumbers) {
    for (const CDDCommonVariant& one : {CDDCommonVariant(1), CDDCommonVariant(1L), CDDCommonVariant(1.0F),
                                        CDDCommonVariant(1.0), CDDCommonVariant(true)}) {
        EXPECT_TRUE(one == 1 && one != 2 && one > 0 && one < 2);
        EXPECT_FALSE(one > 1 || one < 1);
        EXPECT_EQ(standin::valueReport(-1.0 * one).dump(), "-1.0");
    }
    for (const CDDCommonVariant& noNumber :
         {CDDCommonVariant(), CDDCommonVariant("0"), CDDCommonVariant(std::nan(""))}) {
        EXPECT_FALSE(noNumber == 0 || noNumber > -1 || noNumber < 1);
    }
    EXPECT_TRUE(CDDCommonVariant("a") == "a" && CDDCommonVariant("a") != "A");
    EXPECT_TRUE((-1.0 * CDDCommonVariant("2")).isEmpty());
}

TEST(Library, ACopyIsDeepAndKnowsWhatWasNeverSet) {
    CDDVariable original(CDDDefinition(7, "seven", ddKindVariable));
    original.putLabel("");
    original.setTypeInfo(new CDDType(ddTypeFloat));
    original.getTypeInfo()->putDefaultValue(0);

    const std::unique_ptr<CDDObject> copy = original.clone();
    original.getTypeInfo()->putDefaultValue(0.0);

    EXPECT_TRUE(has(standin::attributeReport(*copy),
                    {{"label", ""}, {"help", nullptr}, {"handling", nullptr}, {"default", 0}}));
    EXPECT_TRUE(has(standin::attributeReport(original), {{"default", 0.0}}));
}

}  // namespace
}  // namespace kvr::test
