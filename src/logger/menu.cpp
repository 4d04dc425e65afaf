/*
 * Offers the menus and carries out what is chosen in them. main_menu stays open after statistics,
 * maps and changes of mode or sound, and closes after a band choice, the clock or quitting. A
 * chosen band is only remembered while the menu is open, and do_menu() changes to it afterwards.
 * Mode, sound and `shutdown` are written to the workspace at once.
 */
#include "logger/menu.h"

#include "core/text.h"
#include "dialogs/band_choice.h"
#include "logger/bands.h"
#include "logger/clock_dialog.h"
#include "logger/report_items.h"
#include "maps/charts.h"
#include "maps/qso_maps.h"
#include "maps/tables.h"
#include "services/boxes.h"
#include "services/menu.h"

#include <array>

namespace logger {

using namespace services;

namespace {

// Indexed by the value of sound_mode, so the order has to match it. The words are equally wide, so
// a shorter one leaves no rest behind.
constexpr std::array sound_words{"OFF", " ON", "WAV"};

void squares_menu(const workspace& work)
{
    run_one_of(
        {38, 9, 55, 13},
        {
            {"Map (Text)", [&] { maps::do_square_map(work.log()); }},
            {"Map (graphics)", [&] { maps::show_square_graph(work.log(), work.map, work.config.screen); }},
            {"Best squares", [&] { maps::do_top_squares(work.log()); }},
        });
}

void maps_menu(const workspace& work)
{
    run_one_of({38, 12, 55, 15},
               {
                   {"All QSOs", [&] { maps::do_all_map(work.log(), work.map, work.config.screen); }},
                   {"Only DX...", [&] { maps::do_dx_map(work.log(), work.map, work.config.screen); }},
               });
}

class main_menu {
public:
    explicit main_menu(workspace& work) : work_(work) {}

    /// The band that was chosen, if any.
    std::optional<std::size_t> run()
    {
        bar_menu menu({10, 6, 36, 18}, labels_of(entries()));
        while (open_) {
            // Leaving the menu without a choice gives no index.
            const auto choice = menu.choose();
            if (!choice)
                break;
            entries()[*choice].action();
            // The entries are built anew here, because the action may have changed the value in
            // the label, such as the mode or the sound.
            menu.relabel(*choice, entries()[*choice].label);
        }
        return band_;
    }

private:
    static std::string setting(const char* name, const char* value)
    {
        // Names are padded to 20 cells, so that the values stand in one column.
        return core::format("%-20s%s", name, value);
    }

    std::vector<menu_entry> entries()
    {
        return {
            {"QSO-statistics", [this] { maps::show_qso_stat(work_.log()); }},
            {"QSO-graphics...", [this] { maps::do_time_stat(work_.log(), work_.config.screen); }},
            {"Squares...", [this] { squares_menu(work_); }},
            {"Country-statistics", [this] { maps::do_country_stat(work_.log()); }},
            {"Distances-statistics", [this] { maps::do_distances(work_.log(), work_.config.screen); }},
            {"QSO-maps...", [this] { maps_menu(work_); }},
            {setting("Mode:", traits_of(work_.entry().qso_mode).word), [this] { next_mode(work_.entry()); }},
            {setting("Sound:", sound_words[sound_index()]), [this] { next_sound(); }},
            {"Change band...", [this] { choose_band(); }},
            {"Adjust clock...", [this] { adjust_clock(); }},
            {"Quit programme", [this] { quit(); }},
        };
    }

    std::size_t sound_index() const { return static_cast<std::size_t>(work_.config.do_sound); }

    void next_sound()
    {
        // Wraps around after the last word: index 2 gives 3 % 3, which is 0.
        work_.config.do_sound = static_cast<sound_mode>((sound_index() + 1) % sound_words.size());
    }

    void choose_band()
    {
        // A refusal leaves the menu open; once the dialog has been shown, the menu closes whatever
        // came of it.
        if (!may_change_band(work_, true))
            return;
        band_ = dialogs::select_band(work_.contest);
        open_ = false;
    }

    void adjust_clock()
    {
        set_time();
        open_ = false;
    }

    void quit()
    {
        // Quits without the question that ask_to_quit() puts.
        work_.shutdown = true;
        open_ = false;
    }

    workspace& work_;
    std::optional<std::size_t> band_;
    bool open_ = true;
};

} // namespace

// Unless a band was chosen, change_band() is given an empty value.
void do_menu(workspace& work)
{
    // Only once the menu has closed, or it would put a piece of the old band's screen back.
    change_band(work, main_menu(work).run());
}

void ask_to_quit(workspace& work)
{
    // The answer itself is stored, so a no sets the flag to false.
    work.shutdown = yes_no_box("Quit programme", "Are you sure?");
}

} // namespace logger
