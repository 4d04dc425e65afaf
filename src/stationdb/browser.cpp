/*
 * Runs the full-screen list of stations. The three indexes supply the entries, key_list keeps the
 * order and the selection, and the database supplies the record behind the selected entry. Each
 * turn of the loop first redraws and then acts on one key, so a key works on the record that is on
 * the screen. Deleting changes the database first, then the indexes, and then the list.
 */
#include "stationdb/browser.h"

#include "core/paths.h"
#include "core/text.h"
#include "dialogs/loading.h"
#include "platform/files.h"
#include "platform/speaker.h"
#include "services/boxes.h"
#include "services/egavga.h"
#include "services/prompt.h"
#include "stationdb/key_list.h"
#include "stationdb/record_panel.h"
#include "stationdb/station_maps.h"

namespace stationdb {

using namespace services;
using platform::key;

namespace {

constexpr int refusal_hertz = 200;
constexpr int refusal_milliseconds = 100;

/// Empty for Esc.
std::string get_search_str()
{
    return ask_for_text({{60, 4, 75, 6}, {61, 4, "Text"}, {61, 5, 13, edit::upper_case}, textcol, invcol})
        .value_or("");
}

std::string status_of(const index_set& indexes, bool german)
{
    // These are the sizes of the indexes, not a count of the records. The casts are needed because
    // %d takes an int.
    const int call_cnt = static_cast<int>(indexes.calls.size());
    const int multi_cnt = static_cast<int>(indexes.multis.size());
    const int loc_cnt = static_cast<int>(indexes.locators.size());
    return core::format(german ? "%d Calls/%d Multis/%d Locator in der Stationsdatenbank"
                               : "%d calls/%d multis/%d locators in the database",
                        call_cnt, multi_cnt, loc_cnt);
}

// Holds references to the settings and the database, so both must outlive it.
class browser {
public:
    browser(const settings& setup, database& stations)
        : setup_(setup), stations_(stations), countries_(dialogs::load_prefixes()), maps_(setup)
    {
    }

    void run()
    {
        // Row 0, the title, stays as it is. The saved screen lives as long as this method, so
        // leaving by Esc brings back what was covered.
        const auto covered = dsave({0, 1, lastrow, lastline});
        hide_cursor();
        // The list is drawn before the first box opens, so that messages about the indexes appear
        // on top of it.
        show();
        report_unreadable_indexes();
        for (;;) {
            show();
            switch (const key pressed = platform::read_key()) {
            case key::esc: return;
            case key::f2: list_.next_order(); break;
            case key::f3: maps_.show_all(stations_); break;
            case key::f4: maps_.show_path(shown_); break;
            case key::ins: search(); break;
            case key::del: delete_shown(); break;
            default: list_.move(pressed);
            }
        }
    }

private:
    void show()
    {
        const auto entry = list_.selected();
        // Empty if nothing is selected, or if the database has no matching station at the entry's
        // position. The second case means that the index is out of date.
        shown_ = entry ? stations_.station_of(*entry, list_.index().kind()) : std::nullopt;
        list_.paint();
        disp_record(shown_, setup_, countries_);
        show_status(status_of(indexes_, setup_.german));
        // Once is enough, or every step through the list would need an Enter.
        if (entry && !shown_ && !staleness_reported_)
            report_stale_index();
    }

    /// Its list would look empty, as though the database held no station. A reorganisation makes it anew only
    /// where it may replace the file: never one that the operator may not write, nor a directory.
    void report_unreadable_indexes() const
    {
        // Each unreadable index gets a box of its own, so there may be three in a row.
        for (const auto* index : {&indexes_.calls, &indexes_.multis, &indexes_.locators}) {
            if (!index->is_unreadable())
                continue;
            const auto path = core::program_file(index->kind().file_name);
            std::string said = setup_.german ? "ist nicht lesbar!" : "cannot be read!";
            if (platform::can_replace_file(path))
                said += setup_.german ? " Reorganisieren legt ihn neu an." : " Reorganize to make it anew.";
            ok_box("Error", core::shown_path(path, 30) + ' ' + core::cp437(said));
        }
    }

    void report_stale_index()
    {
        staleness_reported_ = true;
        ok_box("Error", setup_.german ? "Der Index ist veraltet. Bitte reorganisieren!"
                                      : "The index is out of date. Please reorganize!");
    }

    void search()
    {
        // An empty list asks for nothing. An empty text, as after Esc, leaves the selection alone
        // and makes no sound.
        const auto text = list_.index().empty() ? "" : get_search_str();
        // A miss is heard only in the multi and locator lists; in the call list it stays silent.
        if (!text.empty() && !list_.jump_to(text) && !list_.lists_calls())
            platform::sound(refusal_hertz, refusal_milliseconds);
    }

    bool confirm_deletion() const
    {
        return setup_.german
                   ? yes_no_box("Frage", core::cp437("Soll dieser Eintrag wirklich gelöscht werden?"))
                   : yes_no_box("Confirmation", "Delete this entry?");
    }

    void delete_shown()
    {
        const auto entry = list_.selected();
        // A stale entry has no record to delete. This repeats the message even if show() has given
        // it already, because here the operator has asked for something that can't be done.
        if (entry && !shown_)
            report_stale_index();
        if (!shown_ || !confirm_deletion())
            return;

        // The record first: an entry that outlives it does no harm, and can be deleted again.
        switch (stations_.del_record(entry->pos)) {
        case table_change::done: break;
        // Here and in the next case the indexes are left alone, so the entry stays in the list.
        case table_change::station_changed: changed_table_box(setup_.german); return;
        case table_change::not_written:
            write_error_box(core::program_file(core::station_table_name), setup_.german);
            return;
        }
        // A failure doesn't stop the loop: the other indexes must still lose the entry. If several
        // fail, only the last is reported.
        core::failed_file unwritten;
        for (const auto update : {update_call_ndx, update_multi_ndx, update_loc_ndx})
            if (const auto failed = update(std::nullopt, entry->pos, indexes_))
                unwritten = failed;
        // Comes after all three updates and even when one wasn't written, but before the error
        // box, which then opens over a list already in order.
        list_.close_gap();
        if (unwritten)
            write_error_box(*unwritten, setup_.german);
    }

    const settings& setup_;
    database& stations_;
    core::country_list countries_;
    station_maps maps_;
    index_set indexes_{load_call_index(), load_multi_index(), load_locator_index()};
    // Built on indexes_, so it must be declared after it.
    key_list list_{indexes_};
    /// The record of the selected entry, if that is a true one.
    std::optional<core::callinfo> shown_;
    bool staleness_reported_ = false;
};

} // namespace

bool do_browse_stations(const settings& setup)
{
    auto stations = database::open(setup.german);
    if (stations)
        browser(setup, *stations).run();
    // Tells only whether the database was opened, not whether anything went wrong while browsing.
    return stations.has_value();
}

} // namespace stationdb
