/*
 * Paints the QSO being entered into two fixed screen rows, the fields above and the messages
 * below. Nothing is remembered here: each function overwrites its own columns from what it is
 * given, so callers must repaint or erase after a change. The message row is shared: the country
 * or "Worked before!" starts at column 10, "New square!" at 45 and "New ODX!" at 57. The erase
 * functions clear different stretches of it.
 */
#include "logger/qso_fields.h"

#include "platform/clock.h"
#include "services/dvideo.h"
#include "services/egavga.h"
#include "services/line_editor.h"

namespace logger {

using namespace services;

namespace {

constexpr int field_row = 2;
constexpr int message_row = 3;

void show_message(int x, int width, std::string_view text)
{
    show_field({x, message_row, width}, textcol, text);
}

void show_call_message(std::string_view text)
{
    // Clears from column 2, while the message itself starts at 10, so that nothing older stays in
    // front of it.
    erase_country();
    show_message(10, 35, text);
}

} // namespace

void show_time(const entry_state& entry)
{
    const auto clock = platform::now();
    // True for a typed time and for one taken with a received report; otherwise the entry's own
    // hour and minute are ignored.
    const bool fixed = entry.fixtime != time_source::follows_clock;
    dprintf(2, field_row, invcol, "%02d:%02d", fixed ? entry.actual_qso.hour : clock.hour,
            fixed ? entry.actual_qso.min : clock.minute);
}

void show_call(const core::qso& contact)
{
    show_field({10, field_row, 15}, invcol, contact.call);
}

void show_reports(const core::qso& contact)
{
    show_field({28, field_row, 3}, invcol, contact.rst_TX);
    show_field({37, field_row, 7}, invcol, contact.rst_RX);
}

void show_locator(std::string_view locator)
{
    show_field({46, field_row, 6}, invcol, locator);
}

void show_score(const core::qso& contact)
{
    dprintf(56, field_row, textcol, "%4u", contact.points);
    dprintf(67, field_row, textcol, "%03u", contact.direction);
    dprintf(72, field_row, textcol, "%c", get_dir_pointer(contact.direction));
}

void erase_locator()
{
    show_locator("");
    dfill({52, field_row, 60, field_row}, ' ', textcol);
    dprint(67, field_row, textcol, "   ");
    dprint(72, field_row, textcol, " ");
    dfill({45, message_row, lastrow, message_row}, ' ', textcol);
}

void show_fields(const entry_state& entry)
{
    show_time(entry);
    show_call(entry.actual_qso);
    show_reports(entry.actual_qso);
    erase_locator();
    // erase_locator() clears this row only from column 45, so the country's part still has to go.
    dfill(whole_row(message_row), ' ', textcol);
}

void erase_country()
{
    dfill({2, message_row, 44, message_row}, ' ', textcol);
}

void show_country(const core::countryinfo* country)
{
    if (country == nullptr)
        show_call_message("Unknown prefix!    ");
    else
        show_call_message(country->worked != 0 ? country->name_eng : "NEW:" + country->name_eng);
}

void show_worked_before()
{
    // Uses the same place as the country, so whichever is shown later replaces the other.
    show_call_message("Worked before!");
}

void erase_news()
{
    dfill({2, message_row, 68, message_row}, ' ', textcol);
}

void show_new_square(bool is_new)
{
    show_message(45, 11, is_new ? "New square!" : "");
}

void show_new_ODX(bool is_new)
{
    show_message(57, 10, is_new ? "New ODX!  " : "");
}

void show_locator_doubt(bool doubtful)
{
    dprint(52, field_row, doubtful ? numbercol : textcol, doubtful ? "??" : "  ");
}

char get_dir_pointer(unsigned direction)
{
    // Clockwise from north, then a dot for no direction.
    constexpr std::string_view pointers = "\x18\x14\x1A\x15\x19\x16\x1B\x17\xFA";
    constexpr unsigned full_circle = 360;
    constexpr unsigned octant = 45;
    // Exactly 360 still counts as north; anything above it gets the dot.
    if (direction > full_circle)
        return pointers.back();
    const unsigned stride = is_ega_or_vga() ? 1 : 2;
    const unsigned sector = stride * octant;
    // Adding half a sector centres each arrow on its bearing. With eight arrows, 350 gives 372 %
    // 360 / 45 = 0, north, and 23 gives 45 / 45 = 1. With four, sectors are 90 wide and every
    // second entry is used: 50 gives 95 / 90 = 1, entry 2.
    return pointers[std::size_t{stride} * ((direction + sector / 2) % full_circle / sector)];
}

} // namespace logger
