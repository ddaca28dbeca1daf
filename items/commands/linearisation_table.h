#pragma once

#include "items/commands/command_row.h"
#include "items/common/table_points.h"

// The commands of the linearisation table. A point travels as one record: its level, then its volume.
namespace kvr {

consteval auto makeTablePointCommands() {
    constexpr int firstPointIndex = 150;
    std::array<CommandRow, std::size_t{2} * tablePointCount> rows;
    auto next = rows.begin();
    for (int n = 0; n < tablePointCount; ++n) {
        const CommandAddress address = slot(2, static_cast<std::uint8_t>(firstPointIndex + n));
        const CommandDataItem point[] = {xPoint(n), yPoint(n)};
        *next++ = read(readPointCommand(n), address, point);
        *next++ = write(writePointCommand(n), address, point);
    }
    return rows;
}

inline constexpr auto tablePointCommands = makeTablePointCommands();

}  // namespace kvr
