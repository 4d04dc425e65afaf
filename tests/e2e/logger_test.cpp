/*
 * Runs the real logger, tarvolin, in a terminal session and checks both its screen and the files
 * it leaves in the station directory. A contest comes either from resolva, as a user would create
 * it, or straight from install_contest. The tests then log, correct and delete QSOs, set the
 * clock, or provoke a refusal by a file size limit, a second logger or a contest that is not
 * there. Most sessions end through quit, which also checks the exit status and the terminal. Saved
 * bands are compared byte for byte with logs built by sample_log.
 */
#include "core/text.h"
#include "support/logger_session.h"
#include "support/programs.h"
#include "support/sample_log.h"

#include <gmock/gmock.h>

#include <csignal>

namespace support {
namespace {

using platform::key;
using testing::HasSubstr;
using testing::StartsWith;

class tarvolin : public testing::Test {
protected:
    tarvolin()
    {
        install_station(files);
        // The settings go in front of those the station already has, which are kept.
        files.write("CONFIG.QX",
                    "SOUND=0\r\nDEFAULTCALL=DL0TST\r\nDEFAULTLOC=JO31AB\r\n" + files.read("CONFIG.QX"));
    }

    // The files lead from one to the next: LASTCONT.QX names the contest, TEST.DES names the band
    // file, and that holds a log without QSOs.
    void install_contest()
    {
        files.write("LASTCONT.QX", "\\TEST.DES");
        files.write("TEST.DES", "144 MHz = TEST01.CNT\r\n");
        files.write("TEST01.CNT", file_of(sample_log({})));
    }

    // Expects a logger that is up and takes keys. It has to end with status 0 and give the
    // terminal back as it found it.
    static void quit(terminal_session& logger)
    {
        logger.press(key::alt_x);
        logger.type("y");
        EXPECT_EQ(logger.wait_for_exit(), 0);
        EXPECT_TRUE(logger.is_restored());
    }

    station_directory files;
};

class tarvolin_at_size : public tarvolin, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    const terminal_setup terminal{.columns = GetParam().first, .rows = GetParam().second};
    // The last row holds the function keys, so the newest QSO stands just above it: row 22 of 24,
    // counted from 0.
    const int newest_row = terminal.rows - 2;

    /// TEST.DES, with 144 MHz in TEST01.CNT and 432 MHz in TEST03.CNT.
    void create_contest()
    {
        terminal_session resolva({"./resolva"}, terminal);
        ASSERT_TRUE(resolva.wait_for("Create new contest"));
        resolva.press(key::down);
        resolva.type("\r\r\r\r\rTest contest\r\\TEST\r\r");
        ASSERT_TRUE(resolva.wait_for("Create new band"));
        resolva.type("\r1\r\r\r\r\r\r");
        ASSERT_TRUE(resolva.wait_for("144 MHz :"));
        resolva.press(key::down);
        resolva.type("\r\r3\r\r\r\r\r\r");
        ASSERT_TRUE(resolva.wait_for("432 MHz :"));
    }
};

INSTANTIATE_TEST_SUITE_P(terminal, tarvolin_at_size,
                         testing::Values(std::pair(80, 24), std::pair(80, 25), std::pair(132, 50)));

TEST_P(tarvolin_at_size, a_contest_is_created_logged_corrected_and_taken_up_again)
{
    ASSERT_NO_FATAL_FAILURE(create_contest());

    terminal_session logger({"./tarvolin"}, terminal);
    ASSERT_TRUE(pass_welcome(logger));
    logger.type("dl1abc 59001 jo62qm 1400\r\r");
    // The parts come one by one and out of order, with the end of the call before its beginning.
    // The locator is completed to JN78DD, and the call is corrected to OE3XY further down.
    logger.type("xz\r59001\r78dd\roe3\r1401\r\r");
    // The # ends up as /P in the log. The warning does not keep the QSO out, as the band file
    // shows at the end.
    logger.type("dl1abc# 59001 62qm 1402\r");
    ASSERT_TRUE(logger.wait_for_row(3, "Worked before!"));
    logger.press(key::f2);
    logger.type("g4bad 59001 91aa\r\r");

    // This goes to the 432 MHz band, so the next QSO has to land in TEST03.CNT and not among those
    // of 144 MHz.
    logger.press(key::ctrl_down);
    logger.type("dl1abc 59001 jo62qm 1403\r\r");
    ASSERT_TRUE(logger.wait_for_row(newest_row, "14:03│DL1ABC"));
    logger.press(key::ctrl_up);

    // The newest QSO, G4BAD, is deleted. One row above the new last one is the QSO of 14:01, whose
    // call is then typed anew.
    logger.press(key::f9);
    logger.press(key::del);
    logger.type("y");
    logger.press(key::up);
    logger.type("\r\roe3xy\r\r\r\r\r\x1B");
    ASSERT_TRUE(logger.wait_for_row(newest_row - 1, "14:01│OE3XY"));
    quit(logger);

    // The file must equal a log that never had the deleted QSO or the mistyped call, so neither
    // may leave a trace.
    EXPECT_EQ(files.read("TEST01.CNT"),
              file_of(sample_log(
                  {{"DL1ABC", "JO62QM", 14, 0}, {"OE3XY", "JN78DD", 14, 1}, {"DL1ABC/P", "JO62QM", 14, 2}})));
    EXPECT_EQ(files.read("TEST03.CNT"), file_of(sample_log({{"DL1ABC", "JO62QM", 14, 3}})));

    terminal_session again({"./tarvolin"}, terminal);
    ASSERT_TRUE(pass_welcome(again));
    ASSERT_TRUE(again.wait_for_row(newest_row, "14:02│DL1ABC/P     │ 59 003│ 59 001│JO62QM│ ***▒"));
    // Three QSOs are left on this band, so the next number is 4. DL and OE make two countries,
    // JO62 and JN78 two squares.
    EXPECT_THAT(again.screen.row(0),
                StartsWith(" DL0TST  JO31AB       │  contest-no.:    4    │ C: 2/SQ: 2 │"));
    EXPECT_THAT(again.screen.row(terminal.rows - 1), StartsWith(" F1 - Help"));
    quit(again);
}

TEST_F(tarvolin, a_paste_of_500_qsos_loses_none)
{
    install_contest();
    const auto stations = many_stations(500);
    std::string paste;
    for (const auto& [call, locator, hour, min] : stations)
        paste += core::format("%s 59001 %s %02d%02d\r\r", call.c_str(), locator.c_str(), hour, min);

    terminal_session logger({"./tarvolin"});
    ASSERT_TRUE(pass_welcome(logger));
    // All 500 QSOs go out in one piece, without waiting for the logger to keep up. The contest
    // number 501 then shows that it has taken the last of them.
    logger.send(paste);
    ASSERT_TRUE(logger.wait_for_row(0, "contest-no.:  501"));
    EXPECT_EQ(files.read("TEST01.CNT"), file_of(sample_log(stations)));
}

TEST_F(tarvolin, a_save_beyond_the_file_size_limit_is_refused_in_a_box_and_the_logger_goes_on)
{
    install_contest();
    const auto band = file_of(sample_log(many_stations(20)));
    files.write("TEST01.CNT", band);
    // In blocks of 512 bytes, so that the band already fills the limit and the next record is beyond it.
    const auto limit = std::to_string(band.size() / 512);

    terminal_session logger({"sh", "-c", "ulimit -f " + limit + "; exec ./tarvolin"});
    ASSERT_TRUE(pass_welcome(logger));
    logger.type("dl1abc 59001 jo62qm 1400\r\r");
    ASSERT_TRUE(logger.wait_for("TEST01.CNT cannot be written!"));
    logger.type("\r");
    ASSERT_TRUE(logger.wait_until_gone("cannot be written!"));
    // The refused save must leave the old band whole, and the logger must still be able to quit in
    // the normal way.
    EXPECT_EQ(files.read("TEST01.CNT"), band);
    quit(logger);
}

TEST_F(tarvolin, a_second_logger_is_refused_for_as_long_as_the_first_lives)
{
    install_contest();
    terminal_session first({"./tarvolin"});
    ASSERT_TRUE(pass_welcome(first));

    terminal_session second({"./tarvolin"});
    ASSERT_TRUE(second.wait_for("fatal error"));
    second.type("\r");
    EXPECT_EQ(second.wait_for_exit(), 1);
    EXPECT_THAT(second.screen.text(), HasSubstr("TEST.DES is in use by another logger!"));

    // A killed program cannot tidy up after itself, so the third start shows that the claim on the
    // contest ends with the process. The wait makes sure that it is gone by then.
    first.signal(SIGKILL);
    first.wait_for_exit();
    terminal_session third({"./tarvolin"});
    EXPECT_TRUE(pass_welcome(third));
}

TEST_F(tarvolin, a_clock_that_was_set_holds_for_the_next_start)
{
    using namespace std::chrono;
    // Gives the time of day in UTC. The date falls away, so six hours after 20:30 is shown as
    // 02:30.
    const auto shown = [](system_clock::time_point time) {
        const auto since_midnight = floor<minutes>(time - floor<days>(time));
        return core::format("%02d:%02d", static_cast<int>(since_midnight.count() / 60),
                            static_cast<int>(since_midnight.count() % 60));
    };
    const auto later = system_clock::now() + hours{6};
    // Time goes by between the reading of the clock here and the second start, so the two
    // following minutes count as right too.
    const auto is_later = testing::AnyOf(HasSubstr(shown(later)), HasSubstr(shown(later + minutes{1})),
                                         HasSubstr(shown(later + minutes{2})));
    install_contest();
    {
        terminal_session logger({"./tarvolin"});
        ASSERT_TRUE(pass_welcome(logger));
        logger.press(key::f10);
        logger.press(key::down, 9);
        logger.type("\r");
        ASSERT_TRUE(logger.wait_for("Adjust clock"));
        // Hours and minutes are separate fields, so 02:30 is typed as 02 and 30 without the colon.
        logger.type(shown(later).substr(0, 2) + "\r" + shown(later).substr(3) + "\r\r");
        ASSERT_TRUE(logger.wait_until_gone("Adjust clock"));
        quit(logger);
    }
    EXPECT_THAT(files.names(), testing::Contains("CLOCK.QX"));

    terminal_session again({"./tarvolin"});
    ASSERT_TRUE(pass_welcome(again));
    EXPECT_THAT(again.screen.row(0), is_later);
    quit(again);
}

TEST_F(tarvolin, on_a_terminal_without_colours_the_focused_button_stands_out)
{
    install_contest();
    terminal_session logger({"./tarvolin"}, {.term = "vt100"});
    ASSERT_TRUE(pass_welcome(logger));
    logger.press(key::alt_x);
    ASSERT_TRUE(logger.wait_for("Are you sure?"));
    // One cell each of the window, the focused button and the other button, given as column and
    // row. Without colours only their styles can tell them apart.
    const auto window = logger.screen.style_at(22, 7);
    const auto focused = logger.screen.style_at(31, 10);
    const auto unfocused = logger.screen.style_at(45, 10);
    EXPECT_NE(focused, window);
    EXPECT_NE(focused, unfocused);

    logger.press(key::right);
    // Once the focus has moved, the two buttons must have swapped their styles.
    ASSERT_TRUE(logger.wait_until([&] { return logger.screen.style_at(45, 10) == focused; }));
    EXPECT_EQ(logger.screen.style_at(31, 10), unfocused);
    // Puts the focus back on the first button before quit sends its keys.
    logger.press(key::left);
    quit(logger);
}

TEST_F(tarvolin, without_a_contest_it_leaves_its_advice_on_the_terminal)
{
    // The fixture writes no LASTCONT.QX by itself. The advice has to be readable after the program
    // has ended.
    terminal_session logger({"./tarvolin"});
    EXPECT_EQ(logger.wait_for_exit(), 1);
    EXPECT_THAT(logger.screen.text(), HasSubstr("LASTCONT.QX not found, please run RESOLVA.EXE!"));
}

} // namespace
} // namespace support
