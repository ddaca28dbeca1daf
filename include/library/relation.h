#pragma once

#include <optional>

#include "library/object.h"

class KVR_LIBRARY_API CDDVariableDefinitionSet : public CDDDefinitionSet {};

/// When one of the changed variables changes, the host reads the reread variables again.
class KVR_LIBRARY_API CDDRefresh : public CDDObjectOfKind<CDDRefresh, ddKindRefresh> {
public:
    explicit CDDRefresh(const CDDDefinition& identity);

    void setReread(CDDVariableDefinitionSet* variables);
    void setChanged(CDDVariableDefinitionSet* variables);
    CDDVariableDefinitionSet* getReread() const;
    CDDVariableDefinitionSet* getChanged() const;

private:
    CDDPart<CDDVariableDefinitionSet> reread;
    CDDPart<CDDVariableDefinitionSet> changed;
};

/// The reread variables are shown in the unit that the unit variable holds.
class KVR_LIBRARY_API CDDUnit : public CDDObjectOfKind<CDDUnit, ddKindUnit> {
public:
    explicit CDDUnit(const CDDDefinition& identity);

    void putUnit(const CDDDefinition& variable);
    void setReread(CDDVariableDefinitionSet* variables);
    const std::optional<CDDDefinition>& getUnit() const;
    CDDVariableDefinitionSet* getReread() const;

private:
    std::optional<CDDDefinition> unit;
    CDDPart<CDDVariableDefinitionSet> reread;
};
