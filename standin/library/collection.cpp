#include "library/collection.h"

#include <algorithm>

CDDMember::CDDMember(CStrPP memberName) : name(std::move(memberName)) {}
CStrPP CDDMember::getName() const { return name; }

void CDDMemberSet::Add(const CDDMember& member) { append(member); }

const CDDMember* CDDMemberSet::getItem(const CStrPP& name) const {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const CDDMember& member) { return member.getName().strCompare(name) == 0; });
    return found != entries.end() ? &*found : nullptr;
}

CDDCollection::CDDCollection(const CDDDefinition& identity) : CDDObjectOfKind(identity) {}
void CDDCollection::setMemberSet(CDDMemberSet* set) { members.reset(set); }
CDDMemberSet* CDDCollection::getMemberSet() const { return members.get(); }

void CDDElement::putValue(int index) { value = index; }
int CDDElement::getValue() const { return value; }

void CDDElementSet::Add(const int& key, const CDDElement& element) { append({key, element}); }

CDDItemArray::CDDItemArray(const CDDDefinition& identity) : CDDObjectOfKind(identity) {}
void CDDItemArray::setElementSet(CDDElementSet* set) { elements.reset(set); }
CDDElementSet* CDDItemArray::getElementSet() const { return elements.get(); }
