#pragma once

#include "core/fixed_text.h"
#include "core/secmem.h"

#include <cstdint>

namespace services {

constexpr std::size_t comm_line_length = 80;

/// The newest lines of what the TNC has monitored.
struct comm_ring {
    /// Empty until comm_init().
    core::guarded_vector<core::fixed_text<comm_line_length + 1>> comm_buf;
    std::uint16_t comm_lines = 0;
    /// The slot of the next line.
    std::uint16_t comm_write = 0;
    /// The reader's position.
    std::uint16_t comm_out = 0;
};

/// Makes the ring with so many empty lines, unless it exists.
void comm_init(comm_ring& ring, std::uint16_t lines);

/// Stores a line, cut to 80 characters, in place of the oldest. Without a ring the line is dropped.
[[gnu::format(printf, 2, 3)]] void comm_printf(comm_ring& ring, const char* pattern, ...);

void comm_end(comm_ring& ring);

} // namespace services
