/*
 * Lays out the logging screen in text cells, with fixed rows and columns for each part. repaint()
 * draws everything from the workspace, and the smaller functions renew one part after a change.
 * While repainting, the entry's locator and callsign are looked up in the log again, and a match
 * is stored as the list's filter before the list is printed. Figures that can outgrow their place
 * are shortened or shifted, so that the frames keep their columns.
 */
#include "logger/logging_screen.h"

#include "core/text.h"
#include "logger/last_hour.h"
#include "logger/qso_fields.h"
#include "logger/qso_list.h"
#include "platform/clock.h"
#include "services/dvideo.h"
#include "services/egavga.h"
#include "services/line_editor.h"

#include <algorithm>

namespace logger {

using namespace services;

namespace {

/// Who is at the microphone and who at the keyboard. There is no way to name them.
constexpr std::string_view op_call = "N0CALL";
constexpr std::string_view log_call = "N0CALL";

// Shared by the line and its cursor, which have to stay on the same row.
constexpr int entry_row = 4;

void show_title(const core::header& h)
{
    dfill(whole_row(0), ' ', titlecol);
    dprintf(1, 0, titlecol, "%s  %s", h.owncall.c_str(), h.ownloc.c_str());
    dprintf(22, 0, titlecol, "│  contest-no.:");
    // Colours the cells in which show_next_number() later writes the number.
    dcolor({23, 0, 45, 0}, numbercol);
    dprintf(46, 0, titlecol, "│");
    dprintf(59, 0, titlecol, "│ Mode:");
    dprintf(70, 0, titlecol, "│");
}

void show_field_headings()
{
    dprint(2, 1, textcol, "Time");
    dprint(10, 1, textcol, "Callsign");
    dprint(28, 1, textcol, "RST snd");
    dprint(37, 1, textcol, "RST rec");
    dprint(46, 1, textcol, "Locator");
    dprint(58, 1, textcol, "QRB");
    dprint(66, 1, textcol, "Angle");
    dprint(61, 2, textcol, "km");
    dprintf(70, 2, textcol, "°");
}

void show_list_heading()
{
    dfill(whole_row(8), ' ', titlecol);
    dprintf(0, 8, titlecol, " Time│ Callsign    │RST snd│RST rec│ Loc. │Pts. ");
    dprintf(48, 8, titlecol, "│ OP:");
    dprint(54, 8, titlecol, op_call);
    dprintf(61, 8, titlecol, "│ LOG:");
    dprint(68, 8, titlecol, log_call);
    if (is_ega_or_vga())
        dprint(75, 8, titlecol, core::cp437("│ ").append(logo));
}

void show_next_number(int number)
{
    show_field({38, 0, 5}, numbercol, core::format("%4d", number));
    // Both forms fill four cells: 7 becomes 007 after a blank, and 1000 takes the blank's place.
    show_field({31, 2, 5}, textcol, core::format(number < 1000 ? " %03d" : "%4d", number));
}

void show_statistics(const core::header& h)
{
    // Wide figures shorten their unit or take the blank beside the frame, which stays where it is.
    dfill({0, 6, 58, 6}, ' ', titlecol);
    // Cells 1 to 13 lie before the frame at 14: six digits and " points" fill them exactly, and a
    // seventh digit needs a shorter unit.
    dprint(1, 6, titlecol,
           core::with_unit(core::format("%6lu", static_cast<unsigned long>(h.points)),
                           {" points", " pts", " pt"}, 13));
    dprintf(14, 6, titlecol, "│");
    // Twelve cells reach up to the frame at 27, enough for five digits with the unit.
    dprint(15, 6, titlecol, core::with_unit(core::format("%4u", h.average), {" km/QSO"}, 12));
    dprintf(27, 6, titlecol, "│");
    dprintf(29, 6, titlecol, "%4u km ODX (%s)", h.ODX, h.ODX_call.c_str());
}

void repaint_locator(workspace& work)
{
    const auto& contact = work.entry().actual_qso;
    const auto& log = work.log();
    show_locator(contact.locator);
    // Without a known prefix there is no country to compare with, so no doubt is shown.
    show_locator_doubt(work.actual_prefix() != nullptr &&
                       core::check_call_and_locator(log.countries, contact.call, contact.locator) ==
                           core::plausibility::wrong_square);
    show_score(contact);
    // Written after show_score(), over the angle it has put there.
    if (contact.direction == core::no_direction)
        dprint(67, 2, textcol, "---");
    show_new_ODX(contact.points > log.h.ODX);
    show_new_square(work.actual_square() == nullptr);
    if (log.find_locator(contact.locator) != nullptr)
        work.entry().pattern = contact.locator;
}

void repaint_call_messages(workspace& work)
{
    show_country(work.actual_prefix());
    if (const auto* const earlier = work.log().find_qso(work.entry().actual_qso.barecall)) {
        show_worked_before();
        // The locator field is blanked for a station already worked, even if repaint_locator() has
        // just filled it.
        show_locator("");
        work.entry().pattern = earlier->barecall;
    }
}

void show_entry_row(const workspace& work, std::string_view text)
{
    const auto band = core::format("[%s]", work.band().band.c_str());
    dfill(whole_row(entry_row), ' ', textcol);
    dfill({1, entry_row, entry_line::width, entry_row}, ' ', invcol);
    // Set flush right to end in column 78: a name of four characters has six with its brackets and
    // starts at 73.
    dprint(79 - static_cast<int>(band.size()), entry_row, numbercol, band);
    dprint(1, entry_row, invcol, text);
}

} // namespace

void repaint(workspace& work)
{
    const auto& entry = work.entry();
    // Has to come first, as it wipes what is on the screen.
    dclrscr(textcol);
    show_title(work.log().h);
    show_mode(entry.qso_mode);
    show_clock();

    show_field_headings();
    show_fields(entry);
    if (!entry.actual_qso.locator.empty())
        repaint_locator(work);
    // Comes after the locator, so if both are in the log the callsign's filter replaces the
    // locator's. print_qso() below then uses it.
    if (!entry.actual_qso.call.empty())
        repaint_call_messages(work);
    show_entry_row(work, "");
    show_log_mode(work.input_mode, 28);

    show_totals(work);
    show_list_heading();
    print_qso(work, entry.pattern);
    show_readiness(entry);
}

void show_totals(const workspace& work)
{
    const auto& h = work.log().h;
    // The number is that of the QSO being entered, one more than are logged.
    show_next_number(h.qso_cnt + 1);
    // Two counts of three digits take the blank after the frame before them, so that the next one stays.
    dfill({47, 0, 58, 0}, ' ', titlecol);
    const auto worked = core::format("C:%2u/SQ:%2u", h.countries, h.squares);
    // Ten cells start at 48. Two counts of three digits make twelve, which start at 47 and end at
    // 58, just before the frame.
    dprint(std::min(48, 59 - static_cast<int>(worked.size())), 0, titlecol, worked);
    show_statistics(h);
    display_last_hour(work);
}

void show_mode(mode qso_mode)
{
    dprint(66, 0, titlecol, traits_of(qso_mode).word);
}

void show_log_mode(log_mode input_mode, int x)
{
    // The caller picks the column, so the whole row is blanked first.
    dfill(whole_row(5), ' ', textcol);
    dprint(x, 5, textcol,
           input_mode == log_mode::real_time ? "R E A L T I M E - L O G" : "P O S T T I M E - L O G");
}

void show_readiness(const entry_state& entry)
{
    const bool ready = entry.valid_qso();
    // Both words are three cells wide, so each covers the other.
    dprint(75, 2, on_background(ready ? color::green : color::red, textcol), ready ? "OK!" : "---");
    show_status(ready ? "F1 - Help  F2/CR - Save QSO" : "F1 - Help");
    show_free_memory();
}

void show_entry_line(const workspace& work, const entry_line& line)
{
    show_entry_row(work, line.text());
    shape_cursor(line.inserting());
    // The text begins in column 1, so cursor position 0 is column 1.
    my_gotoxy(1 + static_cast<int>(line.cursor()), entry_row);
}

void show_clock()
{
    const auto clock = platform::now();
    dprintf(73, 0, titlecol, "%02u:%02u", clock.hour, clock.minute);
}

void show_free_memory()
{
    constexpr int cells = 8;
    const double kilobytes = static_cast<double>(core::sec_available()) / 1024;
    auto text = core::format("%5.1fKB", kilobytes);
    // 9999.9KB just fits into eight cells. 12345.6KB would need nine and is shown as 12346KB.
    if (text.size() > cells)
        text = core::format("%.0fKB", kilobytes);
    show_field({72, lastline, cells}, titlecol, text);
}

} // namespace logger
