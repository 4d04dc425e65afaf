/*
 * Writes station records as a table with a separate file of texts, reads them back, and makes
 * numbered stations to fill them. The two files belong together: write_entry adds to both for each
 * station, and read_entry needs the texts beside the table.
 */
#include "support/sample_stations.h"

#include "core/text.h"

namespace support {

void write_stations(const station_directory& files, const std::vector<core::callinfo>& stations)
{
    auto head = core::new_db_header(core::station_fields);
    head.last_access = {96, 4, 13};
    head.rec_count = stations.size();
    core::byte_writer table;
    core::byte_writer texts;
    table.put(core::db_head_bytes(head, core::station_fields));
    texts.put(core::info_file_head);
    for (const auto& station : stations)
        if (!core::write_entry(table, texts, station))
            break;
    files.write("STATIONS.DBF", table.bytes());
    files.write("STATIONS.NFO", texts.bytes());
}

std::vector<core::callinfo> read_stations(const station_directory& files)
{
    const auto contents = files.read("STATIONS.DBF");
    const auto texts = files.read("STATIONS.NFO");
    core::byte_reader table(contents);
    // The header is skipped unread, so the loop does not depend on its record count.
    table.take(core::station_header_size);
    std::vector<core::callinfo> stations;
    while (const auto station = core::read_entry(table, texts))
        stations.push_back(*station);
    return stations;
}

std::vector<core::callinfo> german_stations(std::size_t count)
{
    std::vector<core::callinfo> stations;
    // The three letters count in base 26 and carry into the number after 17576 stations: 27 gives
    // DL0ABB, 17576 gives DL1AAA, and from 175760 on the number has two digits. The locator's last
    // letters cycle through 23 and 24 values, so a pair returns only after 552 stations.
    for (int n = 0; stations.size() < count; ++n)
        stations.push_back({
            .call =
                core::format("DL%d%c%c%c", n / 17576, 'A' + n / 676 % 26, 'A' + n / 26 % 26, 'A' + n % 26),
            .qrv_on = "NNXXNNNNNNNNNNN",
            .locator = core::format("JO31%c%c", 'A' + n % 23, 'A' + n % 24),
            .loc_date = 9506,
            .multi = core::format("R%02d", n * 7 % 40),
            .multi_date = 9603,
            .info = core::format("Station %d", n),
        });
    return stations;
}

} // namespace support
