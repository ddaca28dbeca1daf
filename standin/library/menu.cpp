#include "library/menu.h"

CDDMenuItem::CDDMenuItem(const CDDDefinition& item) { putDefinition(item); }

void CDDMenuItem::putQualification(enumDDMenuItemQualificationType code, bool isSet) {
    if (isSet) {
        qualification = code;
    } else if (qualification == code) {
        qualification.reset();
    }
}

std::optional<enumDDMenuItemQualificationType> CDDMenuItem::getQualification() const { return qualification; }

void CDDMenuItemList::Add(const CDDMenuItem& item, long, long) { append(item); }

CDDMenu::CDDMenu(const CDDDefinition& identity) : CDDObjectOfKind(identity) {}
void CDDMenu::putAccess(enumDDAccessType access) { attributes.access = access; }
void CDDMenu::setMenuItems(CDDMenuItemList* items) { attributes.items.reset(items); }
CDDMenuItemList* CDDMenu::getMenuItems() { return attributes.items.get(); }
void CDDMenu::setPreReadActions(CDDDefinitionList* methods) { attributes.preReadActions.reset(methods); }
void CDDMenu::setPostReadActions(CDDDefinitionList* methods) { attributes.postReadActions.reset(methods); }
void CDDMenu::setPreWriteActions(CDDDefinitionList* methods) { attributes.preWriteActions.reset(methods); }
void CDDMenu::setPostWriteActions(CDDDefinitionList* methods) { attributes.postWriteActions.reset(methods); }
const CDDMenu::Attributes& CDDMenu::getAttributes() const { return attributes; }
