/*
 * Converts station records between callinfo and the fixed-width table, whose info texts lie in a
 * second file. A record points at its text by offset, with 0 for no text. write_entry() appends
 * the text first, because the record needs the offset where it landed; read_entry() follows that
 * offset back. Both go through the fields in the same order, which must match station_fields.
 */
#include "core/station_record.h"

#include "core/text.h"

namespace core {
namespace {

// The largest offset that fits the seven digits of INFO_IDX.
constexpr std::size_t largest_info_offset = 9'999'999;

/// Returns the offset at which the text lies.
std::uint32_t write_info_text(byte_writer& info_file, std::string_view text)
{
    const auto offset = static_cast<std::uint32_t>(info_file.bytes().size());
    info_file.text(text, text.size() + 1);
    return offset;
}

} // namespace

std::optional<callinfo> read_entry(byte_reader& table, std::string_view info_file)
{
    // The widths taken below add up to this size: 1 + 12 + 7 + 15 + 34 + 4 + 6 + 4 = 83.
    if (table.remaining() < station_record_size)
        return std::nullopt;

    callinfo call_rec;
    call_rec.del = static_cast<char>(table.u8());
    call_rec.call = table.take(12);
    call_rec.info_idx = static_cast<std::uint32_t>(to_number(table.take(7)));
    call_rec.qrv_on = table.take(15);
    call_rec.locator = table.take(34);
    call_rec.loc_date = static_cast<std::uint16_t>(to_number(table.take(4)));
    call_rec.multi = table.take(6);
    call_rec.multi_date = static_cast<std::uint16_t>(to_number(table.take(4)));
    // An offset at or behind the end of the info file leaves the text empty, but info_idx keeps
    // the value read.
    if (call_rec.info_idx != 0 && call_rec.info_idx < info_file.size())
        call_rec.info = fixed_text<81>(info_file.substr(call_rec.info_idx)).view();
    return call_rec;
}

bool write_entry(byte_writer& table, byte_writer& info_file, const callinfo& call_rec)
{
    const bool has_info = !call_rec.info.empty();
    // Checked before the first write, so that a refusal leaves both outputs as they were. A record
    // without a text needs no offset and passes.
    if (has_info && info_file.bytes().size() > largest_info_offset)
        return false;
    const auto offset = has_info ? write_info_text(info_file, call_rec.info) : 0;

    table.u8(static_cast<std::uint8_t>(call_rec.del));
    table.text(call_rec.call, 12);
    table.digits(offset, 7);
    table.text(call_rec.qrv_on, 15);
    table.text(call_rec.locator, 34);
    table.digits(call_rec.loc_date, 4);
    table.text(call_rec.multi, 6);
    table.digits(call_rec.multi_date, 4);
    return true;
}

} // namespace core
