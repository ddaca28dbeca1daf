#include <algorithm>
#include <set>

#include "library/menu.h"
#include "tests/support/faulty_host.h"
#include "tests/support/module_test.h"

namespace kvr::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSubsetOf;
using ::testing::Not;
using ::testing::SizeIs;

/// The names of a menu's entries, each followed by its qualification if it has one.
Names entriesOf(const Json& menu) {
    Names names;
    for (const Json& entry : menu.at("entries")) {
        const int qualification = entry.value("qualification", 0);
        names.push_back(entry.at("item").get<std::string>() + (qualification == ddQualificationReadOnly ? " read-only"
                                                               : qualification == ddQualification3      ? " 3"
                                                                                                        : ""));
    }
    return names;
}

std::string without(std::string text, const std::string& part) {
    const std::size_t position = text.find(part);
    return position == std::string::npos ? text : text.erase(position, part.size());
}

Names without(Names names, const std::string& part) {
    for (std::string& name : names) {
        name = without(name, part);
    }
    return names;
}

class Menus : public ModuleTest {
protected:
    Menus() { letGuardsHold(); }

    /// All but the one that asks for the old software.
    void letGuardsHold() {
        set({{"parOperationCode", accessCode::service},
             {"PrintActivate", 1},
             {"parSoftwareVersion", 2},
             {"func1_AI_out_unit", 1995},
             {"parFormatDisplay_ft", 0},
             {"parTankShape", 2},
             {"parReactionLostEcho", 2}});
    }

    Names entries(const std::string& menu) { return entriesOf(show(menu)); }

    /// The menus that `menu` leads to, at any depth. It is among them only if it contains itself.
    std::set<std::string> menusBelow(const std::string& menu) {
        std::set<std::string> found;
        for (Names open = {menu}; !open.empty();) {
            const Json report = show(open.back());
            open.pop_back();
            for (const std::string item : pluck(report.at("entries"), "item")) {
                if (host.registered(id(item)).getKind() == ddKindMenu && found.insert(item).second) {
                    open.push_back(item);
                }
            }
        }
        return found;
    }
};

TEST_F(Menus, EveryMenuShowsVariablesAndOtherMenus) {
    for (const std::string& name : namesOf(ddKindMenu)) {
        const Json menu = show(name);
        EXPECT_TRUE(menu.at("available") && menu.contains("label") && menu.contains("access")) << name;
        for (const std::string item : pluck(menu.at("entries"), "item")) {
            EXPECT_THAT(host.registered(id(item)).getKind(), ::testing::AnyOf(ddKindVariable, ddKindMenu)) << name;
        }
        EXPECT_FALSE(menusBelow(name).contains(name)) << name;
    }
}

TEST_F(Menus, NoMenuThatAStandardMenuLeadsToIsEmpty) {
    std::set<std::string> reached;
    for (const std::string& name : namesOf(ddKindMenu)) {
        if (name.starts_with("DTM_") || name.ends_with("load_variables")) {
            reached.insert(name);
            reached.merge(menusBelow(name));
        }
    }
    // The standard menus, and the offline service pages.
    EXPECT_EQ(reached.size(), 102U + 11U);

    set({{"parOperationCode", noAccessCode}, {"PrintActivate", 0}});
    for (const std::string& name : reached) {
        EXPECT_THAT(entries(name), Not(IsEmpty())) << name;
    }
}

TEST_F(Menus, TwinsDifferOnlyInAccessAndInTheirSubMenus) {
    const std::set<std::string> unlikeOffline = {
        "Tab_s_ident_opunit", "var_basic_setup",          "var_safety_settings",
        "var_linearisation",  "var_extended_calibration", "var_profibus_parameter",
        "var_diagnostics",    "var_system_parameter",     "var_service"};
    for (const std::string& name : namesOf(ddKindMenu)) {
        if (!name.ends_with("_online")) {
            continue;
        }
        const std::string base = without(name, "_online");
        SCOPED_TRACE(base);
        EXPECT_EQ(show(name)["access"], ddAccessOnline);

        const std::string suffix = host.findItem(base + "_offline") ? "_offline" : "_online";
        const Json twin = show(base + suffix);
        EXPECT_EQ(twin["access"], suffix == "_offline" ? ddAccessOffline : ddAccessOnline);
        EXPECT_TRUE(has(show(base), {{"label", show(name)["label"]}, {"access", twin["access"]}}));
        EXPECT_EQ(twin["label"], show(name)["label"]);

        // With every guard holding, a device menu shows what its offline twin shows.
        Names expected = without(entriesOf(twin), suffix);
        EXPECT_EQ(without(entries(name), "_online") != expected, unlikeOffline.contains(base));
        std::erase(expected, "phys_pa_set_unit_to_bus");
        EXPECT_EQ(entries(base), expected);
    }
}

TEST_F(Menus, TheReadOnlyTabsLockEveryVariableButTheTag) {
    for (const std::string suffix : {"_online", "_offline", ""}) {
        const std::set<std::string> tabs = menusBelow("Tab_s_PA_Profil_RO" + suffix);
        EXPECT_EQ(tabs.size(), 10U);
        for (const std::string& tab : tabs) {
            const Names locked = entries(tab);
            for (const std::string& entry : locked) {
                EXPECT_EQ(entry.ends_with(" read-only"), !tabs.contains(entry) && entry != "phys_tag_desc") << entry;
            }
            EXPECT_EQ(without(without(locked, "_RO"), " read-only"),
                      without(entries(without(tab, "_RO")), " read-only"));
        }
    }
}

TEST_F(Menus, OfflinePagesLockWhatNeedsTheDevice) {
    EXPECT_EQ(entries("var_safety_settings_online").back(), "parOperationMode");
    EXPECT_EQ(entries("var_safety_settings_offline").back(), "parOperationMode read-only");
    EXPECT_THAT(entries("var_profibus_parameter_online"), Contains("parSimulationValueVolume"));
    EXPECT_THAT(entries("var_profibus_parameter_offline"), Contains("parSimulationValueVolume read-only"));
    EXPECT_THAT(
        entries("var_diagnostics_online"),
        ElementsAre("parActualError", "parLastError", "parClearLastError", "parShowAccess", "parOperationCode",
                    "parReset", "parMeasuredDistance read-only", "parMeasuredLevel", "parApplicationParameter"));
    EXPECT_THAT(entries("var_diagnostics_offline"),
                ElementsAre("parActualError read-only", "parLastError read-only", "parClearLastError", "parShowAccess",
                            "parOperationCode", "parMeasuredDistance read-only", "parMeasuredLevel read-only",
                            "parApplicationParameter read-only"));
    EXPECT_THAT(entries("var_extended_calibration_offline"),
                ElementsAre("phys_software_rev 3", "parCheckDistance read-only", "parSuppressionDistance read-only",
                            "parStartMappingRecord read-only", "parPresMapRange read-only", "parCustTankMap read-only",
                            "parEchoQuality read-only", "parOffsetOfMeasuredDistance", "parOutputDamping",
                            "parBlockingDistance", "parAntennaExtensionLength"));
}

TEST_F(Menus, OnlyOfflineTheTagNeedsNoAccessCode) {
    for (const int code : everyAccessCode) {
        const bool mayEdit = grantsCustomerAccess(code);
        set({{"parOperationCode", code}});
        for (const std::string base : {"Tab_s_ident_opunit", "Tab_s_ident_opunit_RO", "var_system_parameter"}) {
            for (const std::string& menu : {base + "_online", base}) {
                EXPECT_EQ(entries(menu).front(), mayEdit ? "phys_tag_desc" : "phys_tag_desc read-only") << menu;
            }
            EXPECT_EQ(show(base)["reads"], show(base + "_online")["reads"]) << base;
            EXPECT_EQ(entries(base + "_offline").front(), "phys_tag_desc") << base;
            EXPECT_THAT(show(base + "_offline")["reads"], IsEmpty()) << base;
        }
    }
}

TEST_F(Menus, AFailedGuardTakesOutItsEntriesAndNothingElse) {
    const Values lockedAndNotPrinting = {{"parOperationCode", accessCode::customer}, {"PrintActivate", 0}};
    const Json everyCodeThenPrinting = reads({{"parOperationCode", 5}, {"PrintActivate", 1}});
    const auto uploadReads = [](int tankShapes) {
        return reads({{"parFormatDisplay_ft", 1},
                      {"parTankShape", tankShapes},
                      {"parReactionLostEcho", 1},
                      {"parFormatDisplay_ft", 1},
                      {"parSoftwareVersion", 1}});
    };
    const struct {
        const char* menu;
        Values values;
        Names leftOut;
        Json reads;
    } cases[] = {
        {"OV_S_Matrix_online", lockedAndNotPrinting, {"var_service_online"}, everyCodeThenPrinting},
        {"OV_S_Matrix_offline", lockedAndNotPrinting, {"var_service_offline"}, everyCodeThenPrinting},
        {"OV_S_Matrix_online", {{"parOperationCode", accessCode::customer}}, {}, everyCodeThenPrinting},
        {"OV_S_Matrix_online",
         {{"parOperationCode", accessCode::hardLock}, {"PrintActivate", 0}},
         {},
         {"parOperationCode"}},
        {"page_Service_9_11_online", lockedAndNotPrinting, {"parAbsMaxMessDist"}, everyCodeThenPrinting},
        // Printing alone doesn't bring the measuring range here.
        {"pardService8",
         {{"parOperationCode", accessCode::customer}},
         {"parAbsMaxMessDist"},
         reads({{"parOperationCode", 5}})},
        {"var_basic_setup_online", {{"PrintActivate", 0}}, {"parMeasuredValue"}, {"PrintActivate"}},
        {"var_basic_setup", {{"PrintActivate", 0}}, {"parMeasuredValue"}, {"PrintActivate"}},
        {"var_diagnostics_online", {{"PrintActivate", -1}}, {"parActualError"}, {"PrintActivate"}},
        {"var_diagnostics", {{"PrintActivate", 0}}, {"parActualError read-only"}, {"PrintActivate"}},
        {"Tab_s_output_signal_RO_offline",
         {{"func1_AI_out_unit", 1342}},
         {"func1_AI_out_unit_text read-only"},
         {"func1_AI_out_unit"}},
        {"upload_variables",
         {{"parFormatDisplay_ft", 1}},
         {"parNoOfDecimals", "parSeparationCharacter"},
         uploadReads(2)},
        {"upload_variables", {{"parTankShape", 3}}, {}, uploadReads(1)},
        {"upload_variables", {{"parTankShape", 0}}, {"parTubeDiameter"}, uploadReads(2)},
        {"upload_variables", {{"parReactionLostEcho", 1}}, {"parRampInPercentPerMin"}, uploadReads(2)},
        {"upload_variables", {{"parSoftwareVersion", 1}}, {"parAntennaExtensionLength"}, uploadReads(2)},
        {"download_variables",
         lockedAndNotPrinting,
         {"parAbsMaxMessDist", "parAmplOfReferencePulse02"},
         reads({{"parOperationCode", 10}, {"parSoftwareVersion", 1}, {"parOperationCode", 5}})},
        {"download_variables",
         {{"parOperationCode", accessCode::hardLock}, {"parSoftwareVersion", 0}},
         {"parAntennaExtensionLength", "parMaxEchoSN", "parEditRangeMaxSampleDist", "parAmplOfReferencePulse02"},
         reads(
             {{"parOperationCode", 2}, {"parSoftwareVersion", 2}, {"parOperationCode", 1}, {"parSoftwareVersion", 1}})},
    };
    for (const auto& [menu, values, leftOut, expectedReads] : cases) {
        SCOPED_TRACE(menu);
        letGuardsHold();
        Names expected = entries(menu);
        for (const std::string& entry : leftOut) {
            EXPECT_EQ(std::erase(expected, entry), 1U) << entry;
        }
        const Json report = show(menu, values);
        EXPECT_EQ(entriesOf(report), expected);
        EXPECT_EQ(report["reads"], expectedReads);
    }
}

/// The menus of the two trees, the transfer lists and the other menus that a host knows by number. The rest are the
/// device's own.
bool isStandardMenu(const std::string& name) {
    return name.starts_with("DTM_") || name.ends_with("load_variables") || name.ends_with("_online") ||
           name.ends_with("_offline");
}

TEST_F(Menus, FewAskTheHostForValuesOrMembers) {
    const Names menus = namesOf(ddKindMenu);
    ASSERT_EQ(std::ranges::count_if(menus, isStandardMenu), 102);

    FaultyHost recording(host);  // with no fault to come, it passes every call on and notes the look-ups
    host.calculator().init(&recording);
    struct Askers {
        std::set<std::string> forValues, forMembers;
    } device, standard;
    std::set<std::string> readingPrintActivate;
    for (const int code : everyAccessCode) {
        for (const int printing : {0, 1}) {
            set({{"parOperationCode", code}, {"PrintActivate", printing}});
            for (const std::string& name : menus) {
                Askers& askers = isStandardMenu(name) ? standard : device;
                recording.lookUps.clear();
                const Json reads = show(name)["reads"];
                if (!reads.empty()) {
                    askers.forValues.insert(name);
                }
                if (!recording.lookUps.empty()) {
                    askers.forMembers.insert(name);
                }
                if (std::ranges::count(reads, Json("PrintActivate")) > 0) {
                    readingPrintActivate.insert(name);
                }
            }
        }
    }
    EXPECT_THAT(device.forValues, SizeIs(10));
    EXPECT_THAT(device.forMembers, SizeIs(4));
    EXPECT_THAT(standard.forValues, SizeIs(14));
    EXPECT_THAT(standard.forMembers, SizeIs(4));
    EXPECT_THAT(readingPrintActivate, SizeIs(9));
}

TEST_F(Menus, TheHostReadsWhateverItWrites) {
    const Names written = entries("upload_variables");
    const Names read = entries("download_variables");
    ASSERT_EQ(written.size(), 115U);
    ASSERT_EQ(read.size(), 217U);
    EXPECT_THAT(written, IsSubsetOf(read));
    for (const char* repeated : {"parLevelUllageMode", "parLinearisation", "parCustomerUnit", "parActualError"}) {
        EXPECT_THAT(read, Contains(repeated).Times(2));
    }

    Names table = {"parLocalCustomerUnit_StdLin"};
    for (const char* points : {"LEInputLevelManual_1_", "LE_InputVolume_1_"}) {
        for (int n = 0; n < 32; ++n) {
            table.push_back(points + std::to_string(n));
        }
    }
    EXPECT_EQ(Names(written.end() - std::ssize(table), written.end()), table);
    EXPECT_EQ(Names(read.end() - std::ssize(table), read.end()), table);
    EXPECT_EQ(entries("LinMenu_00_00"), table);

    EXPECT_THAT(read, Not(Contains("parAmplOfReferencePulse")));
    set({{"parSoftwareVersion", 1}});
    EXPECT_THAT(entries("download_variables"), Contains("parAmplOfReferencePulse"));
}

TEST_F(Menus, TheTransferListsNameTheirMethods) {
    EXPECT_TRUE(has(show("download_variables"),
                    {{"preRead", Names{"downloadVariablesPreReadActions", "actualize_lin2_readfromdevice_pre"}},
                     {"postRead", Names{"actualize_lin2_readfromdevice_post"}},
                     {"preWrite", nullptr},
                     {"postWrite", nullptr}}));
    EXPECT_TRUE(has(show("upload_variables"),
                    {{"preRead", nullptr},
                     {"postRead", nullptr},
                     {"preWrite", Names{"uploadVariablesPreWriteActions", "actualize_lin2_writetodevice_pre"}},
                     {"postWrite", Names{"actualize_lin2_writetodevice_post", "uploadVariablesPostWriteActions"}}}));
}

TEST_F(Menus, AMemberEntryTakesItemAndTextsFromTheCollection) {
    const struct {
        const char* menu;
        const char* collection;
        std::ptrdiff_t memberCount;
    } cases[] = {
        {"Page_alarm_overview_func1_online", "func1_blank", 8},
        {"var_basic_setup_offline", "collectionTag", 1},
        {"Group_display_func1_out", "func1_short", 1},
    };
    for (const auto& [menu, collection, memberCount] : cases) {
        Json members = show(collection)["members"];
        for (Json& member : members) {
            member.erase("name");
        }
        const auto isMember = [&](const Json& entry) { return std::ranges::count(members, entry) == 1; };
        EXPECT_EQ(std::ranges::count_if(show(menu)["entries"], isMember), memberCount) << menu;
    }
}

/// Notes the calls that it gets.
class RecordingMenu : public CDDMenu {
public:
    using CDDMenu::CDDMenu;

    void putLabel(const CStrPP& label) override { calls.emplace_back(*label.ptr() == 0 ? "empty label" : "label"); }
    void putHelp(const CStrPP& help) override { calls.emplace_back(*help.ptr() == 0 ? "empty help" : "help"); }
    void putAttributesAvailable(bool) override { calls.emplace_back("available"); }

    void putAccess(enumDDAccessType) override {
        const CDDMenuItemList* items = getMenuItems();
        calls.push_back(items != nullptr ? "access after " + std::to_string(items->getEntries().size()) : "access");
    }

    void setMenuItems(CDDMenuItemList* items) override {
        calls.emplace_back(getAttributes().postReadActions ? "list after actions" : "list");
        CDDMenu::setMenuItems(items);
    }

    Names calls;
};

TEST_F(Menus, MakeTheirCallsInOrder) {
    const std::pair<const char*, Names> cases[] = {
        {"download_variables", {"access", "empty label", "label", "list after actions", "available"}},
        {"DTM_offline_root_menu", {"empty label", "label", "access", "list", "available"}},
        {"DTM_Trend_menu", {"empty label", "access", "list", "available"}},
        {"Page_alarm_overview_func1_online",
         {"empty label", "label", "access", "empty help", "help", "list", "available"}},
        {"var_display_online", {"empty label", "label", "list", "access after 5", "available"}},
    };
    for (const auto& [name, expected] : cases) {
        RecordingMenu menu(*host.registered(id(name)).getcDefinition());
        CalculationContext context;
        host.calculator().calculateAttributes01(&context, &menu);
        EXPECT_EQ(menu.calls, expected) << name;
    }
}

TEST_F(Menus, AMemberThatTheHostLacksIsLeftOut) {
    const Names lookUps = {"collectionTag", "parTagMPM", "collectionTag"};
    for (int failing = 1; failing <= std::ssize(lookUps) + 1; ++failing) {
        FaultyHost faulty(host);
        faulty.unanswered = hostCall::currentValue;
        faulty.failAt(failing, FaultyHost::findsNothing, hostCall::lookUp);
        host.calculator().init(&faulty);
        // Without an access code, the tag is read-only.
        EXPECT_EQ(entries("var_system_parameter_online").front(),
                  failing <= std::ssize(lookUps) ? "parPAProfileRevision" : "phys_tag_desc read-only");
        Names expected = lookUps;
        expected.resize(std::min(static_cast<std::size_t>(failing), lookUps.size()));
        EXPECT_EQ(faulty.lookUps, expected);
    }
}

TEST_F(Menus, TheServicePagesAreTheSameInTheirThreePlaces) {
    const Names online = entries("var_service_online");
    const Names offline = entries("var_service_offline");
    ASSERT_EQ(online.size(), 11U);
    ASSERT_EQ(offline.size(), 11U);
    EXPECT_EQ(entries("OnlineDialog_Adjust_Service"), without(online, "_online"));
    for (std::size_t page = 0; page < online.size(); ++page) {
        const Json twin = show(online[page]);
        EXPECT_TRUE(has(show(offline[page]),
                        {{"label", twin["label"]}, {"entries", twin["entries"]}, {"access", ddAccessOffline}}));
    }
}

TEST_F(Menus, AWizardHoldsItsNumberedPagesInOrder) {
    int wizards = 0;
    for (const std::string& name : namesOf(ddKindMenu)) {
        if (name.starts_with("OnlineDialog_Adjust_")) {
            ++wizards;
            const Names pages = entries(name);
            EXPECT_THAT(pages, Not(IsEmpty())) << name;
            for (int step = 0; const std::string& page : pages) {
                EXPECT_TRUE(page.ends_with("_" + std::to_string(++step) + "_" + std::to_string(pages.size()))) << page;
                EXPECT_EQ(id(page), id(name) + step) << page;
                EXPECT_EQ(show(page)["access"], ddAccessOnline) << page;
            }
        }
    }
    EXPECT_EQ(wizards, 9);
}

}  // namespace
}  // namespace kvr::test
