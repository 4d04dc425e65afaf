/*
 * Paints the list, waits for a key and acts on it until the operator leaves or the log is empty.
 * list_window does the arithmetic of scrolling and selecting; list_editor draws the QSOs it names
 * and hands the selected index to the functions that correct, delete or map a QSO. Those indexes
 * point straight into the log, so a deletion has to be followed by a check against the log's new
 * size.
 */
#include "logger/list_editor.h"

#include "logger/corrections.h"
#include "logger/idle.h"
#include "logger/list_help.h"
#include "logger/list_window.h"
#include "logger/menu.h"
#include "logger/qso_list.h"
#include "logger/signals.h"
#include "logger/whereabouts.h"
#include "maps/inert.h"
#include "services/boxes.h"
#include "services/dvideo.h"
#include "services/egavga.h"

namespace logger {

using namespace services;

namespace {

using platform::key;

list_window window_on(const core::band_log& log)
{
    return {log.qsos.size(), static_cast<std::size_t>(lastline - first_list_row)};
}

class list_editor {
public:
    explicit list_editor(workspace& work) : work_(work), window_(window_on(work.log())) {}

    void run(const std::function<void()>& redraw)
    {
        while (open_) {
            paint();
            handle(wait_for_key(work_, [&] {
                // The redraw may filter the list by the QSO being entered, so paint() has to
                // follow it to bring back all QSOs and the selection.
                redraw();
                paint();
            }));
        }
    }

private:
    void paint()
    {
        work_.entry().pattern = all_qsos;
        show_pattern(all_qsos);
        show_status("F1 - Help");
        hide_cursor();

        int line = lastline - 1;
        // Goes from the newest visible QSO at the bottom upwards. The index is tested before it is
        // lowered, so that first_vis_qso() of 0 ends the loop without wrapping: for 3 to 10 it
        // starts at 11 and the body sees 10 down to 3.
        for (auto index = window_.last_vis_qso() + 1; index-- > window_.first_vis_qso(); --line) {
            print_qso_line(work_.log().qsos[index], line);
            if (index == window_.selected_qso())
                dcolor({0, line, 46, line}, invcol);
        }
        // A short log leaves rows above the oldest QSO, which are blanked.
        for (; line >= first_list_row; --line)
            print_empty_line(line);
    }

    void handle(key pressed)
    {
        switch (pressed) {
        case key::up: beep_unless(window_.up()); break;
        case key::down: beep_unless(window_.down()); break;
        case key::page_up: beep_unless(window_.page_up()); break;
        case key::page_down: beep_unless(window_.page_down()); break;
        case key::home: window_.home(); break;
        case key::end: window_.end(); break;
        case key::enter: change_qso(work_, window_.selected_qso()); break;
        case key::del: toggle_or_delete(); break;
        case key::f1: qso_edit_help(); break;
        case key::f4: show_on_map(work_, work_.log().qsos[window_.selected_qso()]); break;
        case key::alt_f1: maps::do_mem_stat(); break;
        // The list closes whatever the answer is; the logging loop looks at `shutdown` afterwards.
        case key::alt_x: ask_to_quit(work_); [[fallthrough]];
        case key::esc:
        case key::f9: open_ = false; break;
        default: break;
        }
    }

    void beep_unless(bool moved) const
    {
        if (!moved && work_.config.do_sound != sound_mode::off)
            beep();
    }

    void toggle_or_delete()
    {
        if (toggle_or_delete_qso(work_, window_.selected_qso())) {
            // Shows the QSO's new state before the box covers part of the screen.
            paint();
            ok_box("Confirmation", "This QSO is valid again!");
        }
        const auto& log = work_.log();
        if (log.qsos.empty())
            open_ = false;
        else if (window_.selected_qso() == log.qsos.size())
            window_ = window_on(log);
    }

    workspace& work_;
    list_window window_;
    bool open_ = true;
};

} // namespace

void do_qso_edit(workspace& work, const std::function<void()>& redraw)
{
    // list_window needs at least one QSO, as it subtracts 1 from an unsigned count.
    if (!work.log().qsos.empty())
        list_editor(work).run(redraw);
}

} // namespace logger
