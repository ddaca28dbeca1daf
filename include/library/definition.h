#pragma once

#include "library/text.h"

enum enumDDObjectKind : int {
    ddKindVariable = 0,
    ddKindCommand = 1,
    ddKindMenu = 2,
    ddKindEditDisplay = 3,
    ddKindMethod = 4,
    ddKindRefresh = 5,
    ddKindUnit = 6,
    ddKindWriteAsOne = 7,
    ddKindArray = 8,
    ddKindCollection = 9,
    ddKindItemArray = 10,
    ddKindConnection = 11,
    ddKindBlock = 12,
    ddKindRecord = 13,
    ddKindVariableList = 15,
    ddKindResponseCodes = 18,
};

/// An item's identity. The empty definition has the ID -1 and names no item.
class KVR_LIBRARY_API CDDDefinition : public CDDBase {
public:
    CDDDefinition() = default;
    CDDDefinition(long itemId, const CStrPP& itemName, enumDDObjectKind itemKind);

    long getID() const;
    CStrPP getName() const;
    enumDDObjectKind getKind() const;

private:
    long id = -1;
    CStrPP name;
    enumDDObjectKind kind = ddKindVariable;
};

/// Passed for both positions of a list's `Add`. The lists know no other position.
inline constexpr long ddAppend = -1;

class KVR_LIBRARY_API CDDDefinitionList : public CDDSequence<CDDDefinition> {
public:
    void Add(const CDDDefinition& definition, long before, long after);
};

class KVR_LIBRARY_API CDDDefinitionSet : public CDDSequence<CDDDefinition> {
public:
    void Insert(const CDDDefinition& definition);
};
