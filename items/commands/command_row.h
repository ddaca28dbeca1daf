#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "calculator/catalogue.h"
#include "calculator/list.h"
#include "library/command.h"

// A command as constant data, and the words that its row is written in.
namespace kvr {

/// Each command has one transaction.
inline constexpr int transactionNumber = 0;

/// Where a parameter lies in the device: at an index that counts from a block, or else within a slot.
struct CommandAddress {
    Item block{};
    std::uint8_t slot = 0;
    std::uint8_t index = 0;

    constexpr bool isInBlock() const { return block != Item{}; }
    constexpr bool operator==(const CommandAddress&) const = default;
};

constexpr CommandAddress physicalBlock(std::uint8_t index) { return {.block = Item::physical_block, .index = index}; }
constexpr CommandAddress functionBlock(std::uint8_t index) { return {.block = Item::function_block_1, .index = index}; }
constexpr CommandAddress transducerBlock(std::uint8_t index) {
    return {.block = Item::transducer_block_1, .index = index};
}
constexpr CommandAddress slot(std::uint8_t number, std::uint8_t index) { return {.slot = number, .index = index}; }

/// One field of a parameter's data on the bus: a variable, or else a constant.
struct CommandDataItem {
    constexpr CommandDataItem() = default;
    /// The mask gives the variable's bits in a byte that it shares; 0 stands for the whole variable.
    consteval CommandDataItem(Item carried, std::uint8_t bits = 0) : variable(VariableItem::of(carried)), mask(bits) {}

    constexpr enumDDDataItemType kind() const { return variable != Item{} ? ddDataItemReference : ddDataItemConstant; }

    Item variable{};
    std::uint8_t mask = 0;
    std::uint8_t constantValue = 0;
};

consteval CommandDataItem constant(std::uint8_t value) {
    CommandDataItem dataItem;
    dataItem.constantValue = value;
    return dataItem;
}

class CommandRow {
public:
    constexpr CommandRow() = default;
    consteval CommandRow(Item command, enumDDCommandOperationType readOrWrite, CommandAddress parameter,
                         List<CommandDataItem> carried)
        : item(command), address(parameter), operation(readOrWrite), count(carried.size()) {
        if (!std::string_view(entryOf(command).name).starts_with(operation == ddOperationRead ? "read_" : "write_")) {
            throw "the operation does not fit the command's name";
        }
        if (carried.empty() || carried.size() > fields.size()) {
            throw "too few or too many data items";
        }
        std::ranges::copy(carried, fields.begin());
    }

    /// In the order in which they travel: in the reply of a read, in the request of a write.
    constexpr std::span<const CommandDataItem> dataItems() const { return {fields.data(), count}; }

    Item item{};
    CommandAddress address;
    enumDDCommandOperationType operation = ddOperationRead;

private:
    // The longest record is a block object.
    std::array<CommandDataItem, 12> fields{};
    std::size_t count = 0;
};

consteval CommandRow read(Item command, CommandAddress address, List<CommandDataItem> reply) {
    return {command, ddOperationRead, address, reply};
}

consteval CommandRow write(Item command, CommandAddress address, List<CommandDataItem> request) {
    return {command, ddOperationWrite, address, request};
}

/// The item must be a command.
const CommandRow& commandRow(Item command);

}  // namespace kvr
