#pragma once

#include <optional>

#include "library/block.h"
#include "library/object.h"
#include "library/variant.h"

enum enumDDCommandOperationType : int { ddOperationRead = 2, ddOperationWrite = 3 };

enum enumDDDataItemType : int { ddDataItemConstant = 0, ddDataItemReference = 1 };

class KVR_LIBRARY_API CDDSlot : public CDDBase {
public:
    explicit CDDSlot(long slot);
    long getValue() const;

private:
    long value;
};

class KVR_LIBRARY_API CDDIndex : public CDDBase {
public:
    explicit CDDIndex(long index);
    long getValue() const;

private:
    long value;
};

class KVR_LIBRARY_API CDDReference : public CDDBase {
public:
    void putDefinition(const CDDDefinition& variable);
    const CDDDefinition* getcDefinition() const;

private:
    CDDDefinition definition;
};

class KVR_LIBRARY_API CDDDataItem : public CDDBase {
public:
    struct Attributes {
        std::optional<enumDDDataItemType> kind;
        CDDReference reference;
        std::optional<long> mask;
        std::optional<CDDCommonVariant> constantValue;
    };

    void putKind(enumDDDataItemType kind);
    CDDReference* getReference();
    void putMask(long mask);
    void putConstantValue(const CDDCommonVariant& value);

    const Attributes& getAttributes() const;

private:
    Attributes attributes;
};

class KVR_LIBRARY_API CDDDataItemList : public CDDSequence<CDDDataItem> {
public:
    void Add(const CDDDataItem& item, long before, long after);
};

class KVR_LIBRARY_API CDDTransaction : public CDDBase {
public:
    struct Attributes {
        int number = 0;
        CDDPart<CDDDataItemList> request;
        CDDPart<CDDDataItemList> reply;
    };

    explicit CDDTransaction(int number);

    void setRequest(CDDDataItemList* items);
    void setReply(CDDDataItemList* items);
    CDDDataItemList* getRequest();
    CDDDataItemList* getReply();

    const Attributes& getAttributes() const;

private:
    Attributes attributes;
};

class KVR_LIBRARY_API CDDTransactionSet : public CDDSequence<CDDTransaction> {
public:
    void Insert(const CDDTransaction& transaction);
};

/// Names one transaction of a command.
class KVR_LIBRARY_API CDDTransactionRef : public CDDBase {
public:
    struct Attributes {
        int number;
        CDDDefinition command;
    };

    CDDTransactionRef(int number, const CDDDefinition& command);

    const Attributes& getAttributes() const;

private:
    Attributes attributes;
};

class KVR_LIBRARY_API CDDCommand : public CDDObjectOfKind<CDDCommand, ddKindCommand> {
public:
    struct Attributes {
        std::optional<CDDBlock> block;
        CDDPart<CDDSlot> slot;
        CDDPart<CDDIndex> index;
        std::optional<enumDDCommandOperationType> operation;
        CDDPart<CDDTransactionSet> transactions;
    };

    explicit CDDCommand(const CDDDefinition& identity);

    void putBlock(const CDDBlock& block);
    void setSlot(CDDSlot* slot);
    void setIndex(CDDIndex* index);
    void putOperation(enumDDCommandOperationType operation);
    void setTransactionSet(CDDTransactionSet* transactions);
    CDDTransactionSet* getTransactionSet();

    const Attributes& getAttributes() const;

private:
    Attributes attributes;
};
