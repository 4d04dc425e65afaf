/*
 * Assembles a station list and a version 1 contest file in memory, the latter by rearranging the
 * bytes of a present one.
 */
#include "support/older_files.h"

#include "core/bytes.h"

namespace support {

std::string sys_list(const std::vector<listed_station>& stations)
{
    core::byte_writer file;
    file.put("SYS\x1A");
    for (const auto& [call, locator, info] : stations) {
        file.text(call, 6);
        file.put("?");
        file.text(locator, 7);
        file.u16(static_cast<std::uint16_t>(info.size()));
        file.put(info);
    }
    return file.bytes();
}

std::string first_version_of(std::string_view log_contents)
{
    std::string file(log_contents.substr(0, 115));
    file[3] = '1';
    // A 56-byte record becomes 8 + 13 + 37 = 58 bytes: eight are put in front, and the six at
    // offsets 13 to 18 are dropped.
    for (std::size_t record = 115; record < log_contents.size(); record += 56) {
        file += "<links!>";
        file += log_contents.substr(record, 6 + 7);
        file += log_contents.substr(record + 6 + 13, 37);
    }
    return file;
}

} // namespace support
