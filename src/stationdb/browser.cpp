#include "stationdb/browser.h"

#include "core/paths.h"
#include "core/text.h"
#include "dialogs/loading.h"
#include "platform/speaker.h"
#include "services/boxes.h"
#include "services/egavga.h"
#include "services/line_editor.h"
#include "services/window.h"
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
    const auto window = make_win({60, 4, 75, 6}, textcol);
    dprint(61, 4, textcol, "Text");
    std::string text;
    const auto result = input_string({61, 5, 13, edit::upper_case}, invcol, text);
    hide_cursor();
    return result == edit_result::esc ? "" : text;
}

class browser {
public:
    browser(const settings& setup, database& stations)
        : setup_(setup), stations_(stations), countries_(dialogs::load_prefixes()), maps_(setup)
    {
    }

    void run()
    {
        const auto covered = dsave({0, 1, lastrow, lastline});
        hide_cursor();
        for (;;) {
            show();
            switch (const key pressed = platform::read_key()) {
            case key::esc: return;
            case key::f2: next_order(); break;
            case key::f3: maps_.show_all(stations_); break;
            case key::f4: maps_.show_path(shown_); break;
            case key::ins: search(); break;
            case key::del: delete_shown(); break;
            default: list_.move(pressed);
            }
        }
    }

private:
    const station_index& index() const { return indexes_[sel_type]; }
    int count(index_order order) const { return static_cast<int>(indexes_[order].size()); }

    void show()
    {
        const auto entry = list_.selected();
        shown_ = entry ? stations_.station_of(*entry, index().kind()) : std::nullopt;
        list_.paint();
        disp_record(shown_, setup_, countries_);
        show_status(core::format(setup_.german ? "%d Calls/%d Multis/%d Locator in der Stationsdatenbank"
                                               : "%d calls/%d multis/%d locators in the database",
                                 count(by_call), count(by_multi), count(by_locator)));
        // Once is enough, or every step through the list would need an Enter.
        if (entry && !shown_ && !staleness_reported_)
            report_stale_index();
    }

    void report_stale_index()
    {
        staleness_reported_ = true;
        ok_box("Error", setup_.german ? "Der Index ist veraltet. Bitte reorganisieren!"
                                      : "The index is out of date. Please reorganize!");
    }

    void next_order()
    {
        for (std::size_t step = 1; step <= indexes_.size(); ++step) {
            const auto order = static_cast<index_order>((sel_type + step) % indexes_.size());
            if (!indexes_[order].empty()) {
                sel_type = order;
                list_ = key_list(index());
                return;
            }
        }
    }

    void search()
    {
        const auto text = index().empty() ? "" : get_search_str();
        if (text.empty())
            return;
        if (const auto found = index().search(text))
            list_.jump_to(*found);
        else if (sel_type != by_call)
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
        if (entry && !shown_)
            report_stale_index();
        if (!shown_ || !confirm_deletion())
            return;

        // The record first: an entry that outlives it does no harm, and can be deleted again.
        if (!stations_.del_record(entry->pos)) {
            write_error_box(core::program_file(core::station_table_name), setup_.german);
            return;
        }
        std::string unwritten;
        for (auto& each : indexes_)
            if (!each.update(std::nullopt, entry->pos))
                unwritten = each.path();
        list_.close_gap();
        if (!unwritten.empty())
            write_error_box(unwritten, setup_.german);
    }

    const settings& setup_;
    database& stations_;
    core::country_list countries_;
    station_maps maps_;
    index_set indexes_{station_index(call_index), station_index(multi_index), station_index(loc_index)};
    index_order sel_type = by_call;
    key_list list_{index()};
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
    return stations.has_value();
}

} // namespace stationdb
