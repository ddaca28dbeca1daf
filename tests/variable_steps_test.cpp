#include <set>
#include <string>

#include "library/variable.h"
#include "tests/support/module_test.h"

namespace kvr::test {
namespace {

/// Notes the calls that the finished attributes no longer show. Of a text, only its first word.
class RecordingVariable : public CDDVariable {
public:
    using CDDVariable::CDDVariable;

    void putLabel(const CStrPP& text) override { note("label", text); }
    void putHelp(const CStrPP& text) override { note("help", text); }
    void putConstantUnit(const CStrPP& text) override { note("unit", text); }
    void putHandling(enumDDVariableHandlingType code, bool isSet) override {
        if (calls.find_first_of("+-") == std::string::npos) {
            beforeHandling = standin::attributeReport(*this);
        }
        calls += std::string(isSet ? "+" : "-") + (code == ddHandlingRead ? "read " : "write ");
    }
    void setTypeInfo(CDDType* type) override {
        calls += "type ";
        CDDVariable::setTypeInfo(type);
    }
    void putAttributesAvailable(bool) override { calls += "available"; }

    std::string calls;
    /// The attributes as they stood when the handling was first touched.
    Json beforeHandling;

private:
    void note(const std::string& call, const CStrPP& text) {
        const std::string whole = text.ptr();
        calls += call + "(" + whole.substr(0, whole.find_first_of(" |")) + ") ";
    }
};

using VariableSteps = ModuleTest;

TEST_F(VariableSteps, MakeTheirCallsInOrder) {
    const std::pair<const char*, const char*> cases[] = {
        {"parTubeDiameter",
         "label() label(pipe) help() help(inner) -write -read +write +read unit() unit(mm) type available"},
        {"parShowAccess", "label() label(Access) -write -read +read type available"},
        {"parLocalTableModified", "label() label(Trigger) -write -read +read +write type available"},
        {"LinTypeX_StdLin", "label() label() type -write -read +write +read available"},
        {"DeviceKind", "label() type available"},
        {"phys_software_rev", "label() label(Software) help() help(This) -write -read +read type available"},
        {"ECHQUAL_UPPER_LIMIT", "label() label() -write -read +read unit() unit(mV) type available"},
        {"_KVRGSD_ChannelSetup02", "label() label(2nd) type -write -read +write +read available"},
    };
    for (const auto& [name, calls] : cases) {
        RecordingVariable variable(*host.registered(id(name)).getcDefinition());
        CalculationContext context;
        host.calculator().calculateAttributes01(&context, &variable);
        EXPECT_EQ(variable.calls, calls);
    }
}

// The block variables fall into two families by their names: the transducer block's `trans1_…` variables, the
// hysteresis and the upper range values set their handling right after their label, help and classes; the
// analog-input block's other `func1_AI_…` variables set it after their type and its values.
TEST_F(VariableSteps, KeepTheOrderOfTheirFamily) {
    const std::set<std::string> analogInputsHandlingFirst = {"func1_AI_alarm_hys", "func1_AI_pv_upper_range_value",
                                                             "func1_AI_out_upper_range_value"};
    int handlingLast = 0;
    int handlingFirst = 0;
    for (const std::string& name : namesOf(ddKindVariable)) {
        const bool setsHandlingFirst = name.starts_with("trans1_") || analogInputsHandlingFirst.contains(name);
        const bool setsHandlingLast = !setsHandlingFirst && name.starts_with("func1_AI_");
        if (!setsHandlingLast && !setsHandlingFirst) {
            continue;
        }
        const long variableId = id(name);
        RecordingVariable variable(*host.registered(variableId).getcDefinition());
        CalculationContext context;
        host.calculator().calculateAttributes01(&context, &variable);
        if (setsHandlingLast) {
            ++handlingLast;
            // Of each item its own place: a constant unit and post-edit actions.
            Json after = standin::attributeReport(variable);
            Json before = variable.beforeHandling;
            for (const char* key : {"handling", "unit", "postEdit"}) {
                after.erase(key);
                before.erase(key);
            }
            EXPECT_EQ(before, after) << name;
        } else {
            ++handlingFirst;
            Json before = variable.beforeHandling;
            for (const char* key : {"id", "name", "kind", "available", "label", "help", "classes"}) {
                before.erase(key);
            }
            EXPECT_EQ(before, Json::object()) << name;
        }
        EXPECT_THAT(variable.calls, ::testing::EndsWith("available")) << name;
    }
    EXPECT_EQ(handlingLast, 70);
    EXPECT_EQ(handlingFirst, 27);
}

TEST_F(VariableSteps, TakeBackWhatAnEarlierCalculationGranted) {
    const std::unique_ptr<CDDObject> variable = host.calculate(id("parTankShape"));
    ASSERT_TRUE(isWritable(standin::attributeReport(*variable)));
    for (const enumDDVariableClassType code :
         {ddVarClass2, ddVarClassOutput, ddVarClassContained, ddVarClassDynamic, ddVarClass10, ddVarClass11,
          ddVarClass16, ddVarClass13, ddVarClass18, ddVarClassLocal}) {
        static_cast<CDDVariable&>(*variable).getClass()->putClassInfo(code, true);
    }

    set({{"parOperationCode", accessCode::hardLock}});
    CalculationContext context;
    host.calculator().calculateAttributes01(&context, variable.get());
    EXPECT_TRUE(has(standin::attributeReport(*variable), {{"handling", {"read"}}, {"classes", {14}}}));
}

TEST_F(VariableSteps, HandOverWindows1252) {
    const std::unique_ptr<CDDObject> variable = host.calculate(id("parShowAccess"));
    EXPECT_THAT(static_cast<CDDVariable&>(*variable).getTexts().label.value().ptr(), ::testing::EndsWith("d'acc\xE8s"));
}

TEST_F(VariableSteps, AgreeWithTheRegistration) {
    for (const std::string& name : namesOf(ddKindVariable)) {
        Json registered = standin::attributeReport(host.registered(id(name)));
        if (name == "func1_AI_blk_profile" || name == "func1_AI_blk_profile_rev") {
            EXPECT_EQ(registered["type"], ddTypeUnsigned);
            registered["type"] = ddTypeEnumerated;
        }
        // Not the registered object, so that a step that is missing shows.
        CDDVariable blank(*host.registered(id(name)).getcDefinition());
        CalculationContext context;
        host.calculator().calculateAttributes01(&context, &blank);
        EXPECT_TRUE(
            has(standin::attributeReport(blank), {{"type", registered["type"]}, {"classes", registered["classes"]}}));
    }
}

TEST_F(VariableSteps, AnnounceARangeExactlyWhereThereIsOne) {
    for (const std::string& name : namesOf(ddKindVariable)) {
        const Json variable = show(name);
        EXPECT_EQ(variable.value("maxRangeNo", -1) == 0, variable.contains("min") || variable.contains("max")) << name;
    }
}

}  // namespace
}  // namespace kvr::test
