/*
 * Keeps zero-filled blocks in one map shared by all functions here, and checks each copy in or out
 * against the block's size before a byte moves.
 */
#include "stationdb/hmem.h"

#include "core/secmem.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

namespace stationdb {
namespace {

std::map<HMEM, core::guarded_vector<char>>& blocks()
{
    static std::map<HMEM, core::guarded_vector<char>> live;
    return live;
}

std::optional<std::span<char>> range_of(HMEM h, std::uint32_t offset, std::size_t size)
{
    const auto entry = blocks().find(h);
    // Subtracting from the size, after the offset is known to fit, avoids a sum that could
    // overflow. In a block of 100 bytes, offset 90 leaves 10, so a size of 20 is refused.
    if (entry == blocks().end() || offset > entry->second.size() || size > entry->second.size() - offset)
        return std::nullopt;
    return std::span(entry->second).subspan(offset, size);
}

} // namespace

HMEM hmem_alloc(std::uint32_t size)
{
    // The lowest free handle is taken, so a freed number is soon used again. try_emplace() leaves
    // an existing block untouched.
    for (HMEM h = 1; h < std::numeric_limits<HMEM>::max(); ++h)
        if (blocks().try_emplace(h, size).second)
            return h;
    return 0;
}

void hmem_free(HMEM h)
{
    blocks().erase(h);
}

bool hmem_read(HMEM h, std::span<char> buffer, std::uint32_t offset)
{
    const auto range = range_of(h, offset, buffer.size());
    if (range)
        std::ranges::copy(*range, buffer.begin());
    return range.has_value();
}

bool hmem_write(HMEM h, std::string_view buffer, std::uint32_t offset)
{
    const auto range = range_of(h, offset, buffer.size());
    if (range)
        std::ranges::copy(buffer, range->begin());
    return range.has_value();
}

} // namespace stationdb
