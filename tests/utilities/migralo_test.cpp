/*
 * Runs migralo on station lists built byte by byte and checks the database table and the text file
 * it makes from them. stations0_list supplies the input, run() leaves the program's output in
 * said, and the results are read back through files. The later tests make the conversion fail, by
 * a wrong layout, a claimed table or a broken disk, and check that table and texts are not left
 * mismatched.
 */
#include "core/file_swap.h"
#include "platform/files.h"
#include "support/disk_sweep.h"
#include "utility_test.h"

namespace {

using utilities::migralo;

// Builds a list of 132 header bytes and one record per station: 12 for the call, 6 for the
// locator, month, year since 1900, text length and text. The length is one byte, so a text may
// have at most 255 characters. An empty call marks a deleted record.
std::string stations0_list(const std::vector<support::listed_station>& stations, char month = 2,
                           char year = 95)
{
    auto file = "STATIONS0"s + std::string(123, '\0');
    for (auto [call, locator, info] : stations) {
        call.resize(12);
        locator.resize(6);
        file += call + locator + month + year + static_cast<char>(info.size()) + info;
    }
    return file;
}

using migrating = utility_test;

TEST_F(migrating, stations_become_records_and_their_texts_are_carried_whole)
{
    const std::string longest(255, 'x');
    std::vector<support::listed_station> stations{
        {"DL1ABC", "JO62QM", longest}, {"", "JO31AA", "deleted"}, {"PA/DL1ABC/MM", "JO22AA", "Boat"}};
    // 251 records, of which the one without a call is dropped, so 250 arrive. The six bytes
    // "DK9CUT" are too few for a record and must not become one.
    stations.resize(251, {"G4XY", "IO91WM", ""});
    files.write("STATIONS.QX", stations0_list(stations) + "DK9CUT");

    EXPECT_EQ(run(migralo), 0);
    EXPECT_EQ(said, "\nMIGRALO v1.00\n    0\r  100\r  200\r  250\nConversion completed!\n");
    EXPECT_EQ(files.read("STATIONS.NFO"), "INFO    " + longest + "\0Boat\0"s);
    const auto table = files.read("STATIONS.DBF");
    ASSERT_EQ(table.size(), 257 + 250 * 83);
    // The header's numbers have the low byte first: FA is the 250 records, 1 1 the header length
    // 257, and 53 the record length 83.
    EXPECT_EQ(table.substr(0, 12), "\3\x18\x09\7\xFA\0\0\0\1\1\x53\0"s);
    EXPECT_EQ(table.substr(257, 83), " DL1ABC\0\0\0\0\0\0"s + "0000008NNNNNNNNNNNNNNNJO62QM" +
                                         std::string(28, '\0') + "9502" + std::string(6, '\0') + "0000");
    // A record points to its text by offset. The first starts at 8, behind "INFO    "; it takes
    // 255 characters and a zero, so the next is at 8 + 256 = 264. A station without text gets 0.
    EXPECT_EQ(table.substr(257 + 83, 20), " PA/DL1ABC/MM0000264");
    EXPECT_EQ(table.substr(257 + 2 * 83 + 13, 7), "0000000");
}

TEST_F(migrating, a_list_converted_in_this_century_keeps_four_digits_of_date)
{
    // Year 105 is 2005, which must come out as "05" and not as three digits.
    files.write("STATIONS.QX", stations0_list({{"DL1ABC", "JO62QM", ""}}, 12, 105));
    run(migralo);
    EXPECT_EQ(files.read("STATIONS.DBF").substr(257 + 69), "0512\0\0\0\0\0\0"s + "0000");
}

TEST_F(migrating, the_argument_is_a_drive_or_a_directory)
{
    files.write("old data.1/stations.qx", stations0_list({}));
    for (const auto& word : {"old data.1"s, "old data.1/"s, files.path("old data.1"), "c:\\OLD DATA.1\\"s}) {
        EXPECT_EQ(run(migralo, {word}), 0) << word;
        EXPECT_THAT(files.names("old data.1"), ElementsAre("STATIONS.DBF", "STATIONS.NFO", "stations.qx"));
        files.remove("old data.1/STATIONS.DBF");
    }
    EXPECT_EQ(run(migralo, {"a:\\"}), 1);
    EXPECT_THAT(said, EndsWith("\nFile A:STATIONS.QX not found!\n"));
}

TEST_F(migrating, a_list_of_the_oldest_layout_leaves_the_database_alone)
{
    files.write("STATIONS.QX", support::sys_list({{"DL1ABC", "JO62QM", std::string(200, 'x')}}));
    files.write("STATIONS.DBF", "old");

    EXPECT_EQ(run(migralo), 1);
    EXPECT_THAT(said, EndsWith("\nHeader of file STATIONS.QX is destroyed!\n"));
    EXPECT_EQ(files.read("STATIONS.DBF"), "old");
}

TEST_F(migrating, a_database_that_is_open_in_another_program_is_not_replaced)
{
    files.write("STATIONS.QX", stations0_list({}));
    files.write("STATIONS.DBF", "old");
    // Held until the test ends, so migralo meets a table that is in use.
    const auto browser = platform::file_claim::take("STATIONS.DBF");

    EXPECT_EQ(run(migralo), 1);
    EXPECT_THAT(said, EndsWith("\nCould not open file STATIONS.DBF!\n"));
    EXPECT_EQ(files.read("STATIONS.DBF"), "old");
}

TEST_F(migrating, whichever_write_fails_it_says_so_and_table_and_texts_still_belong_together)
{
    files.write("STATIONS.QX", stations0_list({{"DL1ABC", "JO62QM", "Uwe"}}));
    files.write("STATIONS.DBF", "old");
    files.write("STATIONS.NFO", "old");
    int code = 0;
    const auto check = [&] {
        EXPECT_EQ(code, 1);
        EXPECT_THAT(said, HasSubstr("\nCould not open file "));
        // The swap is finished first, and the files are compared after it: either both still hold
        // "old" or both were replaced.
        ASSERT_FALSE(core::finish_swap(""));
        EXPECT_EQ(files.read("STATIONS.DBF") == "old", files.read("STATIONS.NFO") == "old");
    };
    sweep_disk(*this, support::outage::lasting, {.perform = [&] { code = run(migralo); }, .check = check});
}

} // namespace
