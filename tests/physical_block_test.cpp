#include "items/common/identity.h"
#include "tests/support/module_test.h"

namespace kvr::test {
namespace {

using PhysicalBlock = ModuleTest;
using ::testing::ElementsAre;

TEST_F(PhysicalBlock, TheMakersCodeAndTheIdentNumberAgreeEverywhere) {
    const Json information = standin::informationReport(module);
    const Json maker = information.at("vendorId");
    const Json ident = information.at("deviceId");
    EXPECT_EQ(maker, identity::manufacturerCode);
    EXPECT_EQ(ident, identity::identNumber);
    EXPECT_THAT(information.at("technicalDescription").get<std::string>(),
                ::testing::HasSubstr(":" + maker.dump() + ";" + ident.dump() + ","));

    EXPECT_TRUE(has(show("__KVR__device_man_id"), {{"default", maker}}));
    const Json manufacturer = show("phys_device_man_id");
    EXPECT_TRUE(has(manufacturer, {{"default", maker}}));
    for (const Json& row : manufacturer.at("enumerators")) {
        EXPECT_EQ(row.at("value") == maker, row.at("description") == information.at("vendorName")) << row;
    }

    EXPECT_TRUE(has(show("_KVRGSD_identNumber"), {{"default", ident}}));
    const Json row = {{"value", ident}, {"description", information.at("deviceName")}, {"help", ""}};
    EXPECT_TRUE(has(show("__KVR__ident_number"), {{"maxEnumIndex", ident}, {"enumerators", Json::array({row})}}));
}

TEST_F(PhysicalBlock, EveryManufacturerCodeHasAShortName) {
    const Json manufacturer = show("phys_device_man_id");
    EXPECT_TRUE(has(manufacturer, {{"maxEnumIndex", 253}, {"handling", {"read"}}}));
    const Json& rows = manufacturer.at("enumerators");
    ASSERT_EQ(rows.size(), 117U);
    for (std::size_t code = 1; code <= 113; ++code) {
        const Json& row = rows[code - 1];
        EXPECT_EQ(row.at("value"), code);
        const std::string name = row.at("description");
        EXPECT_TRUE(!name.empty() && name.size() <= 36 && name.find('|') == std::string::npos) << name;
    }
    EXPECT_EQ(rows[113].at("value"), 250);
}

TEST_F(PhysicalBlock, ExpectedTextsFillTheFieldsThatAreReadBack) {
    EXPECT_THAT(pluck(show("__KVR__DD_device_id").at("enumerators"), "description"), ElementsAre("SLX 7XX         "));
    EXPECT_THAT(pluck(show("__KVR__software_rev").at("enumerators"), "description"),
                ElementsAre("01.02.00        ", "01.02.02        "));
    for (const char* field : {"__KVR__phys_device_id", "__KVR__phys_software_rev"}) {
        EXPECT_TRUE(has(show(field), {{"size", 16}, {"handling", {"read"}}}));
    }
    EXPECT_TRUE(has(show("phys_device_id"), {{"default", "SLX 7XX"}}));
}

TEST_F(PhysicalBlock, TheSplitSoftwareRevisionCoversTheWholeText) {
    int size = 0;
    for (const std::string piece : {"000", "001", "002", "003", "004", "005", "rest"}) {
        size += show("phys_software_rev_" + piece).at("size").get<int>();
    }
    EXPECT_TRUE(has(show("phys_software_rev"), {{"size", size}, {"postRead", {"PostReadPhys_software_rev"}}}));
}

TEST_F(PhysicalBlock, TheDiagnosisAndItsMaskShareTheirBitsAndBit31IsNegative) {
    constexpr long long bit31 = -2147483648LL;
    const Json mask = show("phys_diagnosis_mask");
    EXPECT_TRUE(has(mask, {{"maxBitEnumIndex", bit31}, {"default", nullptr}}));
    EXPECT_EQ(pluck(mask.at("bitEnumerators"), "value").dump(),
              Json({0x01000000, 0x02000000, 0x04000000, 0x08000000, 0x10000000, 0x20000000, 0x40000000, bit31, 0x010000,
                    0x020000, 0x040000, 0x080000, 0x100000, 0x200000, 0x400000, 0x800000, 0x80})
                  .dump());

    const Json diagnosis = show("phys_diagnosis");
    EXPECT_TRUE(has(diagnosis, {{"maxBitEnumIndex", 0}, {"default", 0}}));
    Json bits = diagnosis.at("bitEnumerators");
    EXPECT_EQ(bits.at(0).at("value"), 0);
    bits.erase(0);
    EXPECT_EQ(bits, mask.at("bitEnumerators"));
}

TEST_F(PhysicalBlock, OnlyItsOwnProtectionLocksASlot) {
    const std::string protection = "_KVRGSD_ChannelProtectionSlot";
    const Names slots = {"01", "02", "03"};
    for (const std::string& locked : slots) {
        for (const int value : {1, -1, 0}) {
            set({{protection + "01", 0}, {protection + "02", 0}, {protection + "03", 0}, {protection + locked, value}});
            for (const std::string& slot : slots) {
                const Json setup = show("_KVRGSD_ChannelSetup" + slot);
                EXPECT_EQ(isWritable(setup), slot != locked || value == 0) << slot << ", " << locked << ": " << value;
                EXPECT_THAT(setup.at("reads"), ElementsAre(protection + slot));
            }
        }
    }
}

TEST_F(PhysicalBlock, SlotsOfferTheirConfigurationIdentifiers) {
    const struct {
        const char* slot;
        Json values;
        Json identifiers;
        int index;  // set although there is a default
    } cases[] = {
        {"_KVRGSD_ChannelSetup01", Json::array({1}), Json::array({"42840805"}), 1},
        {"_KVRGSD_ChannelSetup02", {2, 4}, {"42840805", "00"}, 4},
        {"_KVRGSD_ChannelSetup03", {3, 4}, {"82840805", "00"}, 4},
    };
    for (const auto& [slot, values, identifiers, index] : cases) {
        const Json setup = show(slot);
        EXPECT_TRUE(has(setup, {{"default", values.front()}, {"maxEnumIndex", index}}));
        EXPECT_EQ(pluck(setup.at("enumerators"), "value"), values);
        EXPECT_EQ(pluck(setup.at("enumerators"), "help"), identifiers);
    }
}

TEST_F(PhysicalBlock, NoAccessCodeCanBeEnteredUnderWhgOrHardLock) {
    for (const int code : everyAccessCode) {
        const Json entry = show("preOperationCode", {{"parOperationCode", code}});
        EXPECT_EQ(isWritable(entry), code != accessCode::whg && code != accessCode::hardLock) << code;
        EXPECT_TRUE(has(entry, {{"reads", reads({{"parOperationCode", code == accessCode::whg ? 1 : 2}})},
                                {"min", 0},
                                {"max", accessCode::service},
                                {"default", accessCode::customer},
                                {"initial", accessCode::customer},
                                {"postEdit", {"preOperationCodeModified"}}}));
    }
}

TEST_F(PhysicalBlock, SettingTheUnitToTheBusNeedsStandardModeAndCustomerAccess) {
    const struct {
        int mode;
        int code;
        bool writable;
        int codeReads;
    } cases[] = {
        {0, accessCode::customer, true, 1},     {0, accessCode::service, true, 2},  {0, accessCode::debug, true, 3},
        {0, accessCode::serviceView, false, 3}, {0, accessCode::whg, false, 3},     {0, accessCode::hardLock, false, 3},
        {1, accessCode::customer, false, 0},    {2, accessCode::service, false, 0},
    };
    for (const auto& [mode, code, writable, codeReads] : cases) {
        set({{"parOperationMode", mode}, {"parOperationCode", code}});
        for (const std::string twin : {"offline", "online"}) {
            const Json confirmation = show("phys_pa_set_unit_to_bus_" + twin);
            EXPECT_EQ(isWritable(confirmation), writable) << mode << ", " << code;
            EXPECT_TRUE(has(confirmation, {{"reads", reads({{"parOperationMode", 1}, {"parOperationCode", codeReads}})},
                                           {"postEdit", {"set_unit_to_bus_" + twin + "_post_edit"}}}));
        }
    }
}

TEST_F(PhysicalBlock, ChartsSpan0To100AndOnlyTheEchoQualityHasAConstantUnit) {
    for (const std::string chart : {"MEASVAL", "MEASLEV", "MEASDIS", "ECHQUAL"}) {
        const Json unit = chart == "ECHQUAL" ? Json("mV|de|mV|fr|mV|it|mV") : Json();
        EXPECT_TRUE(has(show(chart + "_LOWER_LIMIT"), {{"default", 0.0}, {"initial", 0.0}, {"unit", unit}}));
        EXPECT_TRUE(has(show(chart + "_UPPER_LIMIT"), {{"default", 100.0}, {"initial", 100.0}, {"unit", unit}}));
    }
}

}  // namespace
}  // namespace kvr::test
