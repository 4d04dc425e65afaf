#include "stationdb/quicksort.h"

#include <algorithm>
#include <string>
#include <vector>

namespace stationdb {

void quicksort(HMEM handle, std::size_t first, std::size_t last, std::size_t len, comparison fcmp)
{
    if (first >= last)
        return;
    auto offset = static_cast<std::uint32_t>(first * len);
    std::string range((last - first + 1) * len, '\0');
    if (!hmem_read(handle, range, offset))
        return;

    std::vector<std::string_view> entries;
    for (std::size_t start = 0; start < range.size(); start += len)
        entries.push_back(std::string_view(range).substr(start, len));
    // The library's quicksort limits its depth, so no order of the entries can exhaust time or stack.
    std::sort(entries.begin(), entries.end(), [&](auto one, auto other) { return fcmp(one, other) < 0; });

    for (const auto entry : entries) {
        hmem_write(handle, entry, offset);
        offset += static_cast<std::uint32_t>(len);
    }
}

} // namespace stationdb
