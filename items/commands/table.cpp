// The rows of all commands, joined into one table.

#include <array>

#include "calculator/row_index.h"
#include "items/commands/ai_block.h"
#include "items/commands/command_row.h"
#include "items/commands/linearisation_table.h"
#include "items/commands/physical_block.h"
#include "items/commands/service.h"
#include "items/commands/transducer.h"

namespace kvr {
namespace {

constexpr RowIndex<CommandRow> commands(physicalBlockCommands, aiBlockCommands, transducerCommands, serviceCommands,
                                        tablePointCommands);
static_assert(isNoItem<commands.firstAmiss(ddKindCommand)>(), "every command has exactly one row");

/// The first variable that two commands address differently.
constexpr Item firstVariableAtTwoAddresses() {
    if (commands.firstAmiss(ddKindCommand) != Item{}) {
        return Item{};  // the check above names the command
    }
    std::array<CommandAddress, itemTableSize> addresses{};
    for (const CatalogueEntry& entry : catalogue) {
        if (entry.kind != ddKindCommand) {
            continue;
        }
        const CommandRow& row = commands[entry.item];
        for (const CommandDataItem& dataItem : row.dataItems()) {
            CommandAddress& known = addresses[idOf(dataItem.variable)];
            if (dataItem.kind() == ddDataItemReference && known != CommandAddress{} && known != row.address) {
                return dataItem.variable;
            }
            known = row.address;
        }
    }
    return Item{};
}

static_assert(isNoItem<firstVariableAtTwoAddresses()>(), "a variable is written where it is read");

}  // namespace

const CommandRow& commandRow(Item command) { return commands[command]; }

}  // namespace kvr
