// The routine that fills a command from its row. The rows are in this folder's headers, by topic.

#include <memory>

#include "items/commands/command_row.h"
#include "items/commands/routines.h"

namespace kvr {
namespace {

using ListGetter = CDDDataItemList* (CDDTransaction::*)();

void addDataItems(const Call& call, const CommandRow& row, CDDTransaction& transaction, ListGetter getList) {
    for (const CommandDataItem& field : row.dataItems()) {
        CDDDataItem dataItem;
        dataItem.putKind(field.kind());
        if (field.kind() == ddDataItemReference) {
            dataItem.getReference()->putDefinition(call.definition(field.variable));
            dataItem.putMask(field.mask);
        } else {
            dataItem.putConstantValue(int{field.constantValue});
        }
        (transaction.*getList)()->Add(dataItem, ddAppend, ddAppend);
    }
}

/// All that follows the block or the slot.
void fillIndexAndTransaction(const Call& call, const CommandRow& row, CDDCommand& command) {
    command.setIndex(std::make_unique<CDDIndex>(row.address.index).release());
    command.putOperation(row.operation);
    command.setTransactionSet(std::make_unique<CDDTransactionSet>().release());

    CDDTransaction transaction(transactionNumber);
    transaction.setRequest(std::make_unique<CDDDataItemList>().release());
    if (row.operation == ddOperationWrite) {
        addDataItems(call, row, transaction, &CDDTransaction::getRequest);
    }
    transaction.setReply(std::make_unique<CDDDataItemList>().release());
    if (row.operation == ddOperationRead) {
        addDataItems(call, row, transaction, &CDDTransaction::getReply);
    }
    command.getTransactionSet()->Insert(transaction);
}

void fillBlockCommand(Call& call, const CommandRow& row, CDDCommand& command) {
    if (IItemRegistry* registry = call.calculator().itemRegistry()) {
        if (const CDDBlock* block =
                call.keep(registry->getBlock(call.context(), &call.definition(row.address.block)))) {
            command.putBlock(*block);
        }
    }
    fillIndexAndTransaction(call, row, command);
}

void fillSlotCommand(const Call& call, const CommandRow& row, CDDCommand& command) {
    command.setSlot(std::make_unique<CDDSlot>(row.address.slot).release());
    fillIndexAndTransaction(call, row, command);
}

}  // namespace

void calculateCommand(Call& call, CDDCommand& command) {
    const CommandRow& row = commandRow(call.item());
    if (row.address.isInBlock()) {
        fillBlockCommand(call, row, command);
    } else {
        fillSlotCommand(call, row, command);
    }
}

}  // namespace kvr
