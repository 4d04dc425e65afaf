/*
 * Builds, writes and recognises the header of a dBase table from a list of field definitions.
 * shape_of() derives both lengths from that list, for a new header as well as for the check of a
 * loaded one. A loaded header keeps its descriptor bytes, so that db_head_bytes() can write them
 * back unchanged.
 */
#include "core/dbase.h"

#include "platform/clock.h"

namespace core {
namespace {

constexpr std::size_t block_size = 32;
constexpr std::size_t reserved_in_header = 20;
constexpr std::size_t reserved_in_descriptor = 14;
constexpr std::uint8_t end_of_header = 0x0D;

db_header shape_of(db_layout fields)
{
    // One block for the fixed part, one for each field, and the end byte: three fields give 32 * 4
    // + 1 = 129. The record length starts at 1 for the deletion flag.
    db_header head{.header_len = static_cast<std::uint16_t>(block_size * (fields.size() + 1) + 1),
                   .rec_len = 1};
    for (const auto& field : fields)
        head.rec_len += field.len;
    return head;
}

void describe(byte_writer& file, const db_rec_def& field)
{
    file.text(field.name);
    file.u8(static_cast<std::uint8_t>(field.type));
    file.u32(field.address);
    file.u8(field.len);
    file.u8(field.decimals);
    file.text("", reserved_in_descriptor);
}

bool describes(byte_reader& file, const db_rec_def& field)
{
    // Bytes behind the name's first NUL are dropped here, so leftovers in the name field don't
    // spoil the comparison.
    const fixed_text<11> name = file.take(11);
    const auto type = static_cast<char>(file.u8());
    // The address is read only to move on, and takes no part in the match.
    file.u32();
    const auto len = file.u8();
    const auto decimals = file.u8();
    file.take(reserved_in_descriptor);
    return name == field.name && type == field.type && len == field.len && decimals == field.decimals;
}

} // namespace

db_header new_db_header(db_layout fields)
{
    const auto today = platform::now();
    auto head = shape_of(fields);
    head.last_access = {static_cast<std::uint8_t>(today.year % 100), static_cast<std::uint8_t>(today.month),
                        static_cast<std::uint8_t>(today.day)};
    return head;
}

std::string db_head_bytes(const db_header& head, db_layout fields)
{
    byte_writer file;
    file.u8(head.version);
    for (const auto part : head.last_access)
        file.u8(part);
    file.u32(head.rec_count);
    file.u16(head.header_len);
    file.u16(head.rec_len);
    file.text(head.reserved, reserved_in_header);
    // Descriptors of any other size, such as the empty ones of a new table, are built from the
    // fields instead.
    if (head.descriptors.size() == block_size * fields.size())
        file.put(head.descriptors);
    else
        for (const auto& field : fields)
            describe(file, field);
    file.u8(end_of_header);
    return file.bytes();
}

std::optional<db_header> load_db_header(std::string_view file_contents, db_layout fields)
{
    byte_reader file(file_contents);
    db_header head;
    head.version = file.u8();
    for (auto& part : head.last_access)
        part = file.u8();
    head.rec_count = file.u32();
    head.header_len = file.u16();
    head.rec_len = file.u16();
    head.reserved = file.take(reserved_in_header);

    const auto expected = shape_of(fields);
    // The size check must come before the descriptors are cut out below: it ensures that they are
    // all there.
    if (head.version != expected.version || head.header_len != expected.header_len ||
        head.rec_len != expected.rec_len || file_contents.size() < head.header_len)
        return std::nullopt;
    for (const auto& field : fields)
        if (!describes(file, field))
            return std::nullopt;
    head.descriptors = file_contents.substr(block_size, block_size * fields.size());
    return head;
}

} // namespace core
