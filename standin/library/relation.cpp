#include "library/relation.h"

CDDRefresh::CDDRefresh(const CDDDefinition& identity) : CDDObjectOfKind(identity) {}
void CDDRefresh::setReread(CDDVariableDefinitionSet* variables) { reread.reset(variables); }
void CDDRefresh::setChanged(CDDVariableDefinitionSet* variables) { changed.reset(variables); }
CDDVariableDefinitionSet* CDDRefresh::getReread() const { return reread.get(); }
CDDVariableDefinitionSet* CDDRefresh::getChanged() const { return changed.get(); }

CDDUnit::CDDUnit(const CDDDefinition& identity) : CDDObjectOfKind(identity) {}
void CDDUnit::putUnit(const CDDDefinition& variable) { unit = variable; }
void CDDUnit::setReread(CDDVariableDefinitionSet* variables) { reread.reset(variables); }
const std::optional<CDDDefinition>& CDDUnit::getUnit() const { return unit; }
CDDVariableDefinitionSet* CDDUnit::getReread() const { return reread.get(); }
