#include "core/station_record.h"

#include "core/text.h"

namespace core {
namespace {

constexpr std::size_t largest_info_offset = 9'999'999;

} // namespace

std::optional<callinfo> read_entry(byte_reader& table, std::string_view info_file)
{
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
    if (call_rec.info_idx != 0 && call_rec.info_idx < info_file.size())
        call_rec.info = fixed_text<81>(info_file.substr(call_rec.info_idx)).view();
    return call_rec;
}

bool write_entry(byte_writer& table, byte_writer& info_file, const callinfo& call_rec)
{
    const auto offset = call_rec.info.empty() ? 0 : info_file.bytes().size();
    if (offset > largest_info_offset)
        return false;
    if (!call_rec.info.empty())
        info_file.text(call_rec.info, call_rec.info.size() + 1);

    table.u8(static_cast<std::uint8_t>(call_rec.del));
    table.text(call_rec.call, 12);
    table.digits(static_cast<std::uint32_t>(offset), 7);
    table.text(call_rec.qrv_on, 15);
    table.text(call_rec.locator, 34);
    table.digits(call_rec.loc_date, 4);
    table.text(call_rec.multi, 6);
    table.digits(call_rec.multi_date, 4);
    return true;
}

} // namespace core
