/*
 * Turns the bytes of VOXLIST.DBF into records and back, and merges new contacts into them. Loading
 * checks the header against the field list and cuts the rest into records of fixed length; writing
 * puts out the header and then the records field by field. In between, mix sorts old and new
 * records together and folds equal callsigns into one with merge. The field list, dbf_read and
 * dbf_write must agree in order and width.
 */
#include "utilities/voxlist_table.h"

#include "core/text.h"

#include <algorithm>
#include <utility>

namespace utilities {
namespace {

// The call and locator widths are one less than the sizes of the fixed_text members that hold
// them. Five digits are enough for the largest 16-bit band mask, 65535.
constexpr std::uint8_t call_width = 12;
constexpr std::uint8_t bands_width = 5;
constexpr std::uint8_t locator_width = 6;
constexpr std::uint8_t date_width = 8;

constexpr std::array<core::db_rec_def, 8> fields{{
    {"CALLSIGN", 'C', call_width},
    {"QRV_ON", 'N', bands_width},
    {"LOCATOR1", 'C', locator_width},
    {"LOC_DATE1", 'D', date_width},
    {"LOCATOR2", 'C', locator_width},
    {"LOC_DATE2", 'D', date_width},
    {"LOCATOR3", 'C', locator_width},
    {"LOC_DATE3", 'D', date_width},
}};

/// dBase itself puts this behind the last record.
constexpr std::string_view end_of_file_mark{&core::end_of_text_file, 1};

// Lets reading, writing and merging treat the three locators in one loop. The order matters: it is
// that of the fields in the file, and merge fills it from the newest to the oldest.
constexpr struct {
    core::fixed_text<7> voxlist_callinfo::*locator;
    std::uint32_t voxlist_callinfo::*date;
} slots[] = {
    {&voxlist_callinfo::loc1, &voxlist_callinfo::loc1_date},
    {&voxlist_callinfo::loc2, &voxlist_callinfo::loc2_date},
    {&voxlist_callinfo::loc3, &voxlist_callinfo::loc3_date},
};

struct dated_locator {
    core::fixed_text<7> locator;
    std::uint32_t date = 0;
};

voxlist_callinfo dbf_read(core::byte_reader& file)
{
    voxlist_callinfo ci;
    // Steps over the deletion mark, which load_voxlist_table has already checked.
    file.u8();
    ci.call = file.take(call_width);
    ci.qrv_on = static_cast<std::uint16_t>(core::to_number(file.take(bands_width)));
    for (const auto& [locator, date] : slots) {
        ci.*locator = file.take(locator_width);
        // A negative number is raised to 0 before the cast. As an unsigned value, -1 would become
        // 4294967295 and pass for the newest date.
        ci.*date = static_cast<std::uint32_t>(std::max(core::to_number(file.take(date_width)), 0));
    }
    return ci;
}

void dbf_write(const voxlist_callinfo& ci, core::byte_writer& file)
{
    file.u8(core::record_in_use);
    file.text(ci.call, call_width);
    file.digits(ci.qrv_on, bands_width);
    for (const auto& [locator, date] : slots) {
        file.text(ci.*locator, locator_width);
        file.digits(ci.*date, date_width);
    }
}

/// The date as YYYYMMDD, which compares rightly across the turn of the century. 0 stays the oldest.
std::uint32_t with_century(std::uint32_t date)
{
    constexpr std::uint32_t one_year = 10'000;
    // 970501 / 10000 gives the year 97, which gets its century, while 501 is kept as month and
    // day. 19970501 gives 1997 and is returned unchanged.
    const auto year = static_cast<int>(date / one_year);
    if (date == 0 || year >= 100)
        return date;
    return static_cast<std::uint32_t>(core::full_year(year)) * one_year + date % one_year;
}

// Equal dates are not older. With that, std::max and max_element both settle a tie for the element
// that comes first, which is what gives the table's locators precedence.
bool is_older(const dated_locator& one, const dated_locator& other)
{
    return with_century(one.date) < with_century(other.date);
}

void merge(voxlist_callinfo& record, const voxlist_callinfo& node)
{
    record.qrv_on |= node.qrv_on;

    // Up to six candidates, those of the record before those of the node. They are copies, so the
    // record's slots can be overwritten below.
    std::vector<dated_locator> pairs;
    for (const auto& source : {record, node})
        for (const auto& [locator, date] : slots)
            pairs.push_back({source.*locator, source.*date});
    // Brings a locator that occurs twice down to one entry with the newer date, at the earlier
    // place. With JO31AA 970501 and JN58TD 960601 in the record and JO31AA 980502 in the node, the
    // first entry becomes JO31AA 980502 and the node's is emptied.
    for (auto later = pairs.begin(); later != pairs.end(); ++later) {
        const auto first = std::ranges::find(pairs.begin(), later, later->locator, &dated_locator::locator);
        if (first != later && !later->locator.empty())
            *first = std::max(*first, std::exchange(*later, {}), is_older);
    }
    for (const auto& [locator, date] : slots) {
        // Taking the newest out leaves an empty pair with date 0, so the next round finds the next
        // newest. Once no dated pair is left, the remaining slots become empty.
        const auto newest = std::exchange(*std::ranges::max_element(pairs, is_older), {});
        record.*locator = newest.date != 0 ? newest.locator.view() : "";
        record.*date = newest.date;
    }
}

} // namespace

voxlist_table new_voxlist_table()
{
    return {.head = core::new_db_header(fields)};
}

std::optional<voxlist_table> load_voxlist_table(std::string_view file_contents)
{
    const auto head = core::load_db_header(file_contents, fields);
    if (!head)
        return std::nullopt;

    voxlist_table table{.head = *head};
    core::byte_reader file(file_contents.substr(head->header_len));
    while (file.remaining() >= head->rec_len) {
        const auto bytes = file.take(head->rec_len);
        // Every record begins with its deletion mark; anything else there is no record of a table.
        if (bytes.front() != core::record_in_use && bytes.front() != core::record_deleted)
            return std::nullopt;
        core::byte_reader record(bytes);
        table.records.push_back(dbf_read(record));
    }
    // Behind the last whole record there may be nothing or the one end mark. A longer rest is part
    // of a record, and the table is refused.
    const auto rest = file.take(file.remaining());
    return rest.empty() || rest == end_of_file_mark ? std::optional(std::move(table)) : std::nullopt;
}

std::string voxlist_table_bytes(const voxlist_table& table)
{
    // The count is taken from the records themselves, in a copy of the header, so mix needn't keep
    // rec_count up to date.
    auto head = table.head;
    head.rec_count = static_cast<std::uint32_t>(table.records.size());
    core::byte_writer file;
    file.put(core::db_head_bytes(head, fields));
    for (const auto& record : table.records)
        dbf_write(record, file);
    return file.bytes();
}

void sort_by_call(call_list& list)
{
    std::ranges::stable_sort(list, {}, [](const voxlist_callinfo& ci) { return ci.call.view(); });
}

void mix(voxlist_table& table, const call_list& list)
{
    // The table's records go in ahead of the list's, and the stable sort keeps them ahead among
    // equal callsigns. merge thus starts from the table's record.
    auto all = std::exchange(table.records, {});
    all.insert(all.end(), list.begin(), list.end());
    sort_by_call(all);

    // After sorting, equal callsigns are neighbours, so comparing with the last record kept is
    // enough.
    for (const auto& ci : all) {
        if (!table.records.empty() && table.records.back().call == ci.call)
            merge(table.records.back(), ci);
        else
            table.records.push_back(ci);
    }
}

} // namespace utilities
