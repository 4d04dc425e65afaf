/*
 * Drives the station browser with simulated keys and checks it by what appears on the text screen,
 * in the graphics pixels and in the database files. A test stores stations, has the reorganisation
 * build the three indexes, opens the browser and then presses keys while it waits for input. The
 * fixture's helpers turn screen positions back into a place in the list, so most tests compare
 * calls and rows and not whole screens. Where files are replaced for another round, the running
 * browser is stopped first, and a disk that was made to fail is mended before anything is stored
 * again.
 */
#include "core/text.h"
#include "database_test.h"
#include "services/dvideo.h"
#include "services/egavga.h"
#include "stationdb/browser.h"
#include "support/disk_sweep.h"

#include <filesystem>
#include <functional>

namespace stationdb {
namespace {

class browsing : public database_test {
protected:
    // Opens the browser on the files as they stand, so a test can spoil them or change the
    // language in setup beforehand.
    void browse()
    {
        start([&] { do_browse_stations(setup); });
    }

    // The indexes come from a real reorganisation, so repeated or deleted records in the argument
    // would not reach the browser.
    void browse(const std::vector<core::callinfo>& stations)
    {
        store_indexed(stations);
        browse();
    }

    void search(const std::string& text)
    {
        press(key::ins);
        type(text + '\r');
    }

    // The key "j" confirms in both languages; the tests use it under the English question too.
    void delete_selected()
    {
        press(key::del);
        type("j");
    }

    // The field is 13 columns wide, one more than a call of 12 characters can fill. A blank field
    // gives an empty string: start is held at the field's size, since substr() would throw for
    // npos. A word without a blank behind it runs to the end of the field.
    std::string word_at(int x, int y) const
    {
        const auto field = screen.at(x, y, 13);
        const auto start = std::min(field.find_first_not_of(' '), field.size());
        return field.substr(start, field.find(' ', start) - start);
    }

    std::string listed(int y) const { return word_at(1, y); }
    std::string shown_call() const { return word_at(22, 2); }

    // Searches upwards from the last line for the bar's colour in column 1. The result 0 means
    // that no bar was found, as the list begins in row 1.
    int bar_row() const
    {
        int y = services::lastline;
        while (y > 0 && screen.attribute(1, y) != services::menuinvcol)
            --y;
        return y;
    }

    /// For german_stations() in call order.
    void expect_place(int first, int select)
    {
        // Builds just enough stations to reach the selected one, which needs first <= select. With
        // first 77 and select 99 the bar has to be in row 23.
        const auto stations = german_stations(select + 1);
        EXPECT_EQ(listed(1), stations[first].call.view());
        EXPECT_EQ(shown_call(), stations[select].call.view());
        EXPECT_EQ(bar_row(), select - first + 1);
    }

    void use_graphics()
    {
        for (const char* name : {"EU_MAP.QX", "EU_BORD.QX"})
            files.install(name);
        services::get_graphics();
    }

    // Counts over the whole picture, so a test must give the colour it looks for to nothing else
    // that is drawn.
    int pixels_in(int colour) const
    {
        return static_cast<int>(std::ranges::count(platform::video().graphics->pixels, colour));
    }
};

TEST_F(browsing, the_panel_shows_the_record_in_either_language_and_esc_gives_the_screen_back)
{
    files.install("PREFIXES.QX");
    // Copied before browse() also runs the reorganisation, so the comparison after Esc shows that
    // both programs restored the screen.
    const auto before = platform::video().cells;
    // Dates are year and month in one number: 9506 appears as 06/95, and 103, which is 0103, as
    // 03/01. Of the three locators the first is the station's own and the only one counted in the
    // bottom line. The third flag belongs to 144 MHz. Of the 80 characters of the note, 63 fit
    // into the row.
    browse({{.call = "OE3XYZ",
             .qrv_on = "NNXNNNNNNNNNNNX",
             .locator = "JN78SB JN88AA JN77TX",
             .loc_date = 9506,
             .multi = "N01",
             .multi_date = 103,
             .info = std::string(80, 'x')}});
    EXPECT_EQ(screen.row(2), "▒             │ Call:        OE3XYZ      Austria");
    EXPECT_EQ(screen.row(3), "▒             │                          Niederösterreich, clubstation");
    EXPECT_EQ(screen.row(5), "▒             │ Locator: JN78SB (06/95)  Distance  : 761 km  QTF: 112°");
    EXPECT_EQ(screen.row(7), "▒             │ Other locators: JN88AA JN77TX");
    EXPECT_EQ(screen.row(9), "▒             │ Multi  : N01    (03/01)");
    EXPECT_EQ(screen.row(11), "▒             │ QRV on :      [ ]  50 MHz    [ ]  70 MHz    [X] 144 MHz");
    EXPECT_EQ(screen.row(17), "▒             │ " + std::string(63, 'x'));
    EXPECT_EQ(screen.row(24), " 1 calls/1 multis/1 locators in the database");
    type("\x1B");
    EXPECT_EQ(platform::video().cells, before);

    setup.german = true;
    browse();
    press(key::del);
    for (const char* text : {"Österreich", "Soll dieser Eintrag wirklich gelöscht werden?",
                             "1 Calls/1 Multis/1 Locator in der Stationsdatenbank"})
        EXPECT_THAT(screen.text(), HasSubstr(text));
}

TEST_F(browsing, only_two_sound_locators_give_a_distance)
{
    // Own locator, the station's locator and the expected text. One square north is one degree, or
    // 111 km. From JO31 to JE30 it is ten fields of 10 degrees and one square, 101 degrees or
    // 11231 km due south. Equal locators give 3 km and no direction, while an incomplete,
    // malformed or empty one leaves the figures blank.
    const std::array<const char*, 3> cases[] = {
        {"JO31AB", "JO31AB", "Distance  :   3 km  QTF: ---°"},
        {"JO31AB", "JO32AB", "Distance  : 111 km  QTF: 000°"},
        {"JO31AB", "JE30AB", "Distance :11231 km  QTF: 180°"},
        {"JO31AB", "JO31", "Distance  :     km  QTF:    °"},
        {"JO31AB", "JO3?AB", "Distance  :     km  QTF:    °"},
        {"JO31AB", "ZZ99ZZ", "Distance  :     km  QTF:    °"},
        {"", "JO31AB", "Distance  :     km  QTF:    °"},
    };
    for (const auto& [own, other, course] : cases) {
        setup.def_loc = own;
        browse({{.call = "G4ABC", .locator = other}});
        EXPECT_EQ(screen.at(41, 5, 29), course) << other;
    }

    setup.def_loc = "JO31AB";
    setup.german = true;
    // A distance of five digits takes the place of the label's end, so moving on to a shorter one
    // must bring the whole label back. The calls sort in the order given, which puts the long
    // distance first.
    browse({{.call = "G4ABC", .locator = "JE30AB"}, {.call = "G4ABD", .locator = "JO32AB"}});
    EXPECT_EQ(screen.at(41, 5, 18), "Entfern. :11231 km");
    press(key::down);
    EXPECT_EQ(screen.at(41, 5, 18), "Entfernung: 111 km");
}

TEST_F(browsing, a_licence_text_too_long_for_its_row_goes_on_below)
{
    // The text breaks behind the comma once it exceeds the 38 columns: "Individual licence (HF),
    // contest station" has 40 characters. PA3ABC has no second part, and its lower row must be
    // blank.
    const struct {
        bool german;
        const char* call;
        const char* rows[2];
    } cases[] = {
        {false, "PB3X", {"Individual licence (lim. HF),", "contest station"}},
        {true, "PB3X", {"Individualstation (eing. KW-Lizenz),", "Konteststation"}},
        {false, "PA3X", {"Individual licence (HF),", "contest station"}},
        {false, "PA3ABC", {"Individual licence (HF)", ""}},
    };
    files.install("PREFIXES.QX");
    for (const auto& [german, call, rows] : cases) {
        setup.german = german;
        browse({{.call = call}});
        // Padding the expected text to 38 columns makes leftovers of a longer text fail the
        // comparison.
        for (int row = 0; row < 2; ++row)
            EXPECT_EQ(screen.at(41, 3 + row, 38), core::format("%-38s", rows[row])) << call;
    }
}

TEST_F(browsing, the_keys_move_the_bar_and_the_list_follows)
{
    browse(german_stations(100));
    // Each step goes on from the place the last one left and names the first listed and the
    // selected station after it. 23 stations are visible and a page moves by 22, so page down
    // leads from 23 to 45. The list scrolls only as far as the bar needs: 23 times up from 45
    // gives 22, now in the top row. Moves beyond either end stop at 0 or 99.
    const struct {
        key pressed;
        int times;
        int first;
        int select;
    } steps[] = {
        {key::up, 1, 0, 0},          {key::down, 23, 1, 23},  {key::page_down, 1, 23, 45},
        {key::up, 23, 22, 22},       {key::end, 1, 77, 99},   {key::down, 1, 77, 99},
        {key::page_up, 2, 55, 55},   {key::enter, 1, 55, 55}, {key::page_up, 3, 0, 0},
        {key::page_down, 5, 77, 99}, {key::home, 1, 0, 0},
    };
    for (const auto& [pressed, times, first, select] : steps) {
        press(pressed, times);
        expect_place(first, select);
        // The knob of the scroll bar moves over 23 rows by whole-number division: station 45 puts
        // it in row 11, station 99 in row 23.
        EXPECT_EQ(screen.at(0, 1 + select * 23 / 100, 1), "█");
    }
}

TEST_F(browsing, the_list_fills_a_screen_of_any_height)
{
    for (const int rows : {24, 50}) {
        stop();
        set_adapter(platform::adapter_kind::text_only, {.rows = rows});
        browse(german_stations(100));
        press(key::end);
        // Two rows of the screen are not part of the list. With 24 rows, 22 stations are visible
        // and the last page begins at 78; with 50 rows it begins at 52.
        expect_place(100 - (rows - 2), 99);
    }
}

TEST_F(browsing, a_match_is_shown_among_its_neighbours_and_a_miss_beeps_but_for_calls)
{
    const auto stations = german_stations(100);
    browse(stations);
    // The list begins twelve stations before the match, within the limits 0 and 79: station 40
    // gives 28, station 11 would give -1 and station 95 would give 83. The upper limit lies beyond
    // the 77 that the end key leads to.
    for (const auto& [first, select] : {std::pair{0, 11}, {28, 40}, {79, 95}, {79, 99}}) {
        search(stations[select].call.c_str());
        expect_place(first, select);
    }
    // Neither a call that is not found nor a search given up with Esc may move the bar. The call
    // typed before Esc is the first station's, so a search carried out by mistake would show.
    search("DL0AA");
    press(key::ins);
    type("dl0aaa\x1B");
    expect_place(79, 99);
    EXPECT_THAT(tones, IsEmpty());

    press(key::f2);
    // Typed in small letters and still found. The single tone expected below belongs to the miss
    // that follows, so this hit must be silent.
    search("r07");
    EXPECT_EQ(shown_call(), "DL0AAB");
    search("X");
    EXPECT_THAT(tones, ElementsAre(support::tone_heard{200, 100}));
}

TEST_F(browsing, a_call_that_was_stored_cut_is_found_when_typed_in_full)
{
    // The second call has 13 characters and is stored as the first 12. The bar starts on DL1ABC,
    // so the search has to move it.
    browse({{.call = "DL1ABC"}, {.call = "HB0/DL1ABC/MM"}});
    search("HB0/DL1ABC/MM");
    EXPECT_EQ(shown_call(), "HB0/DL1ABC/M");
}

TEST_F(browsing, every_call_is_found_in_an_index_that_another_program_wrote_out_of_order)
{
    const auto stations = german_stations(3);
    store(stations);
    core::byte_writer index;
    index.put("INDEX   ");
    // Each entry is a call filled up to 12 bytes and the position of its record in the table. The
    // order 2, 0, 1 would mislead a search that halves a sorted list.
    for (const int number : {2, 0, 1}) {
        index.text(stations[number].call.view(), 12);
        index.u32(core::station_header_size + number * core::station_record_size);
    }
    files.write("STATIONS.DEX", index.bytes());
    browse();
    for (const auto& station : stations) {
        search(station.call.c_str());
        EXPECT_EQ(shown_call(), station.call.view());
    }
}

TEST_F(browsing, f2_skips_an_empty_order)
{
    // Without a multi there is nothing to list in that order, so F2 goes from the calls straight
    // to the locators and the next F2 back to the calls.
    browse({{.call = "G4ABC", .locator = "IO91WM"}});
    press(key::f2);
    EXPECT_EQ(listed(1), "IO91WM");
    search("io91wm");
    EXPECT_THAT(tones, IsEmpty());
    press(key::f2);
    EXPECT_EQ(listed(1), "G4ABC");
}

TEST_F(browsing, a_deletion_marks_the_record_and_leaves_all_indexes)
{
    browse(german_stations(2));
    press(key::page_down);
    press(key::del);
    // Any deletion has to be confirmed; after "n" the table must still hold both records unmarked.
    type("n");
    EXPECT_EQ(stored_calls(), "DL0AAA DL0AAB");
    delete_selected();
    EXPECT_EQ(stored_calls(), "DL0AAA *DL0AAB");
    EXPECT_TRUE(disk.is_synced());
    expect_place(0, 0);

    // Opening anew reads the indexes from the disk, and the count of one in each shows that the
    // entry has gone from all three.
    browse();
    EXPECT_THAT(screen.row(24), HasSubstr("1 calls/1 multis/1 locators"));
    delete_selected();
    const auto empty = screen.text();
    // Joined, the two are empty only if both the list and the panel are.
    EXPECT_EQ(listed(1) + shown_call(), "");
    for (const key pressed : {key::end, key::down, key::page_down, key::f2, key::ins, key::del}) {
        press(pressed);
        EXPECT_EQ(screen.text(), empty);
    }
}

class an_unreadable_index : public browsing {
protected:
    // Makes only the index of calls unreadable and deletes through another order. The record must
    // be marked and its entry of 15 bytes leave the index of multis, while the unreadable index
    // keeps its bytes and is not complained of a second time.
    void delete_beside_it(bool german, const char* said)
    {
        setup.german = german;
        stop();
        // A previous round left reading forbidden, and storing needs the index usable again.
        disk.mend();
        store_indexed(german_stations(3));
        const auto calls = files.read("STATIONS.DEX");
        const auto multis = files.read("MULTIS.DEX");
        disk.forbid_reading(files.path("STATIONS.DEX"));

        browse();
        EXPECT_THAT(screen.row(8), HasSubstr(said));
        type("\r");
        EXPECT_EQ(listed(1), "");
        press(key::f2);
        delete_selected();
        EXPECT_EQ(stored_calls(), "*DL0AAA DL0AAB DL0AAC");
        EXPECT_THAT(screen.text(), Not(HasSubstr("STATIONS.DEX")));
        EXPECT_EQ(files.read("STATIONS.DEX"), calls);
        EXPECT_EQ(files.read("MULTIS.DEX").size(), multis.size() - 15);
    }
};

TEST_F(an_unreadable_index, is_said_and_left_to_the_reorganisation)
{
    delete_beside_it(false, "\\STATIONS.DEX cannot be read! Reorganize to make it anew.");
    delete_beside_it(true, "\\STATIONS.DEX ist nicht lesbar! Reorganisieren legt ihn neu an.");
}

TEST_F(an_unreadable_index, that_a_reorganisation_may_not_replace_is_promised_nothing)
{
    for (const bool german : {false, true}) {
        setup.german = german;
        stop();
        store_indexed(german_stations(3));
        std::filesystem::remove(files.path("STATIONS.DEX"));
        // A directory bears the index's name, so the message may name the trouble but not offer
        // the reorganisation as the cure.
        std::filesystem::create_directory(files.path("STATIONS.DEX"));

        browse();
        EXPECT_THAT(screen.row(8), HasSubstr(german ? "\\STATIONS.DEX ist nicht lesbar!"
                                                    : "\\STATIONS.DEX cannot be read!"));
        EXPECT_THAT(screen.text(), Not(HasSubstr(german ? "Reorganisieren" : "Reorganize")));
        // Clears the name for the next round, whose reorganisation has to write a file there.
        std::filesystem::remove(files.path("STATIONS.DEX"));
    }
}

TEST_F(browsing, a_failed_deletion_is_said_and_can_be_repeated)
{
    const auto check = [&] {
        // Tells how far the deletion came. With the mark in the table, the failure must name an
        // index; without it, the table. The repeated deletion then has to succeed, and only the 8
        // bytes of the heading may remain of the index of calls.
        const bool is_marked = stored_calls() == "*DL0AAA";
        EXPECT_THAT(screen.row(8),
                    HasSubstr(is_marked ? ".DEX cannot be written!" : "STATIONS.DBF cannot be written!"));

        browse();
        delete_selected();
        EXPECT_EQ(files.read("STATIONS.DEX"), "INDEX   ");
    };
    sweep_disk(*this, support::outage::passing,
               {[&] { browse(german_stations(1)); }, [&] { delete_selected(); }, check});
}

TEST_F(browsing, an_entry_that_misses_its_record_shows_and_deletes_nothing)
{
    // Another station's record, the header, the middle of a record, the end of the file and far beyond.
    for (const std::uint32_t pos : {257U, 0U, 339U, 423U, 0xFFFFFFFFU}) {
        stop();
        store(german_stations(2));
        core::byte_writer index;
        index.put("INDEX   ");
        index.text("DL0AAB", 12);
        index.u32(pos);
        files.write("STATIONS.DEX", index.bytes());
        const auto before = all_five_files();

        browse();
        EXPECT_THAT(screen.row(8), HasSubstr("Please reorganize!")) << pos;
        type("\r");
        EXPECT_EQ(shown_call(), "");
        delete_selected();
        EXPECT_THAT(screen.row(8), HasSubstr("Please reorganize!"));
        EXPECT_EQ(all_five_files(), before);
    }
}

TEST_F(browsing, a_table_changed_behind_its_back_is_said_and_nothing_is_written)
{
    namespace fs = std::filesystem;
    const auto table = files.path("STATIONS.DBF");
    const auto stations = german_stations(12);
    // Takes its argument by value, so the stations that later rounds store again keep their order.
    const auto reversed = [](std::vector<core::callinfo> records) {
        std::ranges::reverse(records);
        return records;
    };
    // Each change is made while the browser is open with the bar on the last of twelve stations.
    // Cutting short leaves ten records, so the selected one is gone. In the table grown to 14 the
    // selected record is still the same, and even so the deletion must be refused.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"other order", [&] { store(reversed(stations)); }},
        {"cut short",
         [&] { files.write("STATIONS.DBF", files.read("STATIONS.DBF").substr(0, 257 + 10 * 83)); }},
        {"only the header", [&] { files.write("STATIONS.DBF", files.read("STATIONS.DBF").substr(0, 257)); }},
        {"emptied", [&] { files.write("STATIONS.DBF", ""); }},
        {"a directory",
         [&] {
             fs::remove(table);
             fs::create_directory(table);
         }},
        {"missing", [&] { fs::remove(table); }},
        {"unreadable",
         [&] {
             store(stations);
             disk.forbid_reading(table);
         }},
        {"no station database", [&] { files.write("STATIONS.DBF", std::string(2000, '\x03')); }},
        {"its header changed",
         [&] { files.write("STATIONS.DBF", files.read("STATIONS.DBF").replace(1, 3, "ABC")); }},
        {"grown behind it", [&] { store(german_stations(14)); }},
        {"grown with other records", [&] { store(reversed(german_stations(20))); }},
        {"the call changed",
         [&] {
             // Alters only the selected record, which has the same position and length as before.
             auto changed = stations;
             changed.back().call = "DL9BNC";
             store(changed);
         }},
    };
    // Tells a directory and a missing file from contents, because some changes leave no file to
    // read. The directory is asked for first.
    const auto database_files = [&] {
        std::vector<std::string> state;
        for (const char* name :
             {"STATIONS.DBF", "STATIONS.NFO", "STATIONS.DEX", "MULTIS.DEX", "LOCATORS.DEX"})
            state.push_back(fs::is_directory(files.path(name)) ? "directory"
                            : files.exists(name)               ? files.read(name)
                                                               : "missing");
        return state;
    };

    for (const bool german : {false, true}) {
        setup.german = german;
        for (const auto& [change, make] : changes) {
            stop();
            disk.mend();
            // Removes whatever the last change left under the table's name, be it a file, a
            // directory or nothing.
            fs::remove_all(table);
            store_indexed(stations);
            browse();
            press(key::end);
            // The rest has a meaning only if the bar is on the last station, so the test ends here
            // otherwise.
            ASSERT_EQ(shown_call(), "DL0AAL");
            make();
            // Taken after the change, so a difference later can only come from the attempted
            // deletion.
            const auto before = database_files();

            delete_selected();
            EXPECT_THAT(screen.row(8),
                        HasSubstr(german ? "\\STATIONS.DBF wurde verändert! Bitte neu öffnen."
                                         : "\\STATIONS.DBF has changed! Please open it again."))
                << change;
            type("\r");
            EXPECT_EQ(database_files(), before) << change;
            EXPECT_EQ(shown_call(), "DL0AAL") << change;
            EXPECT_THAT(screen.row(24), HasSubstr("12 ")) << change;
        }
    }
}

TEST_F(browsing, the_maps_show_sound_locators_only)
{
    // 'G' is 71, which gives 11 + 1 = 12. The map's own colours are set to 1 and 2 below, so
    // pixels of colour 12 can only stem from a station whose call begins with G.
    constexpr int colour_of_g = 'G' % 15 + 1;
    services::mapcol = services::bordercol = services::gridcol = services::gridinvcol = 1;
    services::maptextcol = 2;
    use_graphics();
    // One locator has a wrong last character and the other only four characters; neither may be
    // drawn.
    browse({{.call = "G4ABC", .locator = "IO91W?"}, {.call = "G4ABD", .locator = "IO91"}});
    press(key::f3);
    EXPECT_EQ(pixels_in(colour_of_g), 0);
    type(" ");
    press(key::f4);
    // With no sound locator stored, this is what the map draws in the text colour anyway. The
    // later count must exceed it.
    const int own_mark = pixels_in(services::maptextcol);
    EXPECT_GT(own_mark, 0);

    browse({{.call = "G4ABC", .locator = "IO91WM"}});
    press(key::f4);
    EXPECT_GT(pixels_in(services::maptextcol), own_mark);
    type(" ");
    press(key::f3);
    EXPECT_GT(pixels_in(colour_of_g), 0);
    // Once the map has been left, the browser must take keys again, which the deletion proves in
    // the table.
    press(key::down);
    delete_selected();
    EXPECT_EQ(stored_calls(), "*G4ABC");
}

TEST_F(browsing, without_graphics_the_map_keys_do_nothing)
{
    set_adapter(platform::adapter_kind::text_only);
    services::get_graphics();
    browse(german_stations(1));
    // A copy of the whole video state, so the comparison covers more than the visible text.
    const auto before = platform::video();
    press(key::f3);
    press(key::f4);
    EXPECT_EQ(platform::video(), before);
}

} // namespace
} // namespace stationdb
