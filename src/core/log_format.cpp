/*
 * Converts contest files between their bytes and the header and QSO structures. The order of the
 * statements is the file layout, so loading, writing and comparing must name the same fields in
 * the same order. A reader calls version_of() on the contents, then load_header(), then
 * load_next_qso() with that version until it returns none. Both versions can be read, but records
 * are written in the current layout only.
 */
#include "core/log_format.h"

namespace core {
namespace {

// Version 1 began each record with its list links and had less room for the bare call.
constexpr std::size_t first_version_record_size = 58;
// Without these 8 bytes an old record has 50, of which 7 are the bare call; the current 56 bytes
// leave 13 for it.
constexpr std::size_t first_version_links = 8;

template <std::size_t Width>
void load_text(byte_reader& file, fixed_text<Width>& field)
{
    field = file.take(Width);
}

/// Whether the next field holds the text as load_text() would read it.
template <std::size_t Width>
bool text_is(byte_reader& file, const fixed_text<Width>& field)
{
    // The whole width is taken even if the text is shorter, so the reader stands at the next
    // field. Bytes behind a NUL don't count as a difference.
    const auto text = file.take(Width).substr(0, fixed_text<Width>::capacity);
    return text.substr(0, text.find('\0')) == field.view();
}

} // namespace

std::optional<log_version> version_of(std::string_view file_contents)
{
    // This comes before the identification because load_header() checks no length itself: a file
    // of 114 bytes has no version, whatever it begins with.
    if (file_contents.size() < header_size)
        return std::nullopt;
    if (file_contents.starts_with(header().magic.view()))
        return log_version::current;
    if (file_contents.starts_with("CNT1\x1A"))
        return log_version::first;
    return std::nullopt;
}

header load_header(byte_reader& file)
{
    header h;
    // The magic fills its capacity in the file, unlike the texts below, which are read by their
    // full width.
    h.magic = file.take(h.magic.capacity);
    load_text(file, h.owncall);
    load_text(file, h.ownloc);
    load_text(file, h.desc);
    h.qso_cnt = file.u16();
    h.invalid = file.u16();
    h.ODX = file.u16();
    load_text(file, h.ODX_call);
    h.average = file.u16();
    h.countries = file.u8();
    h.unknown_pref = file.u8();
    h.squares = file.u8();
    h.points = file.u32();
    return h;
}

void write_header(const header& h, byte_writer& file)
{
    // The magic is written as it stands in h. It has to be that of the current version, or the
    // records behind it would be read by the wrong layout.
    file.text(h.magic, h.magic.capacity);
    file.text(h.owncall);
    file.text(h.ownloc);
    file.text(h.desc);
    file.u16(h.qso_cnt);
    file.u16(h.invalid);
    file.u16(h.ODX);
    file.text(h.ODX_call);
    file.u16(h.average);
    file.u8(h.countries);
    file.u8(h.unknown_pref);
    file.u8(h.squares);
    file.u32(h.points);
}

std::optional<qso> load_next_qso(byte_reader& file, log_version version)
{
    const bool is_first = version == log_version::first;
    // The length needed depends on the version: 56 bytes left are a whole current record but only
    // part of an old one, which ends the reading.
    if (file.remaining() < (is_first ? first_version_record_size : record_size))
        return std::nullopt;

    qso contact;
    file.take(is_first ? first_version_links : 0);
    contact.hour = file.u16();
    contact.min = file.u16();
    contact.nr = file.u16();
    // The narrow temporary limits the text to what the old field could hold before it goes into
    // the wider one.
    if (is_first)
        contact.barecall = fixed_text<7>(file.take(7));
    else
        load_text(file, contact.barecall);
    load_text(file, contact.call);
    load_text(file, contact.locator);
    load_text(file, contact.rst_RX);
    load_text(file, contact.rst_TX);
    contact.points = file.u16();
    contact.direction = file.u16();
    return contact;
}

void write_a_qso(const qso& contact, byte_writer& file)
{
    file.u16(contact.hour);
    file.u16(contact.min);
    file.u16(contact.nr);
    file.text(contact.barecall);
    file.text(contact.call);
    file.text(contact.locator);
    file.text(contact.rst_RX);
    file.text(contact.rst_TX);
    file.u16(contact.points);
    file.u16(contact.direction);
}

bool next_qso_is(byte_reader& file, const qso& contact)
{
    // Each operand moves the reader on, and the first difference ends the evaluation. After a
    // false result the reader may therefore stand in the middle of a record and can't be used for
    // the next one.
    return file.remaining() >= record_size && file.u16() == contact.hour && file.u16() == contact.min &&
           file.u16() == contact.nr && text_is(file, contact.barecall) && text_is(file, contact.call) &&
           text_is(file, contact.locator) && text_is(file, contact.rst_RX) && text_is(file, contact.rst_TX) &&
           file.u16() == contact.points && file.u16() == contact.direction;
}

std::string log_bytes(const header& h, std::span<const qso> qsos)
{
    // The header goes out as given; its qso_cnt is not set from the number of records, so the
    // caller has to keep the two in step.
    byte_writer file;
    write_header(h, file);
    for (const auto& contact : qsos)
        write_a_qso(contact, file);
    return file.bytes();
}

} // namespace core
