/*
 * Lets two programs change the same file at the same moment and checks that neither change is lost
 * and that a name is not given out twice. In several tests the test itself first takes the file's
 * turn, a lock from platform::file_turn, brings both programs to the point where they need it, and
 * then lets go. Which of the two comes first is left open, so the checks accept either order or
 * first find out who was refused. The last test sets resolva beside a running logger.
 */
#include "platform/files.h"
#include "support/logger_session.h"
#include "support/programs.h"
#include "support/sample_log.h"
#include "support/terminal_session.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <future>
#include <thread>

namespace support {
namespace {

using platform::key;
using testing::HasSubstr;
using testing::Not;

constexpr auto sample_contest = "LOGS/SAMPLE/SAMPLE.DES";

/// Two of the suite's programs started at once, as an operator does in two terminals.
class two_at_once : public testing::Test {
protected:
    void SetUp() override { install_station(files); }

    // Returns once both show the contest, so both have read it before either changes it.
    void start_both_resolvas()
    {
        for (auto& resolva : resolvas) {
            resolva.emplace(command_line{"./resolva", "LOGS/SAMPLE/SAMPLE"}, terminal_setup{.rows = 24});
            ASSERT_TRUE(resolva->wait_for("Sample contest"));
        }
    }

    /// Another program holds the file's turn while both get their last key, so that both wait for it, and
    /// then lets go.
    void enter_both_at_once(const std::string& file)
    {
        // Kept in an optional so that reset() can give the turn back at a chosen moment.
        std::optional held(platform::file_turn::take(files.path(file)));
        ASSERT_TRUE(held->is_taken());
        for (auto& resolva : resolvas)
            resolva->type("\r");
        // Nothing tells from outside that a program has begun to wait, so both get half a second
        // to reach that point.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        held.reset();
    }

    /// The band dialog, filled in up to the file's name.
    void ask_for_band(terminal_session& resolva, const std::string& section)
    {
        // Stops one Enter short of creating the band; that last key is left to the caller, who can
        // then time it.
        resolva.press(key::down, 2);
        resolva.type("\r");
        ASSERT_TRUE(resolva.wait_for("Create new band"));
        resolva.type("\r" + section + "\r\r\rjo62qm\r\r");
        ASSERT_TRUE(resolva.wait_for("filename:"));
    }

    /// Whether each came to show one of the texts.
    bool both_show_one_of(std::string_view one, std::string_view other)
    {
        // Asks the programs one after the other, and stops at the first that shows neither text in
        // time.
        return std::ranges::all_of(resolvas, [&](auto& resolva) {
            return resolva->wait_until([&] {
                const auto text = resolva->screen.text();
                return text.find(one) != std::string::npos || text.find(other) != std::string::npos;
            });
        });
    }

    /// The first that shows the text, if any does.
    int showing(std::string_view text)
    {
        // Callers take 1 - result as the other program, 0 for 1 and 1 for 0. They must rule out -1
        // first, as it would lead to index 2, past the end.
        for (std::size_t one = 0; one < resolvas.size(); ++one)
            if (resolvas[one]->screen.text().find(text) != std::string::npos)
                return static_cast<int>(one);
        return -1;
    }

    // Declared before the programs, so the directory outlives them.
    station_directory files;
    std::array<std::optional<terminal_session>, 2> resolvas;
};

TEST_F(two_at_once, two_voxlists_adding_to_one_table_keep_both_contests)
{
    files.write("A.CNT", file_of(sample_log({{"DL1ABC", "JO62QM"}})));
    files.write("B.CNT", file_of(sample_log({{"G4XY", "IO91WM"}})));
    std::optional held(platform::file_turn::take(files.path("VOXLIST.DBF")));
    // Each run blocks until its program has ended, so it needs a thread of its own. The turn has
    // to be given back before get() is called, or both sides would wait for each other.
    auto first = std::async(std::launch::async, [] {
        return run_command({"./voxlist", "-a", "A.CNT", "940903", "2m"});
    });
    auto second = std::async(std::launch::async, [] {
        return run_command({"./voxlist", "-a", "B.CNT", "940904", "70cm"});
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    held.reset();

    for (auto* finished : {&first, &second})
        EXPECT_EQ(finished->get().status, 0);
    // Had both read the table before either wrote it, the second would have overwritten the first
    // one's contest.
    const auto table = files.read("VOXLIST.DBF");
    EXPECT_THAT(table, HasSubstr("DL1ABC"));
    EXPECT_THAT(table, HasSubstr("G4XY"));
}

TEST_F(two_at_once, two_resolvas_that_each_add_a_band_to_one_contest_keep_both)
{
    const auto contest = files.read(sample_contest);
    start_both_resolvas();
    ask_for_band(*resolvas[0], "5");
    ask_for_band(*resolvas[1], "7");
    enter_both_at_once(sample_contest);

    ASSERT_TRUE(resolvas[0]->wait_for(" 1.3 GHz :"));
    ASSERT_TRUE(resolvas[1]->wait_for(" 2.3 GHz :"));
    const auto both = files.read(sample_contest);
    // The old text must be kept unchanged, followed by both lines in whichever order the turns
    // were taken.
    EXPECT_TRUE(both == contest + "1.3 GHz = SAMPLE05.CNT\r\n2.3 GHz = SAMPLE07.CNT\r\n" ||
                both == contest + "2.3 GHz = SAMPLE07.CNT\r\n1.3 GHz = SAMPLE05.CNT\r\n")
        << both;
    EXPECT_TRUE(files.exists("LOGS/SAMPLE/SAMPLE05.CNT") && files.exists("LOGS/SAMPLE/SAMPLE07.CNT"));
}

TEST_F(two_at_once, of_two_resolvas_that_add_the_same_band_one_is_told_that_its_file_is_there)
{
    const auto contest = files.read(sample_contest);
    start_both_resolvas();
    for (auto& resolva : resolvas)
        ask_for_band(*resolva, "5");
    enter_both_at_once(sample_contest);

    ASSERT_TRUE(both_show_one_of(" 1.3 GHz :", "already existing!"));
    // Two outcomes are possible on screen, the new band or the refusal. The file's name in the
    // text picks out the program that was refused.
    const int refused = showing("SAMPLE05.CNT already existing!");
    ASSERT_NE(refused, -1) << resolvas[0]->screen.text() << resolvas[1]->screen.text();
    EXPECT_THAT(resolvas[1 - refused]->screen.text(), HasSubstr(" 1.3 GHz :"));
    // The line must be there once: the refused program may not have added its own.
    EXPECT_EQ(files.read(sample_contest), contest + "1.3 GHz = SAMPLE05.CNT\r\n");
    EXPECT_TRUE(files.exists("LOGS/SAMPLE/SAMPLE05.CNT"));
}

TEST_F(two_at_once, of_two_resolvas_that_create_a_contest_of_one_name_one_is_told_that_it_is_there)
{
    start_both_resolvas();
    // The titles differ so that the file itself tells who created it.
    const std::array<std::string, 2> titles{"First day", "Second day"};
    for (std::size_t one = 0; one < resolvas.size(); ++one) {
        resolvas[one]->press(key::down);
        resolvas[one]->type("\r");
        ASSERT_TRUE(resolvas[one]->wait_for("Create new contest"));
        resolvas[one]->type("\r\r\rdl1abc\r" + titles[one] + "\r\\logs\\same\r");
    }
    // No turn is held here; the two last keys simply follow each other as closely as possible.
    for (auto& resolva : resolvas)
        resolva->type("\r");

    ASSERT_TRUE(both_show_one_of("Create new band", "already existing!"));
    const int refused = showing("SAME already existing!");
    ASSERT_NE(refused, -1);
    EXPECT_THAT(resolvas[1 - refused]->screen.text(), HasSubstr("Create new band"));
    // If program 0 was refused, the file must carry "Second day", so the loser has not overwritten
    // the winner's contest.
    EXPECT_THAT(files.read("LOGS/SAME.DES"), HasSubstr("TITLE " + titles[1 - refused] + "\r\n"));
}

TEST_F(two_at_once, two_resolvas_that_add_their_contest_to_the_base_of_prediction_count_both)
{
    start_both_resolvas();
    for (auto& resolva : resolvas) {
        resolva->press(key::down, 4);
        resolva->type("\r\r");
        ASSERT_TRUE(resolva->wait_for("Countries"));
        resolva->press(key::down, 8);
    }
    // The file fought over is the base and not the contest, so it is the base's turn that is held.
    enter_both_at_once("STNDATA.QX");

    for (auto& resolva : resolvas)
        ASSERT_TRUE(resolva->wait_for("The contest has been added to the base of prediction!"));
    const auto base = files.read("STNDATA.QX");
    ASSERT_EQ(base.size(), 194U);
    // The bytes 02 00 are the number 2 with its low byte first: both contests were counted. A lost
    // update would have left a 1.
    EXPECT_EQ(base.substr(0, 2), std::string("\x02\x00", 2));
}

TEST_F(two_at_once, resolva_adds_a_band_to_the_contest_that_the_logger_logs_and_the_logger_goes_on)
{
    files.write("CONFIG.QX", "SOUND=0\r\n" + files.read("CONFIG.QX"));
    files.write("LASTCONT.QX", "\\LOGS\\SAMPLE\\SAMPLE.DES");
    // Kept for its length, against which the logger's next save is measured.
    const auto band = files.read("LOGS/SAMPLE/SAMPLE01.CNT");
    terminal_session logger({"./tarvolin"});
    // The logger has to be past its welcome, and so at work on the contest, before resolva changes
    // it.
    ASSERT_TRUE(pass_welcome(logger));

    start_both_resolvas();
    ask_for_band(*resolvas[0], "5");
    resolvas[0]->type("\r");
    ASSERT_TRUE(resolvas[0]->wait_for(" 1.3 GHz :"));
    EXPECT_THAT(files.read(sample_contest), HasSubstr("1.3 GHz = SAMPLE05.CNT\r\n"));

    logger.type("dl1xyz 59001 jo62qm\r\r");
    // Growth of the band's file proves that the QSO was stored, which its appearance on the screen
    // alone would not.
    ASSERT_TRUE(
        logger.wait_until([&] { return files.read("LOGS/SAMPLE/SAMPLE01.CNT").size() > band.size(); }));
    EXPECT_THAT(logger.screen.text(), Not(HasSubstr("cannot be written!")));
    logger.press(key::alt_x);
    logger.type("y");
    EXPECT_EQ(logger.wait_for_exit(), 0);
}

} // namespace
} // namespace support
