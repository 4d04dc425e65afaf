/*
 * Builds a new station database in memory from the old one, station by station, and replaces the
 * old files only when the new one is complete. The entry point opens the old database and passes
 * its header to the new one. The rebuilding step filters the old stations into it, sorts its three
 * indexes and hands the contents of all files to one common swap. A failure up to that point only
 * throws away what was in memory. Progress, phase names and questions to the operator appear along
 * the way.
 */
#include "stationdb/reorganisation.h"

#include "core/file_swap.h"
#include "core/paths.h"
#include "core/text.h"
#include "dialogs/loading.h"
#include "platform/files.h"
#include "services/boxes.h"
#include "services/egavga.h"
#include "stationdb/database.h"

#include <unordered_set>

namespace stationdb {

using namespace services;
using core::callinfo;

namespace {

// The counter, the phase and the index name or wheel share this row, at columns 37, 48 and 55.
constexpr int counter_row = 6;

/// YYMM as a number that grows across the turn of the century.
int full_month(std::uint16_t date)
{
    // If full_year makes 1996 of 96 and 2000 of 0, then 9604 becomes 199604 and 0001 becomes
    // 200001, so January 2000 compares as later.
    return core::full_year(date / 100) * 100 + date % 100;
}

// One recent date is enough to keep a station, and a station without any date is kept too. With a
// lowdate of 9501, dates of 9412 and 9501 keep it, while 9412 and 0 make it outdated.
bool is_outdated(const callinfo& station, std::uint16_t lowdate)
{
    // A date of 0 means that there is none, so it must not count as a month.
    const auto is_recent = [&](std::uint16_t date) {
        return date != 0 && full_month(date) >= full_month(lowdate);
    };
    const bool dated = station.loc_date != 0 || station.multi_date != 0;
    return lowdate != no_purge && dated && !is_recent(station.loc_date) && !is_recent(station.multi_date);
}

/// Whether the station is implausible and the operator wants it gone.
bool is_rejected(const callinfo& station, const core::country_list& countries, bool german)
{
    const std::string loc(locator_of(station));
    // Without a locator there is nothing to check against the call, so the station stays and
    // nobody is asked.
    if (loc.empty())
        return false;

    const char* call = station.call.c_str();
    std::string question;
    switch (core::check_call_and_locator(countries, call, loc)) {
    case core::plausibility::plausible: return false;
    case core::plausibility::unknown_prefix:
        question =
            core::format(german ? "%s : Unbekannter Präfix! Löschen?" : "%s : Unknown prefix! Delete?", call);
        break;
    case core::plausibility::wrong_square:
        question = core::format(german ? "%s : Locator %s?? Löschen?" : "%s : Locator %s?? Delete?", call,
                                loc.c_str());
        break;
    }
    return yes_no_box(german ? "Frage" : "Warning", question);
}

// The flush brings the name to the screen before the long work that follows it.
void show_name(std::string_view name)
{
    dprint(48, counter_row, menucol, name);
    platform::flush_screen();
}

void sort_index(station_index& index, std::string_view name)
{
    if (index.size() > 1)
        show_name(name);
    // Called even for one entry or none, because appending marks the index as unordered and only
    // sorting renews that mark.
    index.sort();
}

/// The database as it will be, in memory until it is complete.
class new_database {
public:
    // room() reads head_, so head_ must stay declared before indexes_: members are initialised in
    // the order of their declaration.
    new_database(const settings& setup, core::db_header head)
        : setup_(setup),
          head_(std::move(head)), indexes_{{call_index, room()}, {multi_index, room()}, {loc_index, room()}}
    {
        info_file_.put(core::info_file_head);
    }

    const index_set& indexes() const { return indexes_; }
    std::size_t size() const { return indexes_.calls.size(); }
    bool has(const callinfo& station) const { return calls_.contains(station.call.c_str()); }

    /// False if the files can hold no more.
    bool add(const callinfo& station)
    {
        // The position in the finished file, whose header is not in records_ yet. It has to be
        // taken before write_entry lengthens records_; the first station gets exactly
        // station_header_size.
        const auto pos = core::station_header_size + records_.bytes().size();
        // The limit is tested first, so that a station too many leaves no bytes in either buffer.
        if (size() == most_stations || !core::write_entry(records_, info_file_, station))
            return false;
        calls_.emplace(station.call.c_str());
        // Each index decides by its key_of whether the station gets an entry, so the multis and
        // locators can be fewer than the calls.
        for (auto* index : {&indexes_.calls, &indexes_.multis, &indexes_.locators})
            index->append(station, pos);
        return true;
    }

    void sort()
    {
        dprint(37, counter_row, menucol, setup_.german ? " Sortieren  " : " Sorting    ");
        sort_index(indexes_.calls, "Calls");
        sort_index(indexes_.multis, "Multis");
        sort_index(indexes_.locators, locators_name());
    }

    core::failed_file save()
    {
        dprint(37, counter_row, menucol, setup_.german ? " Speichern  " : " Saving    ");
        // The number is known only now, which is why the header is put before the records here and
        // not in the constructor.
        head_.rec_count = size();
        const auto& temporary = setup_.temporary;
        // Index entries are byte positions in the new table. An old index beside the new table
        // would lead to wrong records, so all five files go into the same swap.
        std::vector<core::replacement> files{
            {core::station_table_name, temporary + ".DBF",
             core::db_head_bytes(head_, core::station_fields) + records_.bytes()},
            {core::station_info_name, temporary + ".NFO", info_file_.bytes()}};
        // Padded to eight characters to cover "Locators", which sorting may have left there.
        show_name("Calls   ");
        files.push_back(save_call_index(indexes_, temporary));
        show_name("Multis");
        files.push_back(save_multi_index(indexes_, temporary));
        show_name(locators_name());
        files.push_back(save_locator_index(indexes_, temporary));
        return core::swap_files(core::tv_path(), files);
    }

private:
    // Stations are only taken over or dropped, so the old count is enough. The cap is the limit
    // that add() keeps.
    std::size_t room() const { return std::min<std::size_t>(head_.rec_count, most_stations); }
    const char* locators_name() const { return setup_.german ? "Locator" : "Locators"; }

    const settings& setup_;
    core::db_header head_;
    index_set indexes_;
    core::byte_writer records_;
    core::byte_writer info_file_;
    // The calls taken over so far, by which later duplicates are recognised.
    std::unordered_set<std::string> calls_;
};

/// Without countries every station with a locator would seem to be of no known country, and the operator
/// would be asked to delete each one. A table that can't be used is named as the logger and RESOLVA name it.
bool has_countries(const core::country_list& countries, bool german)
{
    if (countries.has_table())
        return true;
    const auto path = core::program_file(core::prefix_table);
    const char* reason = german ? "nicht gefunden!" : "not found!";
    // Only a missing file is "not found"; one that is there but gave no table "cannot be read".
    if (platform::state_of_file(path) != platform::file_state::missing)
        reason = german ? "ist nicht lesbar!" : "cannot be read!";
    ok_box("Error", core::shown_path(path, 36) + ' ' + core::cp437(reason));
    return false;
}

/// Does the work in its window. False after a failure, which has been said in a box.
bool rebuild(const database& old, new_database& kept, std::uint16_t lowdate, bool german)
{
    const auto countries = dialogs::load_prefixes();
    if (!has_countries(countries, german))
        return false;
    const auto total = old.head().rec_count;
    std::size_t done = 0;
    progress_window window(31, "Reorg:");
    window.report(done, total);

    const bool all_fit = old.each_station([&](const callinfo& station) {
        // Shows the number the station would get if it is kept, so it stands still while stations
        // are dropped.
        dprintf(37, counter_row, menucol, "%5d/%5d", static_cast<int>(kept.size() + 1),
                static_cast<int>(total));
        // The question to the operator comes last, so nobody is asked about a station that goes
        // anyway. Of several records with the same call the first one kept wins; a deleted or
        // outdated one is never entered in `kept` and does not displace a later one.
        const bool dropped = station.del != core::record_in_use || is_outdated(station, lowdate) ||
                             kept.has(station) || is_rejected(station, countries, german);
        window.report(++done, total);
        return dropped || kept.add(station);
    });
    if (!all_fit) {
        ok_box("Error", german ? "Mehr als 65535 Stationen!" : "More than 65535 stations!");
        return false;
    }

    // save() writes the entries in the order they stand in, so sorting must come first.
    kept.sort();
    const auto failed = kept.save();
    if (failed)
        write_error_box(*failed, german);
    return !failed;
}

} // namespace

bool reorganisation(const settings& setup, std::uint16_t lowdate)
{
    const auto old = database::open(setup.german);
    if (!old)
        return false;
    new_database kept(setup, old->head());
    if (!rebuild(*old, kept, lowdate, setup.german))
        return false;

    const int call_cnt = static_cast<int>(kept.size());
    const int multi_cnt = static_cast<int>(kept.indexes().multis.size());
    const int loc_cnt = static_cast<int>(kept.indexes().locators.size());
    // Counts every dropped record alike, whether deleted, outdated, duplicate or rejected: 500
    // before and 480 now give 20. `kept` changed only its own copy of the header, so the old count
    // still stands.
    const int killed = static_cast<int>(old->head().rec_count) - call_cnt;
    ok_box("Status", core::format(setup.german ? "OK:%d  Entfernt:%d  Multis:%d  Locator:%d"
                                               : "OK:%d  Deleted:%d  Multis:%d  Locators:%d",
                                  call_cnt, killed, multi_cnt, loc_cnt));
    hide_cursor();
    return true;
}

void update_sort(char& progress)
{
    constexpr std::string_view wheel = "|/-\\";
    // After the last character, 3 + 1 wraps to 0 and '|' follows. A character not on the wheel
    // also leads to '|', since npos + 1 is 0.
    progress = wheel[(wheel.find(progress) + 1) % wheel.size()];
    dprint(55, counter_row, menucol, {&progress, 1});
}

} // namespace stationdb
