/*
 * Switches from the text screen to graphics, has a painter draw on the canvas, waits for keys and
 * switches back. A graph_mode object holds the graphics for the length of an if statement, and its
 * destructor restores the text at the end of that scope. Print failures are therefore kept in a
 * screen_printer declared outside the scope and reported after it.
 */
#include "maps/graph_mode.h"

#include "core/system.h"
#include "core/text.h"
#include "services/boxes.h"
#include "services/egavga.h"
#include "services/pio.h"

#include <optional>

namespace maps {

using namespace services;
using platform::key;

namespace {

void clear(canvas& picture, int first_row = 0)
{
    picture.setfillstyle(fill_style::solid, color::black);
    picture.bar(0, first_row, xmax, ymax);
}

/// Prints the picture on P. A failure has to wait for the text screen to be said.
class screen_printer {
public:
    explicit screen_printer(const dialogs::screen_settings& settings) : settings_(settings) {}

    key read_key()
    {
        const key pressed = platform::read_key();
        if (core::upper(platform::character_of(pressed)) == 'P') {
            const auto job = pio_print_screen(settings_.printport, settings_.printer_type);
            // A later dump that succeeds does not clear an earlier failure.
            if (!job)
                failure_ = job;
        }
        // P is handed on like other keys, so it also ends show_printable_picture() and reaches
        // `changes_picture` when browsing.
        return pressed;
    }

    void report_failure() const
    {
        if (failure_)
            printer_error_box(settings_.printport, *failure_);
    }

private:
    const dialogs::screen_settings& settings_;
    /// The last dump that failed.
    std::optional<platform::print_result> failure_;
};

bool ends_browsing(key pressed)
{
    return pressed == key::enter || pressed == key::esc || pressed == key::space;
}

} // namespace

graph_mode::graph_mode()
{
    if (!has_graphics()) {
        ok_box("Warning", "No EGA- or VGA-adaptor found!");
        return;
    }
    // The text screen must be saved before initgraph() changes the mode.
    map_save.emplace(dsave(whole_screen()));
    picture_.emplace(initgraph());
    if (picture_->graphresult() != graph_status::ok) {
        // With no canvas the object tests false and the destructor leaves the screen alone.
        picture_.reset();
        map_save.reset();
        ok_box("Error", "Graphics driver not found!");
        return;
    }
    // Windows clears only the upper half of this mode.
    if (xmax == 799 && ymax == 599 && core::is_windows())
        clear(*picture_, 300);
}

graph_mode::~graph_mode()
{
    if (picture_)
        text_mode();
}

// The saved screen is let go only after text mode is back and prepared.
void graph_mode::text_mode()
{
    restorecrtmode();
    picture_.reset();
    prepare_text_mode(false);
    map_save.reset();
    hide_cursor();
}

void show_picture(const painter& paint)
{
    if (graph_mode mode; mode) {
        paint(mode.picture());
        platform::read_key();
    }
}

void show_printable_picture(const dialogs::screen_settings& settings, const painter& paint)
{
    screen_printer printer(settings);
    if (graph_mode mode; mode) {
        paint(mode.picture());
        printer.read_key();
    }
    // By now `mode` is gone, so the box opens on the text screen. It also runs if graphics never
    // came on, and then there is no failure to report.
    printer.report_failure();
}

void browse_pictures(const dialogs::screen_settings& settings, const painter& paint,
                     const std::function<bool(key)>& changes_picture)
{
    screen_printer printer(settings);
    if (graph_mode mode; mode) {
        paint(mode.picture());
        for (key pressed = printer.read_key(); !ends_browsing(pressed); pressed = printer.read_key())
            if (changes_picture(pressed)) {
                // The painter draws over what is there, so the old picture has to go first.
                clear(mode.picture());
                paint(mode.picture());
            }
    }
    printer.report_failure();
}

} // namespace maps
