#include "library/command.h"

CDDSlot::CDDSlot(long slot) : value(slot) {}
long CDDSlot::getValue() const { return value; }

CDDIndex::CDDIndex(long index) : value(index) {}
long CDDIndex::getValue() const { return value; }

void CDDReference::putDefinition(const CDDDefinition& variable) { definition = variable; }
const CDDDefinition* CDDReference::getcDefinition() const { return &definition; }

void CDDDataItem::putKind(enumDDDataItemType kind) { attributes.kind = kind; }
CDDReference* CDDDataItem::getReference() { return &attributes.reference; }
void CDDDataItem::putMask(long mask) { attributes.mask = mask; }
void CDDDataItem::putConstantValue(const CDDCommonVariant& value) { attributes.constantValue = value; }
const CDDDataItem::Attributes& CDDDataItem::getAttributes() const { return attributes; }

void CDDDataItemList::Add(const CDDDataItem& item, long, long) { append(item); }

CDDTransaction::CDDTransaction(int number) { attributes.number = number; }
void CDDTransaction::setRequest(CDDDataItemList* items) { attributes.request.reset(items); }
void CDDTransaction::setReply(CDDDataItemList* items) { attributes.reply.reset(items); }
CDDDataItemList* CDDTransaction::getRequest() { return attributes.request.get(); }
CDDDataItemList* CDDTransaction::getReply() { return attributes.reply.get(); }
const CDDTransaction::Attributes& CDDTransaction::getAttributes() const { return attributes; }

void CDDTransactionSet::Insert(const CDDTransaction& transaction) { append(transaction); }

CDDTransactionRef::CDDTransactionRef(int number, const CDDDefinition& command) : attributes{number, command} {}
const CDDTransactionRef::Attributes& CDDTransactionRef::getAttributes() const { return attributes; }

CDDCommand::CDDCommand(const CDDDefinition& identity) : CDDObjectOfKind(identity) {}
void CDDCommand::putBlock(const CDDBlock& block) { attributes.block = block; }
void CDDCommand::setSlot(CDDSlot* slot) { attributes.slot.reset(slot); }
void CDDCommand::setIndex(CDDIndex* index) { attributes.index.reset(index); }
void CDDCommand::putOperation(enumDDCommandOperationType operation) { attributes.operation = operation; }
void CDDCommand::setTransactionSet(CDDTransactionSet* transactions) { attributes.transactions.reset(transactions); }
CDDTransactionSet* CDDCommand::getTransactionSet() { return attributes.transactions.get(); }
const CDDCommand::Attributes& CDDCommand::getAttributes() const { return attributes; }
