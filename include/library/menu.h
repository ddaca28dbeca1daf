#pragma once

#include <optional>

#include "library/object.h"

enum enumDDMenuItemQualificationType : int { ddQualificationReadOnly = 1, ddQualification3 = 3 };

class KVR_LIBRARY_API CDDMenuItem : public CDDItemEntry {
public:
    CDDMenuItem() = default;
    explicit CDDMenuItem(const CDDDefinition& item);

    /// An entry has one qualification at most.
    void putQualification(enumDDMenuItemQualificationType code, bool isSet);
    std::optional<enumDDMenuItemQualificationType> getQualification() const;

private:
    std::optional<enumDDMenuItemQualificationType> qualification;
};

class KVR_LIBRARY_API CDDMenuItemList : public CDDSequence<CDDMenuItem> {
public:
    void Add(const CDDMenuItem& item, long before, long after);
};

class KVR_LIBRARY_API CDDMenu : public CDDObjectOfKind<CDDMenu, ddKindMenu, CDDLabelledObject> {
public:
    struct Attributes {
        std::optional<enumDDAccessType> access;
        CDDPart<CDDMenuItemList> items;
        CDDPart<CDDDefinitionList> preReadActions;
        CDDPart<CDDDefinitionList> postReadActions;
        CDDPart<CDDDefinitionList> preWriteActions;
        CDDPart<CDDDefinitionList> postWriteActions;
    };

    explicit CDDMenu(const CDDDefinition& identity);

    virtual void putAccess(enumDDAccessType access);
    virtual void setMenuItems(CDDMenuItemList* items);
    CDDMenuItemList* getMenuItems();
    void setPreReadActions(CDDDefinitionList* methods);
    void setPostReadActions(CDDDefinitionList* methods);
    void setPreWriteActions(CDDDefinitionList* methods);
    void setPostWriteActions(CDDDefinitionList* methods);

    const Attributes& getAttributes() const;

private:
    Attributes attributes;
};
