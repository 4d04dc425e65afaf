/*
 * Reads the old SYS station list and reads and writes the newer STATIONS0 list. Both consist of a
 * header and entries with fixed fields, followed by an info text whose length stands before it.
 * The old list is read in one go and refused if anything doesn't fit, while the new one is read
 * entry by entry. check_stations_header() moves the reader past the header, so it comes before the
 * first read_station().
 */
#include "utilities/station_list.h"

#include <algorithm>

namespace utilities {
namespace {

// Byte 1A is the end-of-file mark of DOS text files, so TYPE stops there and doesn't show the
// binary data.
constexpr std::string_view sys_magic = "SYS\x1A";
constexpr std::size_t sys_text_width = 7;
/// Call, locator and the length of the info text.
constexpr std::size_t sys_fixed_size = 2 * sys_text_width + 2;

constexpr std::string_view stations0_magic = "STATIONS0";
constexpr std::string_view text_header =
    "STATIONS0\r\nStation-Database for Tarvolin\r\nConverted by RENOVIX\r\n\x1A";
constexpr std::size_t text_header_size = 128;
/// The text, the count and a reserved word.
constexpr std::size_t stations0_header_size = text_header_size + 4;
constexpr std::size_t call_width = 12;
constexpr std::size_t locator_width = 6;
/// Call, locator, month, year and the length of the info text.
constexpr std::size_t stations0_fixed_size = call_width + locator_width + 3;
// The newer layout keeps the length in one byte. The old one has 16 bits for it, so longer texts
// must be refused on reading.
constexpr std::size_t longest_info = 255;

} // namespace

bool is_sys_list(std::string_view file_contents)
{
    return file_contents.starts_with(sys_magic);
}

std::optional<std::vector<station>> read_sys_list(std::string_view file_contents)
{
    core::byte_reader file(file_contents);
    file.take(sys_magic.size());

    std::vector<station> stations;
    while (file.remaining() >= sys_fixed_size) {
        auto& entry = stations.emplace_back();
        entry.call = core::fixed_text<sys_text_width>(file.take(sys_text_width));
        entry.locator = file.take(sys_text_width);
        const std::size_t length = file.u16();
        // The length is checked against the limit and against what is left of the file, before the
        // text is taken.
        if (length > std::min(longest_info, file.remaining()))
            return std::nullopt;
        entry.info = file.take(length);
    }
    // The entries must use up the file exactly. Between 1 and 15 bytes left over are too few for
    // another entry and mark the list as damaged.
    return file.remaining() == 0 ? std::optional(std::move(stations)) : std::nullopt;
}

bool check_stations_header(core::byte_reader& file)
{
    const auto head = file.take(stations0_header_size);
    // The size is checked too, as a file can start with the right name and still end within the
    // header.
    return head.size() == stations0_header_size && head.starts_with(stations0_magic);
}

void write_stations_header(core::byte_writer& file, std::size_t count)
{
    file.text(text_header, text_header_size);
    // The count field has 16 bits, so a larger count is stored as 65535. read_station() doesn't
    // use it and goes by the bytes that remain.
    file.u16(static_cast<std::uint16_t>(std::min<std::size_t>(count, UINT16_MAX)));
    file.u16(0);
}

std::optional<station> read_station(core::byte_reader& file)
{
    // An entry takes at least 12 + 6 + 3 = 21 bytes. Fewer end the list, just as an info text that
    // runs past the end of the file does.
    if (file.remaining() < stations0_fixed_size)
        return std::nullopt;

    station entry;
    entry.call = file.take(call_width);
    entry.locator = file.take(locator_width);
    entry.month = file.u8();
    entry.year = file.u8();
    const std::size_t length = file.u8();
    if (length > file.remaining())
        return std::nullopt;
    entry.info = file.take(length);
    return entry;
}

void write_station(core::byte_writer& file, const station& entry)
{
    file.text(entry.call, call_width);
    file.text(entry.locator, locator_width);
    file.u8(entry.month);
    file.u8(entry.year);
    // The info text may have at most 255 bytes. At 256 the length would be written as 0 and the
    // reader would take the text for the next entry. read_sys_list() keeps to this limit.
    file.u8(static_cast<std::uint8_t>(entry.info.size()));
    file.put(entry.info);
}

} // namespace utilities
