/*
 * Runs the reorganisation on prepared database files and compares its report and the files it
 * leaves, often byte for byte. Successful runs show what is dropped, asked about, purged and kept;
 * refusals must name the reason and leave all five files as they were. A sweep over failing disk
 * calls checks that old and new files are never mixed.
 */
#include "database_test.h"
#include "stationdb/database.h"
#include "support/disk_sweep.h"
#include "support/unusable_prefixes.h"

#include <filesystem>
#include <random>

namespace stationdb {
namespace {

using namespace std::string_literals;

class reorganising : public database_test {
protected:
    void reorganise(std::uint16_t lowdate = no_purge)
    {
        // The run is still waiting for keys when this method returns, so lowdate is captured by
        // value; a reference would dangle.
        start([this, lowdate] { succeeded = reorganisation(setup, lowdate); });
    }

    // Spoil the files before calling this, as the comparison starts from their state on entry.
    // Return closes the message, and the run must then be over without success.
    void expect_refusal(std::string_view reason)
    {
        const auto before = all_five_files();
        reorganise();
        EXPECT_THAT(screen.row(6), HasSubstr("Error"));
        EXPECT_THAT(screen.row(8), HasSubstr(reason));
        type("\r");
        EXPECT_FALSE(running() || succeeded);
        // A plain truth check, which keeps the contents of the files out of the failure message.
        EXPECT_TRUE(all_five_files() == before);
    }

    std::string purge_month() const { return screen.at(37, 8, 7); }

    bool succeeded = false;
};

TEST_F(reorganising, drops_deleted_and_repeated_calls_and_indexes_the_rest)
{
    // "Deleted:2" counts the marked record and the second G4ABC; the first unmarked one is kept.
    // The locator JO31 has only four characters and gets no entry, and of two locators only the
    // first is indexed.
    store({{.del = '*', .call = "G4ABC", .info = "gone"},
           {.call = "G4ABC", .locator = "IO91WM IO92AA", .info = std::string(90, 'x')},
           {.call = "G4ABC", .info = "again"},
           {.call = "DL1ABC", .locator = "JO31", .multi = "R01", .info = "Kurt"}});
    reorganise();
    EXPECT_THAT(screen.row(8), HasSubstr("OK:2  Deleted:2  Multis:1  Locators:1"));
    EXPECT_TRUE(disk.is_synced());
    type("\r");

    EXPECT_TRUE(succeeded);
    EXPECT_EQ(stored_calls(), "G4ABC DL1ABC");
    // Bytes 4 to 7 hold the number of records, 2, lowest byte first. The suffix s keeps the zero
    // bytes in the strings.
    EXPECT_EQ(files.read("STATIONS.DBF").substr(0, 8), "\x03\x60\x04\x0D\x02\0\0\0"s);
    // The note of 90 characters is cut to 80, and each note ends with a zero byte.
    EXPECT_EQ(files.read("STATIONS.NFO"), "INFO    " + std::string(80, 'x') + "\0Kurt\0"s);
    // Sorted by call, while the table keeps its order: DL1ABC points to 0x154 = 340, the second
    // record, and G4ABC to 0x101 = 257, the first.
    EXPECT_EQ(files.read("STATIONS.DEX"),
              "INDEX   DL1ABC\0\0\0\0\0\0\x54\x01\0\0G4ABC\0\0\0\0\0\0\0\x01\x01\0\0"s);
    EXPECT_EQ(files.read("LOCATORS.DEX"), "INDEX   IO91WM\0\x01\x01\0\0"s);
    // The complete list of names also shows that no working file stays behind.
    EXPECT_THAT(files.names(), ElementsAre("LOCATORS.DEX", "MULTIS.DEX", "PREFIXES.QX", "STATIONS.DBF",
                                           "STATIONS.DEX", "STATIONS.NFO"));
}

TEST_F(reorganising, an_empty_table_gets_empty_indexes)
{
    store({});
    // With no records there are no notes to miss, so the absent file is no reason to refuse.
    files.remove("STATIONS.NFO");
    reorganise();
    EXPECT_THAT(screen.row(8), HasSubstr("OK:0  Deleted:0  Multis:0  Locators:0"));
    EXPECT_EQ(files.read("MULTIS.DEX"), "INDEX   ");
}

TEST_F(reorganising, asks_about_implausible_stations_in_either_language)
{
    const struct {
        bool german;
        const char* prefix;
        const char* square;
        const char* summary;
    } cases[] = {
        {false, "XX1A : Unknown prefix! Delete?", "DL1ABC : Locator KP20AA?? Delete?", "OK:2  Deleted:1"},
        {true, "XX1A : Unbekannter Präfix! Löschen?", "DL1ABC : Locator KP20AA?? Löschen?",
         "OK:2  Entfernt:1"},
    };
    for (const auto& test : cases) {
        // XX2B has the same unknown prefix but no locator, and it is kept without a question.
        store({{.call = "XX1A", .locator = "JO31AA"},
               {.call = "XX2B"},
               {.call = "DL1ABC", .locator = "KP20AA JO31AA"}});
        setup.german = test.german;
        reorganise();
        EXPECT_THAT(screen.row(8), HasSubstr(test.prefix));
        type("j");
        EXPECT_THAT(screen.row(8), HasSubstr(test.square));
        type("n");
        EXPECT_THAT(screen.row(8), HasSubstr(test.summary));
        EXPECT_EQ(stored_calls(), "XX2B DL1ABC");
    }
}

TEST_F(reorganising, a_purge_takes_the_stations_with_only_old_dates_across_the_century)
{
    // Dates are year and month, with 80 to 99 before the turn of the century and 00 to 79 after
    // it, so 7912 is later than 2209 and 1 means January 2000. The later of a station's two dates
    // decides: L0001 outlives the limit 1 in spite of its 9912. A date equal to the limit is kept,
    // as 9603 shows, and so is a station without dates.
    const std::pair<std::uint16_t, const char*> cases[] = {
        {8001, "NONE L9512 M9603 L0001 M7912"},
        {9601, "NONE M9603 L0001 M7912"},
        {9603, "NONE M9603 L0001 M7912"},
        {1, "NONE L0001 M7912"},
        {2209, "NONE M7912"},
    };
    for (const auto& [lowdate, kept] : cases) {
        store({{.call = "NONE"},
               {.call = "L9512", .loc_date = 9512},
               {.call = "M9603", .loc_date = 9512, .multi_date = 9603},
               {.call = "L0001", .loc_date = 1, .multi_date = 9912},
               {.call = "M7912", .multi_date = 7912}});
        reorganise(lowdate);
        EXPECT_EQ(stored_calls(), kept) << lowdate;
    }
}

TEST_F(reorganising, the_purge_dialog_proposes_two_years_back_and_mends_what_is_no_date)
{
    store({{.call = "OLD", .loc_date = 9912}, {.call = "NEW", .loc_date = 503}});
    // Esc and the way by tabs to a button both cancel. The keys are typed first, because
    // purge_date() runs to its end within the check.
    for (const char* cancelling : {"\x1B", "\t\tx\t\r"}) {
        type(cancelling);
        EXPECT_FALSE(purge_date(setup));
    }
    EXPECT_EQ(stored_calls(), "OLD NEW");

    start([&] { succeeded = purge_date(setup); });
    EXPECT_EQ(purge_month(), "09 /22 ");
    // There is no month 13 and the year needs two digits, so both fields return to the proposal.
    type("13\r9\r");
    EXPECT_EQ(purge_month(), "09 /22 ");
    // Sets the limit to 03/05. NEW is dated 503, that very month, and stays, while OLD from 9912
    // goes.
    type("\t\t3\r05\r\r\r");
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(stored_calls(), "NEW");
}

TEST_F(reorganising, after_a_failure_at_any_disk_call_the_database_is_all_old_or_all_new)
{
    // Marks the first of three indexed records as deleted, so that the old and the new files
    // differ.
    const auto prepare = [&] {
        store_indexed(german_stations(3));
        files.write("STATIONS.DBF", files.read("STATIONS.DBF").replace(core::station_header_size, 1, "*"));
    };
    // One undisturbed run supplies the two permitted states for the comparisons below.
    prepare();
    const auto old_files = all_five_files();
    reorganise();
    const auto new_files = all_five_files();

    const auto check = [&] {
        // A run that reported no error must have finished the whole change.
        if (screen.row(6).find("Error") == std::string::npos) {
            EXPECT_EQ(all_five_files(), new_files);
        }
        stop();
        // Opening comes before the comparison, so whatever it does to the files after an
        // interrupted run is included in the result.
        ASSERT_TRUE(database::open(false));
        EXPECT_THAT(all_five_files(), testing::AnyOf(old_files, new_files));
    };
    for (const auto kind : {support::outage::passing, support::outage::lasting})
        sweep_disk(*this, kind, {prepare, [&] { reorganise(); }, check});
}

TEST_F(reorganising, a_database_that_cannot_be_used_is_named_and_left_alone)
{
    expect_refusal("\\STATIONS.DBF not found!");
    std::filesystem::create_directory(files.path("STATIONS.DBF"));
    expect_refusal("\\STATIONS.DBF cannot be read!");
    std::filesystem::remove(files.path("STATIONS.DBF"));
    files.write("STATIONS.DBF", std::string(500, '\x03'));
    expect_refusal("STATIONS.DBF is no station database!");

    store(german_stations(1));
    {
        // Holds the database open until the end of the block, so the refusal is checked while it
        // is in use.
        const auto other_program = database::open(false);
        expect_refusal("STATIONS.DBF is in use");
    }
    // Enlarged to 200 million bytes. expect_refusal() is avoided here, as it would read the whole
    // file into memory twice.
    std::filesystem::resize_file(files.path("STATIONS.NFO"), 200'000'000);
    reorganise();
    EXPECT_THAT(screen.row(8), HasSubstr("\\STATIONS.NFO cannot be read!"));
}

TEST_F(reorganising, records_that_are_no_station_records_are_named_and_left_alone)
{
    using core::station_header_size;
    using core::station_record_size;
    // A record begins with a blank or, if deleted, with '*'. The cases break this in all records,
    // in ten from the sixth on, and in the last one alone, so looking at the first record would
    // not be enough.
    const struct {
        const char* kind;
        void (*spoil)(std::string& table);
    } cases[] = {
        {"random bytes behind the header",
         [](std::string& table) {
             // The fixed seed gives the same bytes in every run.
             std::mt19937 random(7);
             for (auto pos = station_header_size; pos < table.size(); ++pos)
                 table[pos] = static_cast<char>(random());
             // A record whose first byte happened to be a mark would be taken for one; the others show it all
             // the same.
             for (auto pos = station_header_size; pos < table.size(); pos += station_record_size)
                 if (table[pos] == ' ' || table[pos] == '*')
                     table[pos] = 'A';
         }},
        {"ten records zeroed",
         [](std::string& table) {
             table.replace(station_header_size + 5 * station_record_size, 10 * station_record_size,
                           10 * station_record_size, '\0');
         }},
        {"the last record of another mark",
         [](std::string& table) { table[table.size() - station_record_size] = '?'; }},
    };
    for (const bool german : {false, true}) {
        setup.german = german;
        for (const auto& test : cases) {
            SCOPED_TRACE(test.kind);
            store_indexed(german_stations(40));
            auto table = files.read("STATIONS.DBF");
            test.spoil(table);
            files.write("STATIONS.DBF", table);
            expect_refusal(german ? "STATIONS.DBF ist keine Stationsdatenbank!"
                                  : "STATIONS.DBF is no station database!");
        }
    }
}

TEST_F(reorganising, notes_that_are_no_notes_file_or_cut_short_are_named_and_left_alone)
{
    // The cut inside a note drops the closing zero byte and the character before it. The cut
    // behind a note ends cleanly after the first station's, so only the missing second note gives
    // it away.
    const struct {
        const char* kind;
        std::string (*notes)(const std::string& written);
    } cases[] = {
        {"empty", [](const std::string&) { return std::string(); }},
        {"one byte", [](const std::string&) { return std::string("I"); }},
        {"text", [](const std::string&) { return std::string("Just some text\r\n"); }},
        {"another file's start", [](const std::string&) { return std::string("INDEX   DL1ABC"); }},
        {"cut in a note", [](const std::string& written) { return written.substr(0, written.size() - 2); }},
        {"cut after a note",
         [](const std::string& written) { return written.substr(0, written.find('\0') + 1); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.kind);
        store(german_stations(2));
        files.write("STATIONS.NFO", test.notes(files.read("STATIONS.NFO")));
        expect_refusal("\\STATIONS.NFO is no station database!");
    }
}

TEST_F(reorganising, without_countries_it_stops_before_asking_about_any_station)
{
    for (const auto& [make, said] :
         support::unusable_prefix_tables(support::few_prefixes, "Just some text\r\n")) {
        SCOPED_TRACE(said);
        // The previous round may have left anything under this name. A good table has to be back
        // before store_indexed(), which itself runs the reorganisation; only then is it spoilt
        // again.
        std::filesystem::remove_all(files.path("PREFIXES.QX"));
        files.write("PREFIXES.QX", support::few_prefixes);
        store_indexed(german_stations(2));
        make(files);
        expect_refusal(said);
    }
}

TEST_F(reorganising, the_records_in_the_file_count_and_not_the_headers_number)
{
    // The header claims none or 4294967295 records. The 14 bytes added at the end are less than a
    // record of 83 and must not count as one.
    for (const auto& claimed : {"\0\0\0\0"s, "\xFF\xFF\xFF\xFF"s}) {
        store(german_stations(3));
        files.write("STATIONS.DBF", files.read("STATIONS.DBF").replace(4, 4, claimed) + " half a record");
        reorganise();
        EXPECT_THAT(screen.row(8), HasSubstr("OK:3  Deleted:0  Multis:3  Locators:3"));
    }
}

TEST_F(reorganising, the_code_page_that_another_program_noted_in_the_header_is_kept)
{
    store(german_stations(1));
    // Byte 29 is the code page mark of a dBASE header. As nothing is dropped, the whole table must
    // come back unchanged.
    const auto table = files.read("STATIONS.DBF").replace(29, 1, "\x01");
    files.write("STATIONS.DBF", table);
    reorganise();
    EXPECT_THAT(screen.row(8), HasSubstr("OK:1"));
    EXPECT_EQ(files.read("STATIONS.DBF"), table);
}

TEST_F(reorganising, what_another_program_left_in_the_field_descriptors_is_kept)
{
    store(german_stations(1));
    // Field descriptors take 32 bytes each from offset 32 on, so byte 255 ends the seventh.
    auto table = files.read("STATIONS.DBF");
    // The address of the first field, the work area of the second and the last reserved byte of the last.
    table.replace(32 + 12, 4, "\x10\x20\x30\x40").replace(64 + 20, 1, "\x01").replace(255, 1, "\xFF");
    files.write("STATIONS.DBF", table);
    reorganise();
    EXPECT_THAT(screen.row(8), HasSubstr("OK:1"));
    EXPECT_EQ(files.read("STATIONS.DBF"), table);
}

TEST_F(reorganising, more_stations_than_an_index_can_count_are_refused)
{
    // Just one station over the limit, the smallest number that has to be refused.
    store(german_stations(most_stations + 1));
    expect_refusal("More than 65535 stations!");
}

TEST_F(reorganising, the_wheel_turns)
{
    std::string shown;
    // The wheel is advanced before each character is read, so '|' comes fourth. The fifth shows
    // that it starts again.
    for (char progress = '|'; shown.size() < 5; shown += screen.at(55, 6, 1))
        update_sort(progress);
    EXPECT_EQ(shown, "/-\\|/");
}

} // namespace
} // namespace stationdb
