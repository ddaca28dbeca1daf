// Which variables the request and the reply of each command carry. It follows from the commands' rows.

#include <memory>

#include "calculator/calculator.h"
#include "items/commands/command_row.h"

namespace kvr {

void CAttributeCalculation::registerTransactionVariables() {
    for (const CatalogueEntry& entry : catalogue) {
        if (entry.kind != ddKindCommand) {
            continue;
        }
        const CommandRow& row = commandRow(entry.item);
        CDDTransactionRef transaction(transactionNumber, definition(row.item));
        // The request set is made first and released first, then the reply set, then the reference.
        auto request = std::make_unique<CDDDefinitionSet>();
        auto reply = std::make_unique<CDDDefinitionSet>();
        CDDDefinitionSet& carried = row.operation == ddOperationRead ? *reply : *request;
        for (const CommandDataItem& dataItem : row.dataItems()) {
            if (dataItem.kind() == ddDataItemReference) {
                carried.Insert(definition(dataItem.variable));
            }
        }
        if (IItemRegistry* registry = itemRegistry()) {
            registry->putRequestVariables(&transaction, request.get());
        }
        // Fetched again, as before every call to the registry. The host sees each fetch: one for both calls would
        // change what it sees.
        if (IItemRegistry* registry = itemRegistry()) {
            registry->putReplyVariables(&transaction, reply.get());
        }
        request.reset();
    }
}

}  // namespace kvr
