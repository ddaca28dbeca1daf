#include "library/definition.h"

CDDDefinition::CDDDefinition(long itemId, const CStrPP& itemName, enumDDObjectKind itemKind)
    : id(itemId), name(itemName), kind(itemKind) {}
long CDDDefinition::getID() const { return id; }
CStrPP CDDDefinition::getName() const { return name; }
enumDDObjectKind CDDDefinition::getKind() const { return kind; }

void CDDDefinitionList::Add(const CDDDefinition& definition, long, long) { append(definition); }

void CDDDefinitionSet::Insert(const CDDDefinition& definition) { append(definition); }
