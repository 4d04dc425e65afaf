/*
 * Drives the real resolva in a terminal session, from its main menu through to the files it writes
 * for a sample contest. Each test moves through the menus with pick and enter, which wait for a
 * text on the screen before the next keys go out. The results are then read from the station
 * directory and held against the number of QSOs in the sample log. The last test starts the
 * program again under a file size limit, to see a print job refused.
 */
#include "support/programs.h"
#include "support/sample_log.h"
#include "support/terminal_session.h"

#include <gmock/gmock.h>

namespace support {
namespace {

using platform::key;
using testing::HasSubstr;

constexpr int sample_qsos = 290;

// The search goes on one character after the last hit, so overlapping hits count too: "aa" is
// found twice in "aaa".
int occurrences(std::string_view text, std::string_view part)
{
    int count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class after_the_contest : public testing::Test {
protected:
    void SetUp() override
    {
        install_station(files);
        resolva.emplace(command_line{"./resolva", "LOGS/SAMPLE/SAMPLE"}, terminal_setup{.rows = 24});
        ASSERT_TRUE(resolva->wait_for("Sample contest"));
    }

    /// Runs the entry so many rows further down, which must bring up the text.
    void pick(int rows_down, std::string_view next)
    {
        resolva->press(key::down, rows_down);
        enter("", next);
    }

    void enter(const std::string& text, std::string_view next)
    {
        resolva->type(text + '\r');
        // Once one step has gone wrong, the others would only use up their patience.
        ASSERT_TRUE(HasFailure() || resolva->wait_for(next)) << next;
    }

    // The program is still running while its file is read, so the ending tells when the output is
    // complete. After an earlier failure the file is read at once, without the wait.
    std::string file_once_written(const std::string& name, const std::string& ending)
    {
        EXPECT_TRUE(HasFailure() || resolva->wait_until([&] { return files.read(name).ends_with(ending); }))
            << name;
        return files.read(name);
    }

    // Declared before the session, so it is destroyed after it and the directory outlives the
    // program that works in it.
    station_directory files;
    std::optional<terminal_session> resolva;
};

TEST_F(after_the_contest, the_entry_is_printed_with_its_summary_sheet)
{
    resolva->press(key::down, 5);
    // enter adds a return of its own, so two are sent: one for the menu entry and one for the
    // choice that follows it.
    enter("\r", "Print both");
    pick(2, "ASCII only");
    pick(0, "filename");
    enter("entry", "Data for summary sheet");
    resolva->type("May contest");
    resolva->press(key::shift_tab, 2);
    resolva->type("\r");

    const auto entry = file_once_written("LOGS/SAMPLE/ENTRY.ASC", "\f");
    EXPECT_THAT(entry, HasSubstr("Competition:            May contest"));
    EXPECT_THAT(entry, HasSubstr("Page: 06/06"));
    // The contest runs over two days, so the QSO lines of both dates are added up to reach 290.
    EXPECT_EQ(occurrences(entry, "02.05.26 ") + occurrences(entry, "03.05.26 "), sample_qsos);
    // The number behind the first colon after "Claimed score" has to be the same as the one behind
    // the last colon of the file. stoi skips the blanks before a number and stops at the first
    // character that is not part of it.
    const auto claimed = std::stoi(entry.substr(entry.find(':', entry.find("Claimed score")) + 1));
    EXPECT_EQ(std::stoi(entry.substr(entry.rfind(':') + 1)), claimed);
}

TEST_F(after_the_contest, the_log_is_exported)
{
    pick(7, "Export contest (CSV)");
    resolva->press(key::down);
    enter("\r", "SAMPLE01.CSV");
    enter("", "Default (;)");
    resolva->type("\r");
    EXPECT_EQ(occurrences(file_once_written("LOGS/SAMPLE/SAMPLE01.CSV", "\r\n"), ";\r\n"), sample_qsos);
}

TEST_F(after_the_contest, a_report_has_all_eleven_sections)
{
    resolva->press(key::down, 4);
    enter("\r", "Create report...");
    pick(6, "Possible statistics");
    enter(" \t \r", "QSOs over 700 km");
    // The line above has marked two sections, and these nine rounds each move on and mark one
    // more, which makes eleven.
    for (int section = 3; section <= 11; ++section)
        resolva->type("\t ");
    pick(1, "filename:");
    resolva->type("result\r");

    EXPECT_THAT(file_once_written("RESULT.RPT", "compiled by Tarvolin v1.50a\r\n\r\n"),
                testing::ContainsRegex("overview:.*QSOs over 700km:.*every hour:.*logged WAE-countries:.*"
                                       "list of logged.*map of logged.*squares by QSOs:.*squares by points:.*"
                                       "hours by QSOs:.*hours by points:.*Points by covered distance"));
}

TEST_F(after_the_contest, every_station_that_scores_gets_a_label)
{
    pick(6, "PSE QSL");
    resolva->press(key::down, 2);
    enter("\r", "MHZ-Band:");
    enter("", "Select QSOs");
    resolva->press(key::shift_tab);
    resolva->type("\r");

    // The header of the band file says how many QSOs are invalid. They get no label, so with 3 of
    // them 287 labels would be expected.
    const auto invalid = log_in(files.read("LOGS/SAMPLE/SAMPLE01.CNT")).h.invalid;
    EXPECT_EQ(occurrences(file_once_written("LPT1.PRN", "\xFF"), "pse QSL!"), sample_qsos - invalid);
}

TEST_F(after_the_contest, labels_beyond_the_file_size_limit_are_refused_and_leave_the_printer_file_as_it_was)
{
    // The limit is two blocks of 512 bytes, and so a little way into the job.
    const std::string earlier(700, 'e');
    files.write("LPT1.PRN", earlier);
    // The session from SetUp runs without a limit. The new one gets it from the shell, and exec
    // passes it on to resolva.
    resolva.reset();
    resolva.emplace(command_line{"sh", "-c", "ulimit -f 2; exec ./resolva LOGS/SAMPLE/SAMPLE"},
                    terminal_setup{.rows = 24});
    ASSERT_TRUE(resolva->wait_for("Sample contest"));
    pick(6, "PSE QSL");
    resolva->press(key::down, 2);
    enter("\r", "MHZ-Band:");
    enter("", "Select QSOs");
    resolva->press(key::shift_tab);
    resolva->type("\r");

    ASSERT_TRUE(resolva->wait_for("Can't print on LPT1!"));
    // 324 bytes would still fit below the limit of 1024, yet none of the job may stay behind the
    // 700 that were there.
    EXPECT_EQ(files.read("LPT1.PRN"), earlier);
    resolva->type("\r");
    ASSERT_TRUE(resolva->wait_until_gone("Can't print"));
}

} // namespace
} // namespace support
