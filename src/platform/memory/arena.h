#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>

namespace platform {

/// Hands out pieces of a range of numbers, paragraphs or kilobytes, each from the first gap that it fits.
class arena {
public:
    arena(unsigned begin, unsigned end) : begin_(begin), lengths_{{end, 0}} {}

    /// Where the piece starts. Its length must not be 0.
    std::optional<unsigned> allocate(unsigned length)
    {
        auto gap = begin_;
        for (const auto& [start, taken] : lengths_) {
            if (start - gap >= length)
                return lengths_.emplace(gap, length).first->first;
            gap = start + taken;
        }
        return std::nullopt;
    }

    /// False if no piece starts there.
    bool release(unsigned start) { return start != lengths_.rbegin()->first && lengths_.erase(start) != 0; }

    unsigned largest_gap() const
    {
        auto gap = begin_;
        unsigned largest = 0;
        for (const auto& [start, taken] : lengths_) {
            largest = std::max(largest, start - gap);
            gap = start + taken;
        }
        return largest;
    }

private:
    unsigned begin_;
    /// The pieces by their start; an empty one marks the end of the range.
    std::map<unsigned, unsigned> lengths_;
};

/// The lowest handle from 1 up that is not in the table.
template <class Block>
std::uint16_t unused_handle(const std::map<std::uint16_t, Block>& table)
{
    std::uint16_t handle = 1;
    while (table.contains(handle))
        ++handle;
    return handle;
}

} // namespace platform
