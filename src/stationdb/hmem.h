#pragma once

// Handle memory: blocks that are reached only by copying bytes in and out.

#include <cstdint>
#include <span>
#include <string_view>

namespace stationdb {

/// 0 is no block.
using HMEM = std::uint16_t;

/// A block of zeros; 0 if no handle is free.
HMEM hmem_alloc(std::uint32_t size);

/// A handle that names no block is ignored.
void hmem_free(HMEM h);

/// False, with nothing copied, unless the whole range lies in a block.
bool hmem_read(HMEM h, std::span<char> buffer, std::uint32_t offset);
bool hmem_write(HMEM h, std::string_view buffer, std::uint32_t offset);

} // namespace stationdb
