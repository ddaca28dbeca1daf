// The routine that fills a menu from its row. The rows are in this folder's headers, by topic.

#include <memory>

#include "calculator/row_index.h"
#include "items/menus/diagnosis.h"
#include "items/menus/operation.h"
#include "items/menus/other_menus.h"
#include "items/menus/profile_tabs.h"
#include "items/menus/routines.h"
#include "items/menus/service_pages.h"
#include "items/menus/standard_view.h"
#include "items/menus/transfer_lists.h"
#include "items/menus/wizards.h"
#include "library/collection.h"

namespace kvr {
namespace menus {
namespace {

constexpr RowIndex<MenuRow> allMenus(rootMenus, standardViews, serviceTree<onlineService>, serviceTree<offlineService>,
                                     deviceServiceMenu, serviceTree<serviceWizard>, onlineProfileTabs,
                                     onlineReadOnlyProfileTabs, offlineProfileTabs, offlineReadOnlyProfileTabs,
                                     deviceProfileTabs, deviceReadOnlyProfileTabs, transferLists, observeMenus,
                                     simulationMenus, resetAndLockingMenus, diagnosisView, onlineDiagnosisWindows,
                                     deviceDiagnosisWindows, wizards, singleMenus, emptyMenus);
static_assert(isNoItem<allMenus.firstAmiss(ddKindMenu)>(), "every menu has exactly one row");

void setActions(const Call& call, CDDMenu& menu, const ActionLists& actions) {
    const auto set = [&](void (CDDMenu::*setter)(CDDDefinitionList*), List<MethodItem> methods) {
        if (!methods.empty()) {
            (menu.*setter)(call.actionList(methods).release());
        }
    };
    set(&CDDMenu::setPreReadActions, actions.preRead);
    set(&CDDMenu::setPostReadActions, actions.postRead);
    set(&CDDMenu::setPreWriteActions, actions.preWrite);
    set(&CDDMenu::setPostWriteActions, actions.postWrite);
}

std::unique_ptr<CDDObject> fetchObject(const Call& call, Item item) {
    IItemRegistry* registry = call.calculator().itemRegistry();
    return std::unique_ptr<CDDObject>(registry != nullptr ? registry->getObject(call.context(), &call.definition(item))
                                                          : nullptr);
}

/// Points the menu item at the item that the member stands for. False if the host doesn't know the member.
bool takeMemberDefinition(Call& call, const MenuEntry& entry, CDDMenuItem& menuItem) {
    CDDObject* collection = call.keep(fetchObject(call, entry.item).release());
    IItemRegistry* registry = collection != nullptr ? call.calculator().itemRegistry() : nullptr;
    if (registry == nullptr) {
        return false;
    }
    CDDObject* shown = call.keep(registry->getMember(call.context(), collection, entry.memberName));
    if (shown == nullptr) {
        return false;
    }
    menuItem.putDefinition(*shown->getDefinition());
    return true;
}

/// Copies the member's description and help. False if the host's collection lacks the member.
bool takeMemberTexts(const Call& call, const MenuEntry& entry, CDDMenuItem& menuItem) {
    const std::unique_ptr<CDDObject> collection = fetchObject(call, entry.item);
    const CDDMemberSet* members = collection ? static_cast<CDDCollection&>(*collection).getMemberSet() : nullptr;
    const CDDMember* source = members != nullptr ? members->getItem(entry.memberName) : nullptr;
    if (source == nullptr) {
        return false;
    }
    menuItem.putDescription(source->getDescription());
    menuItem.putHelp(source->getHelp());
    return true;
}

void append(CDDMenu& menu, CDDMenuItem& menuItem, enumDDMenuItemQualificationType qualification) {
    if (qualification != noQualification) {
        menuItem.putQualification(qualification, true);
    }
    menu.getMenuItems()->Add(menuItem, ddAppend, ddAppend);
}

/// An entry without a qualification of its own takes `inherited`, that of its group or page.
void addEntries(Call& call, CDDMenu& menu, List<MenuEntry> entries, enumDDMenuItemQualificationType inherited) {
    for (const MenuEntry& entry : entries) {
        auto qualification = entry.qualification != noQualification ? entry.qualification : inherited;
        if (entry.guard.condition != nullptr && !entry.guard.condition(call)) {
            if (entry.guard.otherwise == EntryGuard::leftOut) {
                continue;
            }
            qualification = ddQualificationReadOnly;
        }

        if (entry.group != nullptr) {
            addEntries(call, menu, List<MenuEntry>(entry.group, entry.groupSize), qualification);
        } else if (entry.memberName != nullptr) {
            CDDMenuItem menuItem;
            if (takeMemberDefinition(call, entry, menuItem) && takeMemberTexts(call, entry, menuItem)) {
                append(menu, menuItem, qualification);
            }
        } else {
            CDDMenuItem menuItem(call.definition(entry.item));
            append(menu, menuItem, qualification);
        }
    }
}

}  // namespace

bool inOnlineMenu(Call& call) { return allMenus[call.item()].access.type == ddAccessOnline; }

}  // namespace menus

void calculateMenu(Call& call, CDDMenu& menu) {
    using menus::Access;
    const menus::MenuRow& row = menus::allMenus[call.item()];
    const auto putAccessIfAt = [&](Access::Position position) {
        if (row.access.position == position) {
            menu.putAccess(row.access.type);
        }
    };

    putAccessIfAt(Access::first);
    menu.putLabel("");
    if (row.page.label != nullptr) {
        menu.putLabel(row.page.label);
    }
    putAccessIfAt(Access::afterLabel);
    if (row.page.help != nullptr) {
        menu.putHelp("");
        menu.putHelp(row.page.help);
    }
    if (row.actions != nullptr) {
        menus::setActions(call, menu, *row.actions);
    }
    menu.setMenuItems(std::make_unique<CDDMenuItemList>().release());
    menus::addEntries(call, menu, row.page.body, row.page.qualification);
    putAccessIfAt(Access::last);
}

}  // namespace kvr
