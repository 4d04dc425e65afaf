/*
 * Reads keys and turns them into edits of the entry line or commands on the current QSO. Enter
 * passes the line's items to take_item() one by one, and they gather in the workspace's entry
 * until it is saved or cleared. The line and the entry are separate: clearing the line keeps the
 * QSO, while clear_qso() empties both. Whoever sets `shutdown`, be it the menu, the list editor or
 * Alt-X, ends the loop before the next key.
 */
#include "logger/logging.h"

#include "core/text.h"
#include "dialogs/band_choice.h"
#include "logger/bands.h"
#include "logger/classification.h"
#include "logger/idle.h"
#include "logger/inert.h"
#include "logger/items.h"
#include "logger/last_hour.h"
#include "logger/list_editor.h"
#include "logger/logging_screen.h"
#include "logger/menu.h"
#include "logger/qso_list.h"
#include "logger/report_items.h"
#include "logger/saving.h"
#include "logger/signals.h"
#include "logger/whereabouts.h"
#include "maps/inert.h"
#include "services/boxes.h"

#include <algorithm>

namespace logger {
namespace {

using platform::key;

/// Whether what has been typed of an incomplete QSO is in the log already.
bool sounds_familiar(const entry_state& entry, const core::band_log& log)
{
    const auto& contact = entry.actual_qso;
    // Without a callsign only the locator can tell.
    if (contact.barecall.empty())
        return !contact.locator.empty() && log.find_locator(contact.locator) != nullptr;
    if (entry.call_incomplete != call_state::suffix_only)
        return log.find_qso(contact.barecall) != nullptr;

    const auto barecall = contact.barecall.view();
    // Only what follows the last placeholder is known. If there is none, rfind() gives npos,
    // adding 1 wraps to 0, and the whole text is searched for.
    const auto suffix = barecall.substr(barecall.rfind(placeholder) + 1);
    return std::ranges::any_of(log.qsos,
                               [&](const core::qso& logged) { return core::contains(logged.call, suffix); });
}

class logging_loop {
public:
    explicit logging_loop(workspace& work) : work_(work) {}

    void run()
    {
        while (!work_.shutdown) {
            show_entry_line(work_, line_);
            handle(wait_for_key(work_, [this] { redraw(); }));
        }
    }

private:
    void redraw()
    {
        repaint(work_);
        // repaint() leaves the entry line empty, so the typed text is put back.
        show_entry_line(work_, line_);
    }

    void handle(key pressed)
    {
        switch (pressed) {
        // Enter and Del depend on the line: with text in it they work on the text, without it on
        // the QSO.
        case key::enter: line_.empty() ? finish_qso() : take_line(); break;
        case key::esc: escape(); break;
        case key::del: line_.empty() ? clear_qso() : edit_line(pressed); break;
        case key::f1: logging_help(); break;
        case key::f2: save_qso(); break;
        case key::f3: ask_to_clear(); break;
        case key::f4: show_on_map(work_, work_.entry().actual_qso); break;
        case key::f5: turn_antenna(work_, work_.entry().actual_qso); break;
        case key::f6: choose_band(); break;
        case key::f7: next_mode(work_.entry()); break;
        case key::f9: edit_list(); break;
        case key::f10: do_menu(work_); break;
        case key::ctrl_up:
        case key::ctrl_down: step_band(pressed == key::ctrl_up); break;
        case key::alt_f1: maps::do_mem_stat(); break;
        case key::alt_f2: disp_result_prediction(work_); break;
        case key::alt_x: ask_to_quit(work_); break;
        default: edit_line(pressed);
        }
    }

    void edit_line(key pressed)
    {
        if (!line_.edit(pressed))
            beep();
    }

    void take_line()
    {
        // Lifts the filter before the items are taken, since an item found in the log may set a
        // new one.
        print_qso(work_, all_qsos);
        std::string_view rest = line_.text();
        for (auto item = get_next_item(rest); !item.empty(); item = get_next_item(rest)) {
            line_.remember(item);
            take_item(work_, item);
        }
        line_.clear();
        // With autosave each line attempts a save. An entry that is not saved stays for the next
        // line to complete.
        if (work_.config.qso_autosave)
            save_qso();
        show_readiness(work_.entry());
    }

    /// Enter on an empty line saves the QSO, or drops it if it was only typed to test for a dupe.
    void finish_qso()
    {
        print_qso(work_, all_qsos);
        // An incomplete QSO that is not in the log stays as it is, so that Enter does not lose it.
        if (work_.entry().valid_qso())
            save_qso();
        else if (sounds_familiar(work_.entry(), work_.log()))
            clear_qso();
        line_.clear();
    }

    void save_qso()
    {
        // The entry is cleared only after it was saved; otherwise the operator can correct it.
        if (save_akt_qso(work_))
            clear_qso();
    }

    void clear_qso()
    {
        kill_akt_qso(work_);
        line_.clear();
    }

    void ask_to_clear()
    {
        if (services::yes_no_box("Confirmation", "Should the actual QSO-data be deleted?"))
            clear_qso();
    }

    void escape()
    {
        if (line_.empty()) {
            // Escape goes back in steps: it first cancels a completion, then clears the text, and
            // on an empty line drops the QSO.
            clear_qso();
        } else if (!line_.cancel_completion()) {
            line_.clear();
            print_qso(work_, all_qsos);
        }
    }

    void choose_band()
    {
        // Asked before the dialog opens, so that no band is chosen in vain.
        if (may_change_band(work_, true))
            change_band(work_, dialogs::select_band(work_.contest));
    }

    void step_band(bool upwards)
    {
        if (may_change_band(work_, false))
            change_band(work_, neighbour_band(work_, upwards));
    }

    void edit_list()
    {
        do_qso_edit(work_, [this] { redraw(); });
        // Called even for an empty line, as it prints the list without the selection and renews
        // the status. Text still waiting in the line is taken too, which must not happen when
        // quitting.
        if (!work_.shutdown)
            take_line();
    }

    workspace& work_;
    entry_line line_;
};

} // namespace

void do_logging(workspace& work)
{
    logging_loop(work).run();
}

} // namespace logger
