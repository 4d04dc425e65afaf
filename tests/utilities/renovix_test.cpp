/*
 * Runs renovix in a directory with old station lists and logs and compares the converted files
 * byte by byte. One run takes STATIONS.QX first, then the logs, and writes a description for a log
 * that has none. The tests follow these steps through success, a second run, input it can't
 * convert and disk faults. Exit code 0 stands for a run without trouble, 1 for one that reported
 * some, and a file that could not be converted must keep its bytes.
 */
#include "core/multibnd.h"
#include "support/disk_sweep.h"
#include "utility_test.h"

#include <filesystem>
#include <functional>

namespace {

using support::first_version_of;
using support::sys_list;
using utilities::renovix;

// Holds a two-contact log in the current version. first_version_of(log) gives the tests the old
// form, and log is what the conversion must arrive at.
class renovating : public utility_test {
protected:
    const std::string log = log_of({{"DL1ABC", "JO62QM"}, {"OE/DK2XY/P", "JN78AB", 3, 59}});
};

TEST_F(renovating, the_oldest_station_list_loses_its_deleted_records_and_gets_a_date)
{
    // The record without a call is the deleted one: it is counted as "gelöscht" and does not reach
    // the new list.
    files.write("STATIONS.QX",
                sys_list({{"DL1ABC", "JO62QM", "Uwe"}, {"", "JO31AA", "gone"}, {"G4XY", "IO91", ""}}));

    EXPECT_EQ(run(renovix), 0);
    EXPECT_EQ(said, "RENOVIX v1.30, 950215\n\n  Konvertiere STATIONS.QX...\n"
                    "\r    1 konvertiert,   0 gelöscht.\r    1 konvertiert,   1 gelöscht."
                    "\r    2 konvertiert,   1 gelöscht.\n\n");
    const auto list = files.read("STATIONS.QX");
    EXPECT_THAT(list, StartsWith("STATIONS0\r\nStation-Database for Tarvolin\r\n"));
    EXPECT_THAT(list.substr(0, 128), HasSubstr("\r\n\x1A\0"s));
    // Behind the 128 bytes of header comes the count, low byte first. Then come the records, with
    // call and locator filled with zeros to 12 and 6, month 9, year 7C (124, for 2024), and the
    // text with its length before it.
    EXPECT_EQ(list.substr(128), "\2\0\0\0"
                                "DL1ABC\0\0\0\0\0\0JO62QM\x09\x7C\3Uwe"
                                "G4XY\0\0\0\0\0\0\0\0IO91\0\0\x09\x7C\0"s);
}

TEST_F(renovating, a_first_version_log_becomes_a_contest_of_one_band)
{
    // The 20 bytes at the end are too few for a record and must be gone after the conversion.
    files.write("x.cnt", first_version_of(log) + std::string(20, 'x'));

    EXPECT_EQ(run(renovix), 0);
    EXPECT_THAT(said, EndsWith("STATIONS.QX...Nicht gefunden!\n       x.cnt...OK!\n\n"));
    EXPECT_EQ(files.read("x.cnt"), log);
    EXPECT_EQ(files.read("x.DES"), "TITLE Test contest\r\nDATE 010195\r\nBand1 = x.cnt\r\n");
    // The file made is x.DES, in the case of the log's name, and is found here as X.DES.
    EXPECT_TRUE(core::load_definitions("X.DES")->owns_file("x.cnt"));
}

TEST_F(renovating, a_count_too_large_for_the_header_does_not_wrap)
{
    // 65537 is two more than 16 bits hold and would wrap to 1. The count stays at 65535 instead,
    // while the records are all written: 132 bytes and 65537 times 21, which is 12 + 6 + 2 + 1 for
    // a station without text.
    files.write("STATIONS.QX", sys_list(std::vector<support::listed_station>(65537, {"G4XY", "IO91WM", ""})));

    EXPECT_EQ(run(renovix), 0);
    const auto list = files.read("STATIONS.QX");
    EXPECT_EQ(list.substr(128, 2), "\xFF\xFF");
    EXPECT_EQ(list.size(), 132 + 65537 * 21);
}

TEST_F(renovating, a_description_of_two_lines_adds_no_band)
{
    // The replacement has eight characters like " contest", so the header keeps its length. Copied
    // whole into the title, it would put a line "B=Y.CN" into the description; the title has to
    // end at the line break. The log is already of the current version and gets a description all
    // the same.
    files.write("X.CNT", std::string(log).replace(log.find(" contest"), 8, "\r\nB=Y.CN"));

    EXPECT_EQ(run(renovix), 0);
    EXPECT_EQ(files.read("X.DES"), "TITLE Test\r\nDATE 010195\r\nBand1 = X.CNT\r\n");
}

TEST_F(renovating, a_second_run_changes_nothing)
{
    files.write("STATIONS.QX", sys_list({{"DL1ABC", "JO62QM", ""}}));
    files.write("X.CNT", first_version_of(log));
    run(renovix);
    // Taken between the runs: the second must not write at all, not even the same bytes again.
    const int writes = disk.writes();

    EXPECT_EQ(run(renovix), 0);
    EXPECT_THAT(said, EndsWith("STATIONS.QX...Schon konvertiert!\n       X.CNT...Schon konvertiert!\n\n"));
    EXPECT_EQ(disk.writes(), writes);
}

TEST_F(renovating, what_it_cannot_convert_is_reported_and_left_alone)
{
    // The damaged lists are one byte short, have three bytes too many, or hold a text of 256
    // characters, one more than the new length byte can say. SHORT.CNT has 114 bytes, one less
    // than a header.
    const auto list = sys_list({{"DL1ABC", "JO62QM", "Uwe"}});
    const struct {
        std::string name, contents, message;
    } cases[] = {
        {"STATIONS.QX", "SYSTEM", "Unbekanntes Format!"},
        {"STATIONS.QX", list.substr(0, list.size() - 1), "Datei ist beschädigt!"},
        {"STATIONS.QX", list + "DK2", "Datei ist beschädigt!"},
        {"STATIONS.QX", sys_list({{"DL1ABC", "JO62QM", std::string(256, 'x')}}), "Datei ist beschädigt!"},
        {"HELP.CNT", std::string(400, 'x'), "Unbekanntes Format!"},
        {"NEWER.CNT", "CNT3" + log.substr(4), "Unbekanntes Format!"},
        {"SHORT.CNT", first_version_of(log).substr(0, 114), "Unbekanntes Format!"},
        {"LONG.CNT", first_version_of(support::overfull_file_of(support::log_in(log))),
         "Mehr als 65535 QSOs, bleibt unverändert!"},
    };
    for (const auto& [name, contents, message] : cases) {
        files.write(name, contents);
        EXPECT_EQ(run(renovix), 1);
        EXPECT_THAT(said, HasSubstr(name + "..." + message));
        EXPECT_EQ(files.read(name), contents);
        // The file stands alone afterwards, so no description was made for a log that was refused.
        EXPECT_THAT(files.names(), ElementsAre(name));
        files.remove(name);
    }
}

TEST_F(renovating, a_station_list_that_is_there_but_cannot_be_read_is_no_missing_one)
{
    // A directory by that name, and a list stretched to 129 MB. A missing list gives "Nicht
    // gefunden!" and code 0, so these must be told apart from it.
    const std::function<void()> cases[] = {
        [&] { std::filesystem::create_directory(files.path("STATIONS.QX")); },
        [&] {
            files.write("STATIONS.QX", sys_list({{"DL1ABC", "JO62QM", "Uwe"}}));
            std::filesystem::resize_file(files.path("STATIONS.QX"), std::uintmax_t{129} << 20);
        },
    };
    for (const auto& prepare : cases) {
        prepare();
        EXPECT_EQ(run(renovix), 1);
        EXPECT_THAT(said, HasSubstr("STATIONS.QX...Nicht lesbar!\n"));
        EXPECT_THAT(files.names(), ElementsAre("STATIONS.QX"));
        std::filesystem::remove_all(files.path("STATIONS.QX"));
    }
}

TEST_F(renovating, a_description_that_is_there_but_cannot_be_read_is_left_as_it_is)
{
    // kept is a description the operator already had, and made is the one renovix writes when
    // there is none.
    const auto kept = "TITLE Kept\r\nDATE 070924\r\nBand1 = X.CNT\r\n"s;
    const auto made = "TITLE Test contest\r\nDATE 010195\r\nBand1 = X.CNT\r\n"s;
    const struct {
        std::function<void()> prepare;
        int code;
        std::string message;
    } cases[] = {
        {[] {}, 0, "X.CNT...OK!\n\n"},
        {[&] {
             files.write("X.DES", kept);
             disk.forbid_reading("X.DES");
         },
         1, "X.CNT...OK!\nDatei X.DES kann nicht gelesen werden!\n\n"},
        {[&] { std::filesystem::create_directory(files.path("X.DES")); }, 1,
         "X.CNT...OK!\nDatei X.DES kann nicht gelesen werden!\n\n"},
        {[&] { std::filesystem::create_symlink("GONE.DES", files.path("X.DES")); }, 1,
         "X.CNT...OK!\nDatei X.DES kann nicht gelesen werden!\n\n"},
    };
    for (const auto& [prepare, code, message] : cases) {
        files.write("X.CNT", first_version_of(log));
        prepare();
        // Noted before the run and without following a link. not_found means that the description
        // has to be made; anything else has to be the same kind of thing afterwards, and a regular
        // file must also keep its text.
        const auto before = std::filesystem::symlink_status(files.path("X.DES")).type();
        EXPECT_EQ(run(renovix), code);
        EXPECT_THAT(said, EndsWith(message));
        // The log is converted in all four cases, since trouble with the description comes after
        // it and does not undo it.
        EXPECT_EQ(files.read("X.CNT"), log);
        if (before == std::filesystem::file_type::not_found) {
            EXPECT_EQ(files.read("X.DES"), made);
        } else {
            EXPECT_EQ(std::filesystem::symlink_status(files.path("X.DES")).type(), before);
            if (before == std::filesystem::file_type::regular) {
                EXPECT_EQ(files.read("X.DES"), kept);
            }
        }
        EXPECT_THAT(files.names(), testing::UnorderedElementsAre("X.CNT", "X.DES"));
        // Reading is allowed again and X.DES removed, whatever it was, so that the next case
        // begins with an empty directory.
        disk.mend();
        std::filesystem::remove_all(files.path("X.DES"));
        files.remove("X.CNT");
    }
}

TEST_F(renovating, a_failed_write_is_reported_and_the_other_files_are_still_converted)
{
    const auto list = sys_list({{"DL1ABC", "JO62QM", "Uwe"}});
    files.write("STATIONS.QX", list);
    files.write("X.CNT", first_version_of(log));
    int code = 0;
    // Tells whether the last run named this file as not writable. Value() gives a bool, so the
    // results can be added up and compared below.
    const auto blames = [&](const std::string& name) {
        return testing::Value(said, HasSubstr("Datei " + name + " kann nicht geschrieben werden!\n"));
    };
    const auto check = [&] {
        EXPECT_EQ(code, 1);
        // The outage passes, so exactly one file is blamed and the work on the others goes on.
        EXPECT_EQ(blames("STATIONS.QX") + blames("X.CNT") + blames("X.DES"), 1);
        EXPECT_EQ(files.read("STATIONS.QX") == list, blames("STATIONS.QX"));
        EXPECT_EQ(files.read("X.CNT"), blames("X.CNT") ? first_version_of(log) : log);
        // The description follows the log. If X.CNT fails, none is made, and if X.DES itself
        // fails, none is left; so it exists just when the failure hit the station list.
        EXPECT_EQ(files.exists("X.DES"), blames("STATIONS.QX"));
    };
    sweep_disk(*this, support::outage::passing, {.perform = [&] { code = run(renovix); }, .check = check});
}

} // namespace
