#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "calculator/call.h"
#include "library/menu.h"

// The words in which menus are described.
namespace kvr::menus {

/// Makes an entry depend on a condition, which is evaluated once, when the routine reaches the entry.
struct EntryGuard {
    enum Otherwise { leftOut, shownReadOnly };

    Condition condition = nullptr;
    Otherwise otherwise = leftOut;
};

inline constexpr enumDDMenuItemQualificationType noQualification{};

/// A variable, a sub-menu or a member of a collection. A named array of entries may stand in the place of one; a guard
/// or a qualification then applies to all of them.
struct MenuEntry {
    constexpr MenuEntry() = default;

    constexpr MenuEntry(Item shown) : item(shown) {
        if (kindOf(shown) != ddKindVariable && kindOf(shown) != ddKindMenu) {
            throw "a menu shows variables and menus";
        }
    }

    template <std::size_t size>
    constexpr MenuEntry(const MenuEntry (&entries)[size]) : groupSize(size), group(entries) {}

    template <std::size_t size>
    constexpr MenuEntry(const std::array<MenuEntry, size>& entries) : groupSize(size), group(entries.data()) {}

    Item item{};  ///< of a member: its collection
    std::uint16_t groupSize = 0;
    enumDDMenuItemQualificationType qualification = noQualification;
    const char* memberName = nullptr;
    const MenuEntry* group = nullptr;
    EntryGuard guard;
};

/// Shows the member's item with the member's description and help.
constexpr MenuEntry member(CollectionItem collection, const char* name) {
    MenuEntry entry;
    entry.item = collection;
    entry.memberName = name;
    return entry;
}

constexpr MenuEntry qualified(enumDDMenuItemQualificationType qualification, MenuEntry entry) {
    entry.qualification = qualification;
    return entry;
}

constexpr MenuEntry readOnly(MenuEntry entry) { return qualified(ddQualificationReadOnly, entry); }

constexpr MenuEntry guarded(EntryGuard guard, MenuEntry entry) {
    if (entry.guard.condition != nullptr) {
        throw "an entry has one guard at most";
    }
    entry.guard = guard;
    return entry;
}

constexpr MenuEntry onlyIf(Condition condition, MenuEntry entry) {
    return guarded({condition, EntryGuard::leftOut}, entry);
}

constexpr MenuEntry readOnlyUnless(Condition condition, MenuEntry entry) {
    return guarded({condition, EntryGuard::shownReadOnly}, entry);
}

/// The menu being calculated has online access. This tells twins apart, and asks the host nothing.
bool inOnlineMenu(Call& call);

constexpr MenuEntry onlineOnly(MenuEntry entry) { return onlyIf(inOnlineMenu, entry); }
constexpr MenuEntry readOnlyOffline(MenuEntry entry) { return readOnlyUnless(inOnlineMenu, entry); }

/// What a menu shows. Twins share one page.
struct Page {
    const char* label;
    std::initializer_list<MenuEntry> body;
    const char* help = nullptr;
    /// Applies to every entry.
    enumDDMenuItemQualificationType qualification = noQualification;
};

inline constexpr const char* noLabel = nullptr;
inline constexpr Page emptyPage = {noLabel, {}};

constexpr Page readOnlyPage(Page page) {
    page.qualification = ddQualificationReadOnly;
    return page;
}

/// A menu's access, and where among its calls the routine sets it.
struct Access {
    enum Position { first, afterLabel, last };

    enumDDAccessType type;
    Position position;
};

inline constexpr Access online = {ddAccessOnline, Access::last};
inline constexpr Access offline = {ddAccessOffline, Access::last};
inline constexpr Access onlineAfterLabel = {ddAccessOnline, Access::afterLabel};
inline constexpr Access offlineAfterLabel = {ddAccessOffline, Access::afterLabel};
inline constexpr Access offlineFirst = {ddAccessOffline, Access::first};

/// The methods that the host runs before and after it transfers a menu's variables.
struct ActionLists {
    std::initializer_list<MethodItem> preRead = {};
    std::initializer_list<MethodItem> postRead = {};
    std::initializer_list<MethodItem> preWrite = {};
    std::initializer_list<MethodItem> postWrite = {};
};

struct MenuRow {
    Item item;
    Access access;
    Page page;
    const ActionLists* actions = nullptr;
};

}  // namespace kvr::menus
