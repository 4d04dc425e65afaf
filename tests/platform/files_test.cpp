/*
 * Exercises file access through DOS paths on a real temporary directory, with a fake disk that can
 * be told to fail at a chosen call. The tests follow a path from its spelling to the host's file,
 * then through reading, replacing by way of a temporary file, creating, searching and the two
 * kinds of exclusion, claims and turns. Failures are injected before the call under test, and
 * afterwards the directory is compared by name and content, so that leftovers show as well as
 * wrong results. Tests in which two threads wait for each other switch to the host's clock first.
 */
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/pc.h"
#include "support/pc_test.h"

#include <sys/stat.h>

#include <functional>
#include <future>

namespace platform {
namespace {

namespace fs = std::filesystem;
using call = support::fake_disk::call;
using testing::UnorderedElementsAre;
using host_files = support::pc_test;

TEST_F(host_files, dos_and_host_spellings_lead_to_the_same_file)
{
    files.write("my.logs/Köln/test.des", "found");
    files.write("elsewhere/.keep", "");
    ASSERT_TRUE(change_directory("ELSEWHERE"));
    // Makes my.logs the root of drive A; drive B gets no directory, so the path on it below must
    // fail.
    setenv("TARVOLIN_DRIVE_A", files.path("my.logs").c_str(), 1);

    // The spellings mix both slashes, a doubled one, upper and lower case, and ö as UTF-8 or as
    // the code page byte 0x94. They start from the root, a drive, the current directory or the
    // host's full path.
    const std::string spellings[] = {"\\MY.LOGS\\Köln\\TEST.DES", "c:\\my.logs/K\x94LN\\test.des",
                                     "A:Köln\\TEST.DES", "..\\MY.LOGS\\\\Köln\\TEST.DES",
                                     files.path("MY.LOGS\\Köln\\Test.Des")};
    for (const auto& path : spellings)
        EXPECT_EQ(read_file(path), "found") << path;
    // A drive that is not there, a path that would be right only from the root, a directory, and
    // no name at all.
    for (const auto* path : {"B:\\Köln\\TEST.DES", "MY.LOGS\\Köln\\TEST.DES", "\\MY.LOGS", ""})
        EXPECT_FALSE(read_file(path)) << path;
    unsetenv("TARVOLIN_DRIVE_A");
}

TEST_F(host_files, the_exact_name_wins_and_a_file_is_replaced_under_the_name_it_has)
{
    files.write("a.qx", "lower");
    files.write("A.QX", "upper");
    files.write("b.qx", "old");
    EXPECT_EQ(read_file("a.qx"), "lower");
    // No file is called exactly B.QX, so the search without regard to case finds b.qx, and that
    // spelling is kept.
    ASSERT_TRUE(save_file("B.QX", "new"));
    EXPECT_THAT(files.names(), ElementsAre("A.QX", "a.qx", "b.qx"));
    EXPECT_EQ(files.read("b.qx"), "new");
    EXPECT_TRUE(disk.is_synced());
}

TEST_F(host_files, a_temporary_name_that_is_a_link_or_another_files_name_is_not_written_through)
{
    const std::string settings = "SOUND=2\r\n";
    // Each writer is paired with the temporary name it uses, where the test plants a link before
    // the write.
    const struct {
        const char* temporary;
        std::function<bool()> write;
    } writes[] = {
        {"$$$$$$$$.QX", [] { return save_file("SETUP.QX", "new"); }},
        {"VOXLIST.$$$",
         [] { return replace_file("VOXLIST.TXT", "new", "VOXLIST.$$$") == replace_result::ok; }},
        {"TEMP$$$$.DBF", [] { return write_temporary_file("TEMP$$$$.DBF", "new"); }},
        {"$$$$$$$$.QX", [] { return pass_through_temporary_file("$$$$$$$$.QX", "new").has_value(); }},
    };
    // A symbolic and a hard link to a file with contents worth keeping, and a link to a file that
    // does not exist yet, which a careless open would create.
    const std::function<void(const char*)> links[] = {
        [](const char* name) { fs::create_symlink("CONFIG.QX", name); },
        [](const char* name) { fs::create_hard_link("CONFIG.QX", name); },
        [](const char* name) { fs::create_symlink("LOGS/NEW.CNT", name); },
    };
    for (const auto& [temporary, write] : writes) {
        for (const auto& link : links) {
            // The link is a reference into the array, so the difference of the addresses is its
            // index.
            const auto index = &link - links;
            files.write("CONFIG.QX", settings);
            files.write("LOGS/.keep", "");
            link(temporary);
            EXPECT_FALSE(write()) << temporary << ' ' << index;
            EXPECT_EQ(files.read("CONFIG.QX"), settings) << temporary << ' ' << index;
            EXPECT_FALSE(fs::exists("LOGS/NEW.CNT")) << temporary << ' ' << index;
            // The planted link itself stays, and no SETUP.QX or VOXLIST.TXT appears beside it.
            EXPECT_THAT(files.names(), UnorderedElementsAre("CONFIG.QX", "LOGS", temporary)) << index;
            fs::remove(temporary);
        }
    }
    // Its own stale file is taken again.
    files.write("$$$$$$$$.QX", "left by a crash");
    EXPECT_TRUE(save_file("SETUP.QX", "new"));
    EXPECT_THAT(files.names(), ElementsAre("CONFIG.QX", "LOGS", "SETUP.QX"));
}

TEST_F(host_files, a_failed_replacement_leaves_the_old_file_and_nothing_else)
{
    files.write("LOG.CNT", "old");
    // Listed in the order of the steps. A failed sync counts as not written, since the new bytes
    // may not have reached the disk; the old file is given up only by the final rename.
    const std::pair<call, replace_result> cases[] = {{call::open, replace_result::not_created},
                                                     {call::write, replace_result::not_written},
                                                     {call::sync, replace_result::not_written},
                                                     {call::rename, replace_result::not_renamed}};
    for (const auto& [failing, result] : cases) {
        // Fails a single call, so the cleaning up that follows can still remove the temporary
        // file.
        disk.fail_once(failing);
        EXPECT_EQ(replace_file("LOG.CNT", "something new"), result);
        EXPECT_EQ(files.read("LOG.CNT"), "old");
        EXPECT_THAT(files.names(), ElementsAre("LOG.CNT"));
    }
}

TEST_F(host_files, a_replacement_keeps_links_and_permissions_and_reuses_a_stale_temporary_file)
{
    files.write("real/LOG.CNT", "old");
    // The stale file lies beside the link's target, which is where the replacement makes its
    // temporary file; a rename there leaves the link in place.
    files.write("real/$$$$$$$$.QX", "left by a crash");
    fs::permissions("real/LOG.CNT", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real/LOG.CNT", "LOG.CNT");

    ASSERT_TRUE(save_file("LOG.CNT", "new"));
    EXPECT_EQ(files.read("real/LOG.CNT"), "new");
    EXPECT_TRUE(fs::is_symlink("LOG.CNT") && same_file("log.cnt", "\\REAL\\LOG.CNT"));
    // The replacement is a new file, so the old one's permissions have to be carried over to it.
    EXPECT_EQ(fs::status("LOG.CNT").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(files.names("real"), ElementsAre("LOG.CNT"));
}

TEST_F(host_files, a_link_may_lead_a_replacement_to_a_kept_file_only_of_its_own_name_and_never_for_a_person)
{
    files.write("real/LOG.CNT", "log");
    files.write("real/ENTRIES.DAT", "entries");
    files.write("real/ALERT.WAV", "RIFF");
    files.write("real/QSL", "\177ELF");
    files.write("real/NOTES.TXT", "notes");
    // A program may write through a link to a kept file if both have the same name, as log.cnt and
    // LOG.CNT do without regard to case. A person may not even then. NOTES.TXT is not a kept file,
    // so both may replace it under another name.
    const struct {
        const char* link;
        const char* target;
        bool by_program;
        bool by_person;
    } cases[] = {
        // clang-format off
        {"log.cnt", "real/LOG.CNT", true, false},
        {"OTHER.CNT", "real/LOG.CNT", false, false},
        {"LASTCONT.QX", "real/ENTRIES.DAT", false, false},
        {"CLOCK.QX", "real/ALERT.WAV", false, false},
        {"EU_MAP.FST", "real/QSL", false, false},
        {"OUT.SDF", "real/NOTES.TXT", true, true},
        {"OUT.SDF", "real/LOG.CNT", false, false},
        // clang-format on
    };
    // What a replacement through the link did: "replaced", "kept", or what went wrong.
    const auto replace_through = [&](const char* link, const char* target, named_by whose) -> std::string {
        const auto before = files.read(target);
        fs::create_symlink(target, link);
        // Asked before saving, because the forecast must agree with what save_file() then does; a
        // mismatch fails the case whichever of the two is wrong.
        const bool may = can_replace_file(link, whose);
        const bool saved = save_file(link, "new", whose);
        const auto after = files.read(target);
        const bool is_still_a_link = fs::is_symlink(link);
        // Puts the target back for the next case, as several share real/LOG.CNT.
        files.write(target, before);
        fs::remove(link);
        if (may == saved && after == (saved ? "new" : before) && is_still_a_link)
            return saved ? "replaced" : "kept";
        return "judged otherwise than done";
    };
    for (const auto& [link, target, by_program, by_person] : cases) {
        EXPECT_EQ(replace_through(link, target, named_by::program), by_program ? "replaced" : "kept")
            << link << " to " << target;
        EXPECT_EQ(replace_through(link, target, named_by::person), by_person ? "replaced" : "kept")
            << link << " to " << target;
    }
    // A file that is no link is judged by its name alone.
    files.write("ENTRY.DAT", "entries");
    EXPECT_TRUE(save_file("ENTRY.DAT", "new"));
    // The program has just replaced this same file, so it is the person's choice of a kept name
    // that is refused.
    EXPECT_FALSE(save_file("ENTRY.DAT", "export", named_by::person));
    EXPECT_EQ(files.read("ENTRY.DAT"), "new");
}

TEST_F(host_files, a_temporary_file_that_another_is_filling_is_left_to_it)
{
    const std::string name(temporary_file_name);
    // Stands in for another program that has locked the temporary file and is still writing to it.
    auto others = file::open_or_create(name);
    ASSERT_TRUE(others && others->lock(file::lock_mode::at_once) && others->write(0, "log"));

    // Another that keeps its turn for longer than a printer is given is waited for no longer.
    EXPECT_FALSE(pass_through_temporary_file(name, "report"));
    EXPECT_EQ(files.read(name), "log");

    // The wait is the host's, so that the other can end its turn meanwhile.
    platform::pc().clock = &platform::host_timer();
    auto passed = std::async(std::launch::async, [&] { return pass_through_temporary_file(name, "report"); });
    // Still waiting after 50 ms, which shows that the lock is respected before the other lets go.
    EXPECT_EQ(passed.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    // The other finishes by renaming its file and only then drops the lock. The waiter must notice
    // that the file it waited for no longer has the name, or it would write the report into
    // LOG.CNT.
    fs::rename(name, "LOG.CNT");
    others.reset();

    // The result is the text read back, and the temporary file is gone afterwards.
    EXPECT_EQ(passed.get(), "report");
    EXPECT_EQ(files.read("LOG.CNT"), "log");
    EXPECT_FALSE(files.exists(name));
}

TEST_F(host_files, a_pipe_is_no_file_to_read_and_does_not_block)
{
    // Opening a pipe for reading normally blocks until someone writes, so a mistake here would
    // hang the test instead of failing it.
    ASSERT_EQ(mkfifo("PIPE.DES", 0600), 0);
    EXPECT_FALSE(read_file("PIPE.DES"));
}

TEST_F(host_files, only_nothing_at_all_is_missing_and_only_a_regular_file_is_read)
{
    files.write("LOGS/TEST.CNT", "log");
    fs::create_symlink("TEST.CNT", files.path("LOGS/LINK.CNT"));
    files.write("LOGS/LOCKED.CNT", "log");
    disk.forbid_reading(files.path("LOGS/LOCKED.CNT"));
    fs::create_directory(files.path("LOGS/FOLDER.CNT"));
    fs::create_symlink("GONE.CNT", files.path("LOGS/DANGLING.CNT"));
    ASSERT_EQ(::mkfifo(files.path("LOGS/PIPE.CNT").c_str(), 0600), 0);
    // Missing means that nothing has the name. A dangling link is therefore unreadable, not
    // missing, while a path that goes through a file or an unknown drive is missing.
    const std::pair<const char*, file_state> cases[] = {
        {"\\logs\\test.cnt", file_state::readable},    {"LOGS/LINK.CNT", file_state::readable},
        {"LOGS/LOCKED.CNT", file_state::unreadable},   {"LOGS/FOLDER.CNT", file_state::unreadable},
        {"LOGS/DANGLING.CNT", file_state::unreadable}, {"LOGS/PIPE.CNT", file_state::unreadable},
        {"LOGS/NONE.CNT", file_state::missing},        {"LOGS/TEST.CNT/NONE.CNT", file_state::missing},
        {"NONE/TEST.CNT", file_state::missing},        {"Q:\\TEST.CNT", file_state::missing},
    };
    for (const auto& [path, state] : cases) {
        EXPECT_EQ(state_of_file(path), state) << path;
        const auto found = read_file_and_state(path);
        EXPECT_EQ(found.state, state) << path;
        // A state other than readable comes with empty bytes, so a caller has to look at the state
        // to tell it from an empty file.
        EXPECT_EQ(found.bytes, state == file_state::readable ? "log" : "") << path;
    }
}

TEST_F(host_files, only_a_regular_file_is_replaced_or_appended_to_and_nothing_waits_for_a_reader)
{
    ASSERT_EQ(mkfifo("PIPE.FST", 0600), 0);
    fs::create_directory("FOLDER.QX");
    // The directory nowhere does not exist, so the link has no target that could be replaced.
    fs::create_symlink("nowhere/LOG.CNT", "GONE.CNT");
    // Refused before it is tried, which would wait for a reader.
    ASSERT_FALSE(can_replace_file("PIPE.FST"));
    for (const auto* name : {"PIPE.FST", "FOLDER.QX", "GONE.CNT"}) {
        EXPECT_FALSE(can_replace_file(name)) << name;
        EXPECT_FALSE(save_file(name, "new")) << name;
    }
    EXPECT_FALSE(append_file("PIPE.FST", "new"));
    EXPECT_TRUE(fs::is_fifo("PIPE.FST") && fs::is_directory("FOLDER.QX") && fs::is_symlink("GONE.CNT"));
    EXPECT_THAT(files.names(), ElementsAre("FOLDER.QX", "GONE.CNT", "PIPE.FST"));
}

TEST_F(host_files, a_claim_excludes_others_even_after_the_file_was_replaced)
{
    files.write("TEST.DES", "old");
    auto claim = file_claim::take("TEST.DES");
    // Saving puts a new file under the name, so a lock on TEST.DES itself would stay with the old
    // one. The claim is held on a hidden file beside it.
    ASSERT_TRUE(claim && save_file("TEST.DES", "new"));
    EXPECT_FALSE(file_claim::take("\\test.des"));
    disk.fail_from(call::open);
    EXPECT_FALSE(file_claim::take("\\test.des")) << "for one who may not write the hidden file";
    claim.reset();
    // The disk has not been mended, so this claim is granted although opening still fails: only a
    // holder stands in the way, not the failure.
    EXPECT_TRUE(file_claim::take("\\test.des"));
}

TEST_F(host_files, two_programs_that_change_one_file_take_turns_and_neither_change_is_lost)
{
    // Both on the host's disk and clock, so that each can wait for the other.
    disk_drive host_disk;
    platform::pc().disk = &host_disk;
    platform::pc().clock = &platform::host_timer();
    files.write("COUNT.QX", "0");
    const auto count_up = [] {
        for (int time = 0; time < 50; ++time) {
            // The turn has to span both the reading and the saving. Otherwise both threads could
            // read 7 and both write 8, and one change would be lost. It is given back at the end
            // of each round.
            const auto turn = file_turn::take("COUNT.QX");
            const auto count = read_file("COUNT.QX").value_or("");
            if (!turn.is_taken() || !save_file("COUNT.QX", std::to_string(std::stoi(count) + 1)))
                return false;
        }
        return true;
    };
    auto other = std::async(std::launch::async, count_up);
    EXPECT_TRUE(count_up());
    EXPECT_TRUE(other.get());
    // Two threads of 50 rounds each.
    EXPECT_EQ(files.read("COUNT.QX"), "100");
    EXPECT_THAT(files.names(), ElementsAre("COUNT.QX"));
}

TEST_F(host_files, a_turn_that_is_not_given_back_is_waited_for_as_long_as_a_printer_and_then_refused)
{
    files.write("real/TEST.DES", "old");
    fs::create_symlink("real/TEST.DES", "LINK.DES");
    // Kept in a variable because the turn lasts as long as the object; the second attempt comes by
    // way of a link and must still meet the same turn.
    const auto held = file_turn::take("real/TEST.DES");
    ASSERT_TRUE(held.is_taken());
    const auto before = uptime();
    EXPECT_EQ(file_turn::take("\\link.des").outcome(), file_turn::result::in_use);
    // The lower bound shows that the full patience is spent, the upper one that it is not spent
    // twice or without end.
    EXPECT_GE(uptime() - before, patience);
    EXPECT_LT(uptime() - before, patience + std::chrono::seconds(1));
}

TEST_F(host_files, a_turn_and_a_claim_on_one_file_leave_each_other_alone)
{
    files.write("TEST.DES", "old");
    {
        const auto claim = file_claim::take("TEST.DES");
        ASSERT_TRUE(claim);
        const auto before = uptime();
        EXPECT_TRUE(file_turn::take("TEST.DES").is_taken());
        // No time has passed, so the turn was granted at once and not after waiting for the claim.
        EXPECT_EQ(uptime(), before);
    }
    const auto turn = file_turn::take("TEST.DES");
    ASSERT_TRUE(turn.is_taken());
    EXPECT_TRUE(file_claim::take("TEST.DES"));
}

TEST_F(host_files, a_claim_and_a_turn_hold_on_hidden_files_that_a_backup_has_linked_elsewhere)
{
    files.write("TEST.DES", "old");
    // Both are given back at the end of this statement; what remains is their hidden files, which
    // the links below need.
    ASSERT_TRUE(file_claim::take("TEST.DES") && file_turn::take("TEST.DES").is_taken());
    fs::create_directory("backup");
    // A second hard link makes a temporary file unfit for use, but these hidden files are only
    // locked, so the extra link must not matter.
    for (const auto* hidden : {".TEST.DES.lock", ".TEST.DES.turn"})
        fs::create_hard_link(hidden, fs::path("backup") / hidden);

    const auto claim = file_claim::take("TEST.DES");
    const auto turn = file_turn::take("TEST.DES");
    ASSERT_TRUE(claim && turn.is_taken());
    // The claim and the turn above are still held, so being granted was not an empty success.
    EXPECT_FALSE(file_claim::take("TEST.DES"));
    EXPECT_EQ(file_turn::take("TEST.DES").outcome(), file_turn::result::in_use);
}

TEST_F(host_files, a_turn_is_refused_on_a_failing_disk_and_taken_where_nothing_can_be_written)
{
    files.write("TEST.DES", "old");
    disk.fail_once(call::open);
    // A failure is reported apart from in_use, so that a caller can tell a bad disk from a busy
    // file.
    EXPECT_EQ(file_turn::take("TEST.DES").outcome(), file_turn::result::failed) << "before its file is made";
    EXPECT_TRUE(file_turn::take("TEST.DES").is_taken());
    disk.fail_once(call::open);
    EXPECT_EQ(file_turn::take("TEST.DES").outcome(), file_turn::result::failed) << "once it is there";

    files.write("read-only/TEST.DES", "old");
    // The hidden file cannot be made in this directory, but nobody can replace a file there
    // either, so the turn is granted without it.
    fs::permissions("read-only", fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_TRUE(file_turn::take("read-only/TEST.DES").is_taken());
    // Given back so that the contents can be deleted afterwards.
    fs::permissions("read-only", fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(host_files, a_new_file_is_made_only_where_the_name_is_free)
{
    files.write("TEST05.CNT", "another's log");
    fs::create_directory("FOLDER.CNT");
    fs::create_symlink("NOWHERE", "GONE.CNT");
    // A name is taken even if only its case differs, or if it belongs to a directory or a dangling
    // link; following that link would create NOWHERE.
    for (const auto* name : {"TEST05.CNT", "\\test05.cnt", "FOLDER.CNT", "GONE.CNT"})
        EXPECT_FALSE(create_file(name, "mine")) << name;
    EXPECT_EQ(files.read("TEST05.CNT"), "another's log");
    EXPECT_TRUE(fs::is_symlink("GONE.CNT") && !fs::exists("NOWHERE"));
}

TEST_F(host_files, a_new_file_is_taken_back_only_while_it_is_its_own)
{
    // Both failures come after the file was made, so create_file() has to remove it again, or the
    // name would stay taken by half a file.
    for (const auto failing : {call::write, call::sync}) {
        disk.fail_once(failing);
        EXPECT_FALSE(create_file("TEST07.CNT", "mine"));
        EXPECT_FALSE(files.exists("TEST07.CNT"));
    }
    const auto made = create_file("TEST07.CNT", "mine");
    ASSERT_TRUE(made && made->is_at("test07.cnt") && disk.is_synced());
    EXPECT_EQ(files.read("TEST07.CNT"), "mine");
    files.write("OTHER.CNT", "another's log");
    fs::rename("OTHER.CNT", "TEST07.CNT");
    // The name is the same, but is_at() compares the file behind it. Removing by name alone would
    // delete the other's log.
    EXPECT_FALSE(made->is_at("TEST07.CNT")) << "once another file has the name";
}

// The fuzzer types any path, and relies on this.
TEST_F(host_files, nothing_changes_outside_the_directory_that_the_fake_disk_is_confined_to)
{
    files.write("in/MINE", "mine");
    // The name inn begins with in, so comparing the paths as plain text would take it for the
    // permitted directory.
    files.write("inn/OLD", "old");
    disk.confine_to("in");
    for (const auto& folder : {files.path("inn/"), std::string("in\\..\\inn\\")}) {
        EXPECT_FALSE(save_file(folder + "OLD", "new") || append_file(folder + "NEW", "new"));
        // The host ends a path at the zero byte and would remove OLD, while a check of the whole
        // string would follow the dots back to in/MINE. Every call joined by || must fail, as one
        // success makes the condition true.
        EXPECT_FALSE(remove_file(folder + "OLD") || remove_file(folder + "OLD" + '\0' + "/../../in/MINE"));
        // Both ends of a rename are checked: moving a file in is refused just like moving one out.
        EXPECT_FALSE(rename_file(folder + "OLD", "in/NEW") || rename_file("in/MINE", folder + "NEW"));
        EXPECT_FALSE(make_directory(folder + "SUB"));
    }
    EXPECT_THAT(files.names("inn"), ElementsAre("OLD"));
    EXPECT_TRUE(make_directory("in/SUB") && save_file("in/SUB/NEW", "new"));
}

TEST_F(host_files, searches_ignore_case_and_skip_what_is_hidden)
{
    // The last name also creates a directory called sub.des, which matches the pattern but is not
    // a file.
    for (const auto* name : {"A.DES", "long name.des", ".hidden.des", "B.CNT", "README", "sub.des/C.DES"})
        files.write(name, "");
    EXPECT_THAT(find_files("*.DES"), UnorderedElementsAre("A.DES", "long name.des"));
    // As in DOS, *.* also matches README, which has no dot; the hidden file and the directory are
    // left out of the four.
    EXPECT_THAT(find_files("\\*.*"), testing::SizeIs(4));
    EXPECT_THAT(find_directories("\\"), ElementsAre("sub.des"));
    // A directory below the root lists its parent, which the root does not.
    EXPECT_THAT(find_directories("\\SUB.DES\\"), ElementsAre(".."));
}

TEST_F(host_files, a_search_lists_a_link_as_what_it_leads_to)
{
    files.write("real/LOG.DES", "");
    fs::create_symlink("real/LOG.DES", "LINK.DES");
    fs::create_symlink("real", "linked");
    // It leads to nothing, so it appears neither among the files nor among the directories.
    fs::create_symlink("nowhere", "BROKEN.DES");
    EXPECT_THAT(find_files("*.DES"), ElementsAre("LINK.DES"));
    EXPECT_THAT(find_directories("\\"), UnorderedElementsAre("linked", "real"));
}

} // namespace
} // namespace platform
