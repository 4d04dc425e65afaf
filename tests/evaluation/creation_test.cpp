/*
 * Creates contests and bands through typed dialogs and checks the outcome on the screen and in the
 * files. A test usually installs a contest, starts RESOLVA, chooses a menu entry and fills in its
 * fields; row 8 shows the complaint when something is refused, and a return dismisses it. Later
 * tests interfere between these steps: files change, the fake disk fails, or another program holds
 * its turn on the contest file. File contents and snapshots then show that a refusal has left
 * nothing behind.
 */
#include "evaluation/resolva_test.h"
#include "support/disk_sweep.h"

#include <filesystem>
#include <vector>

namespace evaluation {
namespace {

class creation : public resolva_test {
protected:
    void open_band_dialog()
    {
        // This contest already has 144 MHz in TEST01.CNT, so a new band has a name and a file to
        // collide with.
        install_contest({});
        start_resolva();
        choose("New band...");
    }
};

TEST_F(creation, the_proposals_make_a_contest_with_its_first_band)
{
    start_resolva();
    choose("Create new contest..");
    EXPECT_EQ(screen.at(32, 7, 15), "Date:  07.09.24");
    EXPECT_EQ(screen.at(22, 16, 23), "\\LOGS\\SEP24\\DL0TST.DES ");

    type("\r\r\r\rField day\r\r\r");
    // Section 5 brings its band name with it and adds 05 to the file name.
    type("\r5\r");
    EXPECT_EQ(screen.at(20, 10, 36), "Section        05      Band 1.3 GHz ");
    type("\r\r\r\r");
    EXPECT_THAT(screen.row(8), HasSubstr("\\LOGS\\SEP24\\DL0TST05.CNT"));
    type("\r");

    EXPECT_EQ(files.read("LASTCONT.QX"), "\\LOGS\\SEP24\\DL0TST.DES");
    EXPECT_EQ(files.read("LOGS/SEP24/DL0TST.DES"),
              "TITLE Field day\r\nDATE 070924\r\n1.3 GHz = DL0TST05.CNT\r\n");
    const auto log = files.read("LOGS/SEP24/DL0TST05.CNT");
    EXPECT_EQ(log.size(), 115);
    EXPECT_EQ(support::log_in(log).h,
              (core::header{.owncall = "DL0TST/P", .ownloc = "JO31AB", .desc = "Field day"}));
    EXPECT_EQ(screen.row(23), " 1.3 GHz :      0 points,   0 QSOs,  0 Cnts.,   0 Squares  (DL0TST/P JO31AB)");
}

TEST_F(creation, date_and_call_are_corrected_and_shape_the_file_name)
{
    start_resolva();
    choose("Create new contest..");
    // Day 0 and month 13 are refused and the old 07 and 09 stay, while year 5 becomes 05. The file
    // name takes SEP05 from the date and DK1XYZ from the call, without prefix and suffix.
    type("0\t13\t5\toe/dk1xyz/p\t");
    EXPECT_EQ(screen.at(39, 7, 8), "07.09.05");
    EXPECT_EQ(screen.at(22, 16, 23), "\\LOGS\\SEP05\\DK1XYZ.DES ");

    press(key::shift_tab);
    type("x\r\r\r\r");
    EXPECT_THAT(screen.row(8), HasSubstr("You must enter the call you want to use!"));
    type("\r");
    EXPECT_EQ(screen.cursor(), std::pair(36, 10));
}

TEST_F(creation, a_contest_without_a_band_stays_only_on_disk)
{
    start_resolva();
    choose("Create new contest..");
    // A path without a leading backslash counts from the root, and its missing directories are
    // made. Escape then leaves the band dialog.
    type("\r\r\r\r\rdeep\\er\\bare\r\r\x1B");
    EXPECT_EQ(screen.row(22), " []");
    EXPECT_TRUE(files.exists("DEEP/ER/BARE.DES"));
    EXPECT_EQ(files.read("LASTCONT.QX"), "\\DEEP\\ER\\BARE.DES");
}

TEST_F(creation, a_file_that_exists_or_cannot_be_made_leaves_the_current_contest_alone)
{
    install_contest({});
    const auto definition = files.read("LOGS/TEST.DES");
    std::filesystem::create_directory(files.path("LOGS/FOLDER.DES"));
    start_resolva();
    // A directory under the name counts as an existing contest. In the last case CONFIG.QX is a
    // file, so nothing can be made below it.
    const std::pair<const char*, const char*> cases[] = {
        {"\\logs\\test", "TEST already existing!"},
        {"\\logs\\folder", "FOLDER already existing!"},
        {"q:\\test", "Error while creating TEST"},
        {"\\config.qx\\test", "Error while creating TEST"},
    };
    for (const auto& [name, complaint] : cases) {
        choose("Create new contest..");
        type(std::string("\r\r\r\r\r") + name + "\r\r");
        EXPECT_THAT(screen.row(8), HasSubstr(complaint));
        type("\r");
        EXPECT_EQ(screen.row(21), " Field day, 070924");
    }
    EXPECT_EQ(files.read("LOGS/TEST.DES"), definition);
}

TEST_F(creation, a_contest_that_cannot_be_written_leaves_no_directory_of_its_own_behind)
{
    // Empty on purpose: a clean-up that removed whatever empty directory it found on the path
    // would take this one too.
    std::filesystem::create_directories(files.path("LOGS/OLD27"));
    files.write("DEEP/KEPT/OTHER.DES", "");
    start_resolva();
    // Beside the name stand the directories that the attempt makes and must remove. Checking NEW
    // covers ER below it, while DEEP has to stay because it holds KEPT.
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"\\logs\\jan27\\new", {"LOGS/JAN27"}},
        {"\\deep\\er\\bare", {"DEEP/ER"}},
        {"\\new\\er\\bare", {"NEW"}},
        {"\\logs\\old27\\new", {}},
        {"\\deep\\kept\\new", {}},
    };
    for (const auto& [name, made] : cases) {
        // Armed again in every round, since it fails one call only. By the time of a sync the
        // directories have been made, so there is something to take back.
        disk.fail_once(support::fake_disk::call::sync);
        choose("Create new contest..");
        type(std::string("\r\r\r\r\r") + name + "\r\r");
        EXPECT_THAT(screen.row(8), HasSubstr("Error while creating")) << name;
        type("\r");
        for (const auto* directory : made)
            EXPECT_FALSE(std::filesystem::exists(files.path(directory))) << name;
    }
    // What was there before stays, empty or not.
    EXPECT_TRUE(std::filesystem::is_directory(files.path("LOGS/OLD27")));
    EXPECT_TRUE(std::filesystem::is_directory(files.path("DEEP/KEPT")));
    EXPECT_TRUE(files.exists("DEEP/KEPT/OTHER.DES"));
    EXPECT_FALSE(files.exists("LASTCONT.QX"));
}

TEST_F(creation, a_band_needs_a_section_a_name_of_its_own_and_a_locator)
{
    open_band_dialog();
    type("\r\r\r\rjo3\r\r");
    EXPECT_THAT(screen.row(8), HasSubstr("You must enter the section you want to participate in!"));
    type("\r2\r\r\r\r\r");
    EXPECT_THAT(screen.row(8), HasSubstr("You must enter a symbolic name for the band!"));

    // Both names are refused with a tone: 144 MHz is taken, and an equals sign is what divides
    // name and file in the contest file. The cursor stays in the field.
    type("\r144 MHz\ra=b\r");
    EXPECT_THAT(tones, ElementsAre(support::tone_heard{100, 600}, support::tone_heard{100, 600}));
    EXPECT_EQ(screen.cursor(), std::pair(48, 10));

    // The jo3 entered at the start is no full locator, so the dialog still asks for one.
    type("2 m\r\r\r\r");
    EXPECT_THAT(screen.row(8), HasSubstr("You must enter the locator"));
    type("\rjo40aa\r\rtest01\r");
    EXPECT_THAT(screen.row(8), HasSubstr("\\LOGS\\TEST01.CNT already existing!"));
}

TEST_F(creation, a_band_file_that_is_there_in_any_form_is_not_made_anew)
{
    install_contest({});
    const auto definition = files.read("LOGS/TEST.DES");
    std::filesystem::create_directory(files.path("LOGS/TEST03.CNT"));
    start_resolva();
    choose("New band...");
    type("\r3\r\r\r\r\r\r");
    EXPECT_THAT(screen.row(8), HasSubstr("\\LOGS\\TEST03.CNT already existing!"));
    EXPECT_EQ(files.read("LOGS/TEST.DES"), definition);
    EXPECT_TRUE(std::filesystem::is_directory(files.path("LOGS/TEST03.CNT")));
}

TEST_F(creation, a_new_band_is_found_again_wherever_its_file_lies)
{
    install_contest({});
    // The definition ends with the DOS end-of-file mark and no line break. The new band must
    // replace the mark and begin a line of its own.
    files.write("LOGS/TEST.DES", "TITLE Field day\r\n144 MHz = TEST01.CNT\x1A");
    files.write("OTHER/.keep", "");
    start_resolva();
    choose("New band...");
    type("\r3\r\r\r\r\rverylongname\r");
    type("\r\r5\r\r\r\r\rother\\far\r");
    // The long name is cut to eight characters. A log beside the contest file is listed by name
    // alone, one in another directory with its path.
    EXPECT_EQ(files.read("LOGS/TEST.DES"), "TITLE Field day\r\n144 MHz = TEST01.CNT\r\n"
                                           "432 MHz = VERYLONG.CNT\r\n1.3 GHz = \\OTHER\\FAR.CNT\r\n");
    start_resolva();
    EXPECT_THAT(screen.text(), Not(HasSubstr("Not found")));
}

TEST_F(creation, a_log_that_was_taken_for_a_definition_gets_no_band_line)
{
    install_contest({{"DL1ABC", "JO62QM"}});
    const auto log = files.read("LOGS/TEST01.CNT");
    // The log is opened as if it were a contest file, so a band line would end up inside it. The
    // log made for the new band must not stay either.
    start_resolva({"LOGS/TEST01.CNT"});
    choose("New band...");
    type("\r3\r\r\r\r\r\r");
    EXPECT_THAT(screen.row(8), HasSubstr("TEST01.CNT cannot be written!"));
    EXPECT_EQ(files.read("LOGS/TEST01.CNT"), log);
    EXPECT_THAT(files.names("LOGS"), ElementsAre("TEST.DES", "TEST01.CNT"));
}

TEST_F(creation, a_contest_file_changed_since_it_was_loaded_gets_no_band)
{
    const auto des = files.path("LOGS/TEST.DES");
    const std::pair<const char*, std::function<void()>> spoilers[] = {
        {"removed", [&] { files.remove("LOGS/TEST.DES"); }},
        {"a directory",
         [&] {
             files.remove("LOGS/TEST.DES");
             std::filesystem::create_directory(des);
         }},
        {"unreadable", [&] { disk.forbid_reading(des); }},
        {"cut", [&] { files.write("LOGS/TEST.DES", "TITLE Field day\r\nDATE 070924\r\n"); }},
        {"another contest's",
         [&] { files.write("LOGS/TEST.DES", "TITLE Other\r\n144 MHz = OTHER01\r\n432 MHz = OTHER03\r\n"); }},
    };
    for (const auto& [kind, spoil] : spoilers) {
        // Clears away what the round before has spoilt. Without mend() the contest file would stay
        // unreadable in the rounds after that case.
        std::filesystem::remove_all(files.path("LOGS"));
        disk.mend();
        install_contest({});
        start_resolva();
        choose("New band...");
        // Comes after the contest is loaded and the dialog is open, so RESOLVA can notice the
        // change only by looking at the file again.
        spoil();
        // Taken after the spoiling, so the comparison also shows that no TEST03.CNT is left over.
        const auto before = files.snapshot();
        type("\r3\r\r\r\r\r\r");
        EXPECT_THAT(screen.row(8), HasSubstr("\\LOGS\\TEST.DES cannot be written!")) << kind;
        type("\r");
        EXPECT_THAT(screen.text(), Not(HasSubstr("432 MHz"))) << kind;
        EXPECT_EQ(files.snapshot(), before) << kind;
    }
}

TEST_F(creation, bands_that_another_resolva_adds_meanwhile_stay_beside_this_ones)
{
    install_contest({});
    start_resolva();
    choose("New band...");
    const auto add_others_band = [&](const std::string& name, const std::string& file) {
        files.write("LOGS/" + file, files.read("LOGS/TEST01.CNT"));
        files.write("LOGS/TEST.DES", files.read("LOGS/TEST.DES") + name + " = " + file + "\r\n");
    };
    // One since this contest was read, the other while this RESOLVA waits for its turn.
    add_others_band("1.3 GHz", "TEST05.CNT");
    auto others_turn = turn_of_another("LOGS/TEST.DES");
    ASSERT_TRUE(others_turn);
    // Runs while RESOLVA waits for its turn. The reset gives the turn back; without it the band
    // would be refused because the file is in use.
    meanwhile = [&] {
        add_others_band("2.3 GHz", "TEST07.CNT");
        others_turn.reset();
    };
    type("\r3\r\r\r\r\r\r");

    // Both foreign bands stand before 432 MHz, so RESOLVA must add its line to the file as it is
    // now, not write back what it loaded.
    EXPECT_EQ(files.read("LOGS/TEST.DES"), "TITLE Field day\r\nDATE 070924\r\n144 MHz = TEST01.CNT\r\n"
                                           "1.3 GHz = TEST05.CNT\r\n2.3 GHz = TEST07.CNT\r\n"
                                           "432 MHz = TEST03.CNT\r\n");
    EXPECT_TRUE(files.exists("LOGS/TEST03.CNT"));
    for (const auto* band : {" 144 MHz :", " 1.3 GHz :", " 2.3 GHz :", " 432 MHz :"})
        EXPECT_THAT(screen.text(), HasSubstr(band));
}

TEST_F(creation, a_contest_that_another_program_keeps_in_its_turn_gets_no_band)
{
    install_contest({});
    // Held to the end of the test, so RESOLVA waits in vain.
    const auto others_turn = turn_of_another("LOGS/TEST.DES");
    ASSERT_TRUE(others_turn);
    start_resolva();
    choose("New band...");
    const auto before = files.snapshot();
    type("\r3\r\r\r\r\r\r");
    EXPECT_THAT(screen.row(8), HasSubstr("\\LOGS\\TEST.DES is in use by another program!"));
    type("\r");
    EXPECT_THAT(screen.text(), Not(HasSubstr("432 MHz")));
    EXPECT_EQ(files.snapshot(), before);
}

TEST_F(creation, a_failed_band_takes_back_only_the_log_it_made_itself)
{
    install_contest({});
    start_resolva();
    choose("New band...");
    // Another program puts its own log under the name, and names it for the same band.
    const auto others_log = support::file_of(support::sample_log({{"DL1ABC", "JO62QM"}}));
    auto others_turn = turn_of_another("LOGS/TEST.DES");
    meanwhile = [&] {
        files.write("LOGS/OTHER.CNT", others_log);
        // The rename puts a different file under the name of RESOLVA's new log. As 432 MHz is then
        // listed already, the entry fails, and clearing up by name alone would delete the other
        // program's log.
        std::filesystem::rename(files.path("LOGS/OTHER.CNT"), files.path("LOGS/TEST03.CNT"));
        files.write("LOGS/TEST.DES", files.read("LOGS/TEST.DES") + "432 MHz = TEST03.CNT\r\n");
        others_turn.reset();
    };
    type("\r3\r\r\r\r\r\r");
    EXPECT_THAT(screen.row(8), HasSubstr("\\LOGS\\TEST.DES cannot be written!"));
    EXPECT_EQ(files.read("LOGS/TEST03.CNT"), others_log);
    EXPECT_EQ(files.read("LOGS/TEST.DES"),
              "TITLE Field day\r\nDATE 070924\r\n144 MHz = TEST01.CNT\r\n432 MHz = TEST03.CNT\r\n");
}

TEST_F(creation, any_failed_write_of_a_band_is_said_and_changes_nothing)
{
    install_contest({});
    const auto before = files.snapshot();
    const auto check = [&] {
        EXPECT_THAT(screen.row(8), HasSubstr("cannot be written!"));
        type("\r");
        EXPECT_THAT(screen.text(), Not(HasSubstr("432 MHz")));
        EXPECT_EQ(files.snapshot(), before);
    };
    // The first step installs the contest again, so a round starts from the state that the
    // snapshot holds.
    sweep_disk(*this, support::outage::passing,
               {[&] { open_band_dialog(); }, [&] { type("\r3\r\r\r\r\r\r"); }, check});
    // The band is there after the sweep, so its last round went through without a failure.
    EXPECT_THAT(screen.row(23), HasSubstr("432 MHz"));
}

} // namespace
} // namespace evaluation
