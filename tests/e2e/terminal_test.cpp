/*
 * Runs the PROBE program in a terminal session and checks what it reads from the terminal, what it
 * draws and how it leaves the terminal behind. The probe reports a key as a numbered line and
 * takes some capital letters as commands, such as Q to end. Most fixtures and tests first wait for
 * the mark in the last cell, since by then the probe has taken the screen. One group of tests is
 * repeated on four terminal types; the rest look at pastes, signals, job control, redirection and
 * unfit terminals.
 */
#include "support/programs.h"
#include "support/terminal_session.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <thread>

namespace support {
namespace {

using platform::key;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

// Stands in the bottom row of the probe's screen, row 24 of 25, so seeing it means that the
// picture has been drawn down to its end.
constexpr std::string_view last_cell = "#";

/// Every tone then rings the bell, which a test can count.
const terminal_setup without_audio{.environment = {{"SDL_AUDIODRIVER", "none"}}};

// The probe's report of a key: the first key, if it is an a, gives "key 1 is 0061". As the count
// is part of the text, a lost or doubled key makes the next comparison fail.
std::string key_line(int count, key pressed)
{
    std::array<char, 32> line{};
    std::snprintf(line.data(), line.size(), "key %d is %04X", count, static_cast<unsigned>(pressed));
    return line.data();
}

/// What the terminal's own description says that the key sends; empty if it has no such key.
std::string described(const std::string& term, const std::string& capability)
{
    return run_command({"tput", "-T", term, capability}).output;
}

// Runs its tests once for each terminal type below. The C locale gives the probe no hint that the
// terminal understands UTF-8.
class on_each_terminal : public testing::TestWithParam<std::string> {
protected:
    // A fatal failure here keeps the test's body from running, so the tests may count on a drawn
    // screen.
    void SetUp() override { ASSERT_TRUE(probe.wait_for(last_cell)); }

    station_directory files;
    terminal_session probe{{PROBE}, {.term = GetParam(), .environment = {{"LC_ALL", "C"}}}};
};

INSTANTIATE_TEST_SUITE_P(terminal, on_each_terminal,
                         testing::Values("xterm-256color", "tmux-256color", "screen", "linux"));

TEST_P(on_each_terminal, every_key_arrives_as_its_dos_code)
{
    // What to send for a key: the bytes that the terminal's description gives for the capability,
    // or else the fixed ones. An entry without fixed bytes relies on the description knowing the
    // key.
    struct sent {
        key pressed;
        std::string capability;
        std::string otherwise;
    };
    const std::vector<sent> keys{
        {key::f1, "kf1"},
        {key::f2, "kf2"},
        {key::f3, "kf3"},
        {key::f4, "kf4"},
        {key::f5, "kf5"},
        {key::f6, "kf6"},
        {key::f7, "kf7"},
        {key::f8, "kf8"},
        {key::f9, "kf9"},
        {key::f10, "kf10"},
        {key::up, "kcuu1"},
        {key::down, "kcud1"},
        {key::left, "kcub1"},
        {key::right, "kcuf1"},
        {key::home, "khome"},
        {key::end, "kend"},
        {key::page_up, "kpp"},
        {key::page_down, "knp"},
        {key::ins, "kich1"},
        {key::del, "kdch1"},
        {key::backspace, "kbs"},
        {key::shift_tab, "kcbt"},
        {key::alt_f1, "kf49", "\x1B[1;3P"},
        {key::alt_f2, "kf50", "\x1B[1;3Q"},
        {key::ctrl_up, "kUP5", "\x1B[1;5A"},
        {key::ctrl_down, "kDN5", "\x1B[1;5B"},
        {key::alt_x, "", "\x1Bx"},
        {key::esc, "", "\x1B"},
        {key::enter, "", "\r"},
        {key::tab, "", "\t"},
        {key{0x94}, "", "ö"},
        // Ctrl-C, Ctrl-S, Ctrl-Z and Ctrl-\ would end, freeze or stop a program in a cooked terminal.
        {key{3}, "", "\x03"},
        {key{19}, "", "\x13"},
        {key{26}, "", "\x1A"},
        {key{28}, "", "\x1C"},
    };
    int count = 0;
    for (const auto& [pressed, capability, otherwise] : keys) {
        // Where tput knows no kUP5, for example, the result is empty and \x1B[1;5A is sent.
        const auto bytes = capability.empty() ? "" : described(GetParam(), capability);
        probe.send(bytes.empty() ? otherwise : bytes);
        // The report is awaited before the next key is sent. Otherwise the lone Esc could run
        // together with the Enter that follows it in the table and be read as one key.
        ASSERT_TRUE(probe.wait_for(key_line(++count, pressed))) << capability << otherwise;
    }
}

TEST_P(on_each_terminal, the_screen_is_shown_in_any_locale_and_given_back_at_the_end)
{
    // The umlaut and the line must come through although the session runs with LC_ALL=C.
    EXPECT_THAT(probe.screen.row(24), StartsWith("Köln │ 80x25"));
    EXPECT_FALSE(probe.is_restored());
    probe.type("Q");
    EXPECT_EQ(probe.wait_for_exit(), 0);
    EXPECT_TRUE(probe.is_restored());
    // Whether the Linux console has a second screen depends on its age.
    EXPECT_THAT(probe.screen.text(),
                MatchesRegex(GetParam() == "linux" ? "(Banner\n)?Farewell\n*" : "Banner\nFarewell\n*"));
}

// A program that catches a signal to tidy up must still die of that signal, so that its parent
// sees the true cause; an ordinary exit would not equal killed_by(number). As a session ends with
// its signal, each one gets a new probe.
TEST_P(on_each_terminal, it_is_given_back_however_the_program_ends)
{
    for (const int number : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,
                             SIGXCPU, SIGSYS, SIGPWR, SIGSTKFLT, SIGIO, SIGRTMIN, SIGRTMAX}) {
        terminal_session ended({PROBE}, {.term = GetParam()});
        ASSERT_TRUE(ended.wait_for(last_cell));
        ended.signal(number);
        EXPECT_EQ(ended.wait_for_exit(), killed_by(number));
        EXPECT_TRUE(ended.is_restored()) << number;
    }
    for (const auto* exit_abort_or_crash : {"X", "A", "C"}) {
        terminal_session ended({PROBE}, {.term = GetParam()});
        ASSERT_TRUE(ended.wait_for(last_cell));
        ended.type(exit_abort_or_crash);
        // Here it is enough that the end is not reported as success.
        EXPECT_GT(ended.wait_for_exit(), 0);
        EXPECT_TRUE(ended.is_restored()) << exit_abort_or_crash;
    }
}

TEST_P(on_each_terminal, a_hang_up_ends_the_program_even_if_the_signal_is_ignored)
{
    probe.hang_up();
    EXPECT_EQ(probe.wait_for_exit(), killed_by(SIGHUP));

    // An ignored signal stays ignored across exec, so the probe starts with SIGHUP switched off.
    // It has to notice the lost terminal in another way, and still end as if SIGHUP had killed it.
    terminal_session deaf({"sh", "-c", "trap '' HUP; exec \"$0\"", PROBE}, {.term = GetParam()});
    ASSERT_TRUE(deaf.wait_for(last_cell));
    deaf.hang_up();
    EXPECT_EQ(deaf.wait_for_exit(), killed_by(SIGHUP));
}

// One probe on the default terminal, with audio off so that tones can be counted as bells.
class terminal : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(probe.wait_for(last_cell)); }

    station_directory files;
    terminal_session probe{{PROBE}, without_audio};
};

TEST_F(terminal, a_big_paste_loses_nothing_and_each_line_end_is_one_enter)
{
    // A line of the paste makes nine keys: d, l, 1, ö, the left arrow, one Enter for \r\n, o, k
    // and one Enter for \n. Ten thousand lines make 90000, so the full stop is key 90001.
    std::string paste;
    for (int line = 0; line < 10000; ++line)
        paste += "dl1ö\x1B[D\r\nok\n";
    probe.send(paste + ".");
    EXPECT_TRUE(probe.wait_for(key_line(90001, key{'.'})));
}

TEST_F(terminal, esc_and_a_letter_typed_during_an_alarm_are_not_alt)
{
    // B is key 1 and sounds the alarm; the first bell shows that it has begun. Esc is then key 2
    // and x key 3, whereas Alt-X would have made the two into one key.
    probe.type("B");
    ASSERT_TRUE(probe.wait_until([&] { return probe.screen.bells() == 1; }));
    probe.send("\x1B");
    // The pause between two keys of a typist is what is being tested.
    const auto later = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
    ASSERT_TRUE(probe.wait_until([&] { return std::chrono::steady_clock::now() > later; }));
    probe.send("x");
    EXPECT_TRUE(probe.wait_for(key_line(3, key{'x'})));
}

TEST_F(terminal, the_picture_comes_back_after_a_resize)
{
    // The terminal is now smaller than the picture. The report still fits, being 13 characters
    // long in a row of 40.
    probe.resize(40, 10);
    probe.type("a");
    ASSERT_TRUE(probe.wait_for_row(0, key_line(1, key{'a'})));
    probe.resize(100, 30);
    // The picture keeps its 25 rows in the larger terminal, so its last cell is back in row 24 and
    // not in row 29.
    EXPECT_TRUE(probe.wait_for_row(24, last_cell));
    EXPECT_EQ(probe.screen.row(0), key_line(1, key{'a'}));
}

TEST_F(terminal, messages_for_standard_error_wait_until_the_screen_is_given_back)
{
    probe.type("E.");
    // The full stop is key 2. Its report shows that E has been dealt with, so the absence of the
    // complaint is not just a matter of being early.
    ASSERT_TRUE(probe.wait_for("key 2"));
    EXPECT_THAT(probe.screen.text(), Not(HasSubstr("complains")));
    probe.type("Q");
    EXPECT_TRUE(probe.wait_for("Banner\nA library complains.\nFarewell\n"));
}

TEST_F(terminal, term_waits_for_a_file_write)
{
    // No signal is sent from here: W makes the probe meet SIGTERM during its own write. The file
    // must be complete and stand alone in the directory, with no temporary file beside it.
    probe.type("W");
    EXPECT_EQ(probe.wait_for_exit(), killed_by(SIGTERM));
    EXPECT_TRUE(probe.is_restored());
    EXPECT_THAT(files.names(), testing::ElementsAre("SAVED.TXT"));
    EXPECT_EQ(files.read("SAVED.TXT"), "whole");
}

TEST_F(terminal, term_ends_a_program_whose_terminal_takes_no_more_output)
{
    probe.type("F");
    // This is the last time the output is read before SIGTERM; what follows has to fill up the
    // line.
    probe.receive();
    // Reading would unblock the line, so the kernel is asked what the program does.
    const auto reaches_state = [&](char state) {
        const auto end = std::chrono::steady_clock::now() + patience;
        for (std::string line; std::chrono::steady_clock::now() < end; std::this_thread::yield()) {
            std::getline(std::ifstream("/proc/" + std::to_string(probe.process_id()) + "/stat"), line);
            // The state is the letter after the program's name, which is in parentheses and may
            // itself contain one. Hence the search for the last ')' and the two steps past it and
            // the space.
            if (line.at(line.rfind(')') + 2) == state)
                return true;
        }
        return false;
    };
    // S is a sleeping process, here one held up in its output. Z is one that has ended but has not
    // been waited for, so it can be seen until wait_for_exit() collects it.
    ASSERT_TRUE(reaches_state('S'));
    probe.signal(SIGTERM);
    ASSERT_TRUE(reaches_state('Z'));
    EXPECT_EQ(probe.wait_for_exit(), killed_by(SIGTERM));
}

TEST(terminal_start, a_morse_halt_gives_the_terminal_back_names_its_cause_and_can_be_ended)
{
    for (const int number : {SIGINT, SIGTERM}) {
        terminal_session probe({PROBE}, without_audio);
        probe.type("M");
        ASSERT_TRUE(probe.wait_for("Halted: out of memory."));
        // The alarm goes on after the halt, so more than one bell is awaited.
        ASSERT_TRUE(probe.wait_until([&] { return probe.screen.bells() >= 2; }));
        EXPECT_TRUE(probe.is_restored());
        // The byte 3 becomes SIGINT only if the terminal handles Ctrl-C itself again, so this also
        // tests that its settings are back.
        number == SIGINT ? probe.send("\x03") : probe.signal(number);
        EXPECT_EQ(probe.wait_for_exit(), killed_by(number));
    }
}

TEST(terminal_start, a_stopped_program_leaves_the_terminal_to_the_shell_and_repaints_when_resumed)
{
    const station_directory files;
    // The -m turns on job control, so the inner shell is a job of its own that can be stopped and
    // resumed with fg. It writes its process number to id and then becomes the probe by exec,
    // which keeps the number.
    terminal_session shell(
        {"sh", "-mc", R"(sh -c 'echo $$ >id; exec "$0"' "$0"; echo Shell; read line; fg)", PROBE});
    ASSERT_TRUE(shell.wait_for(last_cell));
    kill(std::stoi(files.read("id")), SIGTSTP);
    ASSERT_TRUE(shell.wait_for("Shell"));
    EXPECT_TRUE(shell.is_restored());

    // Ends the outer shell's read, after which fg resumes the probe. Its picture must return
    // without a key being pressed.
    shell.type("\r");
    ASSERT_TRUE(shell.wait_for_row(24, last_cell));
    shell.type("Q");
    EXPECT_EQ(shell.wait_for_exit(), 0);
    EXPECT_TRUE(shell.is_restored());
}

TEST(terminal_start, with_its_output_in_a_file_it_shows_on_its_terminal_and_leaves_its_lines_in_the_file)
{
    // In the second case none of the three standard streams is the terminal, so the probe has to
    // find it by itself for both keys and picture.
    for (const auto* redirection : {">out.txt", ">out.txt 2>&1 </dev/null"}) {
        const station_directory files;
        terminal_session probe({"sh", "-c", std::string("exec \"$0\" ") + redirection, PROBE});
        ASSERT_TRUE(probe.wait_for_row(24, last_cell)) << redirection;
        probe.type("a");
        ASSERT_TRUE(probe.wait_for(key_line(1, key{'a'})));
        probe.type("Q");
        EXPECT_EQ(probe.wait_for_exit(), 0);
        EXPECT_TRUE(probe.is_restored());
        EXPECT_EQ(files.read("out.txt"), "Banner\nFarewell\n") << redirection;
        EXPECT_THAT(probe.screen.text(), Not(HasSubstr("Banner")));
    }
}

TEST(terminal_start, without_a_second_screen_the_last_picture_is_cleared_before_the_farewell)
{
    terminal_session probe({PROBE}, {.term = "screen", .alternate_screen = false});
    ASSERT_TRUE(probe.wait_for(last_cell));
    probe.type("Q");
    EXPECT_EQ(probe.wait_for_exit(), 0);
    EXPECT_TRUE(probe.is_restored());
    // The pattern must match the whole text, so neither the banner nor any of the picture may be
    // left above the farewell.
    EXPECT_THAT(probe.screen.text(), MatchesRegex("Farewell\n*"));
}

TEST(terminal_start, keys_typed_before_the_screen_is_taken_are_kept)
{
    // The shell's read takes the first Enter. The rest waits in the terminal while the probe
    // starts, and must survive its change of settings: a, b, Enter and c make four keys.
    terminal_session probe({"sh", "-c", "read line; exec \"$0\"", PROBE});
    probe.type("\rab\rc");
    EXPECT_TRUE(probe.wait_for(key_line(4, key{'c'})));
}

TEST(terminal_start, the_screen_has_80_columns_and_the_rows_of_any_terminal)
{
    // An unknown terminal type is no reason to refuse, and columns beyond 80 stay unused.
    terminal_session large({PROBE}, {.columns = 132, .rows = 50, .term = "one-that-is-too-new"});
    EXPECT_TRUE(large.wait_for_row(49, "80x50"));
    terminal_session small({PROBE}, {.rows = 24, .term = "vt100"});
    EXPECT_TRUE(small.wait_for_row(23, "80x24"));
    // Terminal descriptions write pauses as $<...>, which must be dealt with and not sent to the
    // screen as text.
    EXPECT_THAT(small.screen.text(), Not(HasSubstr("$<")));
}

TEST(terminal_start, an_unfit_terminal_or_none_gives_one_line_and_exit_1)
{
    // These sizes lie one below the limits: 80 columns are needed, and 24 rows are still accepted
    // by the test above. Row 1 must be empty, so the complaint is a single line.
    const std::vector<std::pair<terminal_setup, std::string>> cases{
        {{.columns = 79}, "this one is 79x25"},
        {{.rows = 23}, "this one is 80x23"},
        {{.term = "dumb"}, "TERM"},
        {{.environment = {{"TARVOLIN_DISPLAY", "paper"}}}, "TARVOLIN_DISPLAY"},
    };
    for (const auto& [setup, complaint] : cases) {
        terminal_session probe({PROBE}, setup);
        EXPECT_EQ(probe.wait_for_exit(), 1);
        EXPECT_THAT(probe.screen.row(0), HasSubstr(complaint));
        EXPECT_EQ(probe.screen.row(1), "");
    }

    // Run without a terminal, the complaint goes to standard error and standard output stays
    // empty.
    const auto result = run_command({PROBE});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.errors, "This program needs a window system or a terminal.\n");
}

} // namespace
} // namespace support
