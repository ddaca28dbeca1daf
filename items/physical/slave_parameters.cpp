// The device as a PROFIBUS DP slave: its GSD parameters and the setup of its three cyclic slots.

#include "items/common/identity.h"
#include "items/common/variable.h"

namespace kvr {
namespace {

constexpr int unprotected = 0;

// The help of a slot's choice is its DP configuration identifier, in hexadecimal.
constexpr char fiveInputBytes[] = "42840805";
constexpr char fiveOutputBytes[] = "82840805";
constexpr Enumerator mainProcessValue = {1, "Main Process Value", fiveInputBytes};
constexpr Enumerator secondCyclicValue = {2, "2nd Cyclic Value", fiveInputBytes};
constexpr Enumerator displayValue = {3, "Display Value", fiveOutputBytes};
constexpr Enumerator emptySlot = {4, "Free Place", "00"};

bool isSlot1Unprotected(Call& call) { return call.is(Item::_KVRGSD_ChannelProtectionSlot01, unprotected); }
bool isSlot2Unprotected(Call& call) { return call.is(Item::_KVRGSD_ChannelProtectionSlot02, unprotected); }
bool isSlot3Unprotected(Call& call) { return call.is(Item::_KVRGSD_ChannelProtectionSlot03, unprotected); }

void number(Variable& v, const char* label, int size, int value) {
    v.label(label).classes(ddVarClassLocal).integer(size).defaultValue(value);
}

void octets(Variable& v, const char* label, int size, const char* value) {
    v.label(label).classes(ddVarClassLocal).string(size).defaultValue(value);
}

/// A slot is named after its first choice, which is also its default.
void slot(Variable& v, Condition isUnprotected, List<Enumerator> choices) {
    v.label(choices.front().description)
        .classes(ddVarClassLocal)
        .enumerated(1, choices)
        .defaultValue(choices.front().value)
        .writableIf(isUnprotected);
}

}  // namespace

void calculate__KVRGSD_SIFlag(Variable& v) { number(v, "SIFlag", 1, 128); }
void calculate__KVRGSD_SlaveType(Variable& v) { number(v, "SlaveType", 1, 0); }
void calculate__KVRGSD_Max_Diag_Data_Len(Variable& v) { number(v, "Max_Diag_Data_Len", 1, 69); }
void calculate__KVRGSD_Max_Alarm_Len(Variable& v) { number(v, "Max_Alarm_Len", 1, 63); }
void calculate__KVRGSD_Max_Channel_Data_Len(Variable& v) { number(v, "Max_Channel_Data_Len", 1, 15); }
void calculate__KVRGSD_Diag_Upd_Delay(Variable& v) { number(v, "Diag_Upd_Delay", 1, 0); }
void calculate__KVRGSD_Alarm_Mode(Variable& v) { number(v, "Alarm_Mode", 1, 0); }
void calculate__KVRGSD_Add_SI_Flag(Variable& v) { number(v, "Add_SI_Flag", 1, 0); }
void calculate__KVRGSD_C1_Timeout(Variable& v) { number(v, "C1_Timeout", 2, 100); }
void calculate__KVRGSD_1_6_OctetReserverd(Variable& v) { octets(v, "1_6_OctetReserverd", 8, "00000000"); }
void calculate__KVRGSD_Prm_Data_Len(Variable& v) { number(v, "Prm_Data_Len", 2, 11); }
void calculate__KVRGSD_ParamFlags(Variable& v) { number(v, "ParamFlags", 1, 16); }
void calculate__KVRGSD_WatchDog1(Variable& v) { number(v, "WatchDog1", 1, 1); }
void calculate__KVRGSD_WatchDog2(Variable& v) { number(v, "WatchDog2", 1, 1); }
void calculate__KVRGSD_minTsdr(Variable& v) { number(v, "minTsdr", 1, 11); }
void calculate__KVRGSD_identNumber(Variable& v) { number(v, "identNumber", 2, identity::identNumber); }
void calculate__KVRGSD_groupIdent(Variable& v) { number(v, "groupIdent", 1, 0); }
void calculate__KVRGSD_userPrm(Variable& v) { octets(v, "userPrm", 6, "000000"); }
void calculate__KVRGSD_Modular_Station(Variable& v) { number(v, "Modular_Station", 1, 1); }
void calculate__KVRGSD_MaxModule(Variable& v) { number(v, "MaxModule", 1, 3); }
void calculate__KVRGSD_AddTab(Variable& v) { octets(v, "AddTab", 256, ""); }
void calculate__KVRGSD_SlaveUserData(Variable& v) { octets(v, "SlaveUserData", 256, ""); }

void calculate__KVRGSD_ChannelSetup01(Variable& v) { slot(v, isSlot1Unprotected, {mainProcessValue}); }

void calculate__KVRGSD_ChannelSetup02(Variable& v) { slot(v, isSlot2Unprotected, {secondCyclicValue, emptySlot}); }

void calculate__KVRGSD_ChannelSetup03(Variable& v) { slot(v, isSlot3Unprotected, {displayValue, emptySlot}); }

void calculate__KVRGSD_ChannelProtectionSlot01(Variable& v) { number(v, "Protection 01", 1, unprotected); }
void calculate__KVRGSD_ChannelProtectionSlot02(Variable& v) { number(v, "Protection 02", 1, unprotected); }
void calculate__KVRGSD_ChannelProtectionSlot03(Variable& v) { number(v, "Protection 03", 1, unprotected); }

}  // namespace kvr
