#pragma once

#include <utility>

#include "library/object.h"

class KVR_LIBRARY_API CDDMember : public CDDItemEntry {
public:
    explicit CDDMember(CStrPP memberName);

    CStrPP getName() const;

private:
    CStrPP name;
};

class KVR_LIBRARY_API CDDMemberSet : public CDDSequence<CDDMember> {
public:
    void Add(const CDDMember& member);
    /// The member of that name, which stays the set's, or null.
    const CDDMember* getItem(const CStrPP& name) const;
};

/// Items by name.
class KVR_LIBRARY_API CDDCollection : public CDDObjectOfKind<CDDCollection, ddKindCollection, CDDLabelledObject> {
public:
    explicit CDDCollection(const CDDDefinition& identity);

    void setMemberSet(CDDMemberSet* set);
    CDDMemberSet* getMemberSet() const;

private:
    CDDPart<CDDMemberSet> members;
};

class KVR_LIBRARY_API CDDElement : public CDDItemEntry {
public:
    void putValue(int index);
    int getValue() const;

private:
    int value = 0;
};

/// Elements, each with the key that it was added under.
class KVR_LIBRARY_API CDDElementSet : public CDDSequence<std::pair<int, CDDElement>> {
public:
    void Add(const int& key, const CDDElement& element);
};

/// Items by number.
class KVR_LIBRARY_API CDDItemArray : public CDDObjectOfKind<CDDItemArray, ddKindItemArray, CDDLabelledObject> {
public:
    explicit CDDItemArray(const CDDDefinition& identity);

    void setElementSet(CDDElementSet* set);
    CDDElementSet* getElementSet() const;

private:
    CDDPart<CDDElementSet> elements;
};
