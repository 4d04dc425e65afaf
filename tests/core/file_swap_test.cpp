/*
 * Replaces two files together on a disk whose calls can be made to fail, and checks that no
 * mixture of old and new remains. The sweeps take set-up, swap and check as three steps, and check
 * calls finish_swap to settle what a failed swap left. The last two tests give finish_swap a
 * handwritten journal, SWAP.QX, instead.
 */
#include "core/file_swap.h"
#include "support/disk_sweep.h"
#include "support/pc_test.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace core {
namespace {

using call = support::fake_disk::call;

class file_swap : public support::pc_test {
protected:
    void write_old_files() const
    {
        files.write("ONE.QX", "old one");
        files.write("TWO.QX", "old two");
    }

    // The result is std::nullopt on success and otherwise the name of a file, such as TWO.QX when
    // its text can't be written.
    static failed_file swap()
    {
        return swap_files("", {{"ONE.QX", "ONE.$$$", "new one"}, {"TWO.QX", "TWO.$$$", "new two"}});
    }

    std::string contents() const { return files.read("ONE.QX") + ", " + files.read("TWO.QX"); }
};

TEST_F(file_swap, whichever_call_fails_the_files_are_all_old_or_all_new)
{
    failed_file failed;
    // finish_swap has to come before the comparison, as a failed swap may stop between two
    // renames. "new one, old two" would match neither text.
    const auto check = [&] {
        EXPECT_TRUE(failed);
        EXPECT_EQ(finish_swap(""), std::nullopt);
        EXPECT_THAT(contents(), testing::AnyOf("old one, old two", "new one, new two"));
    };
    for (const auto kind : {support::outage::passing, support::outage::lasting}) {
        sweep_disk(*this, kind, {[&] { write_old_files(); }, [&] { failed = swap(); }, check});
        // check demands a failure and this line a success, so the sweep must end with a swap that
        // no outage disturbed.
        EXPECT_EQ(failed, std::nullopt);
        EXPECT_EQ(contents(), "new one, new two");
        EXPECT_THAT(files.names(), ElementsAre("ONE.QX", "TWO.QX"));
        EXPECT_TRUE(disk.is_synced());
    }
}

TEST_F(file_swap, a_link_stays_and_whichever_call_fails_the_files_it_leads_to_are_all_old_or_all_new)
{
    namespace fs = std::filesystem;
    const auto write_old_files_through_a_link = [&] {
        // After an earlier round ONE.QX is a link already, and create_symlink throws if the name
        // exists. fs::remove deletes the link, not the file it leads to.
        fs::remove("ONE.QX");
        files.write("real/ONE.QX", "old one");
        files.write("TWO.QX", "old two");
        fs::create_symlink("real/ONE.QX", "ONE.QX");
    };
    failed_file failed;
    const auto check = [&] {
        EXPECT_TRUE(failed);
        EXPECT_EQ(finish_swap(""), std::nullopt);
        EXPECT_THAT(contents(), testing::AnyOf("old one, old two", "new one, new two"));
        // Renaming a temporary onto ONE.QX itself would replace the link by a plain file.
        EXPECT_TRUE(fs::is_symlink("ONE.QX"));
    };
    for (const auto kind : {support::outage::passing, support::outage::lasting}) {
        sweep_disk(*this, kind, {write_old_files_through_a_link, [&] { failed = swap(); }, check});
        EXPECT_EQ(failed, std::nullopt);
        EXPECT_EQ(files.read("real/ONE.QX"), "new one");
        EXPECT_TRUE(fs::is_symlink("ONE.QX"));
        EXPECT_THAT(files.names(), ElementsAre("ONE.QX", "TWO.QX", "real"));
        EXPECT_THAT(files.names("real"), ElementsAre("ONE.QX"));
    }

    // A link of its name may lead to a data file only of the same name.
    fs::remove("ONE.QX");
    files.write("real/OTHER.QX", "another's");
    fs::create_symlink("real/OTHER.QX", "ONE.QX");
    EXPECT_EQ(swap(), "ONE.QX");
    EXPECT_EQ(files.read("real/OTHER.QX"), "another's");
    EXPECT_EQ(files.read("TWO.QX"), "new two");
    EXPECT_THAT(files.names(), ElementsAre("ONE.QX", "TWO.QX", "real"));

    // A rename can't reach another file system, so a link to one is refused before anything is written.
    std::string elsewhere = "/dev/shm/swap.XXXXXX";
    struct stat here {};
    struct stat there {};
    // mkdtemp puts the new directory's name into elsewhere. Equal st_dev values mean a single file
    // system, where the refusal can't be tested, so the test ends early without failing.
    if (::mkdtemp(elsewhere.data()) == nullptr || ::stat(".", &here) != 0 ||
        ::stat(elsewhere.c_str(), &there) != 0 || here.st_dev == there.st_dev)
        return;
    fs::remove("ONE.QX");
    files.write(elsewhere + "/ONE.QX", "old one");
    fs::create_symlink(elsewhere + "/ONE.QX", "ONE.QX");
    EXPECT_EQ(swap(), "ONE.QX");
    EXPECT_EQ(files.read(elsewhere + "/ONE.QX"), "old one");
    EXPECT_THAT(files.names(), ElementsAre("ONE.QX", "TWO.QX", "real"));
    EXPECT_TRUE(fs::is_symlink("ONE.QX"));
    fs::remove_all(elsewhere);
}

TEST_F(file_swap, a_full_disk_leaves_nothing_behind)
{
    write_old_files();
    // The failure is reported for TWO.QX, so the finished temporary of ONE.QX has to be removed as
    // well.
    disk.fail_from(call::write, 1);
    EXPECT_EQ(swap(), "TWO.QX");
    EXPECT_EQ(contents(), "old one, old two");
    EXPECT_THAT(files.names(), ElementsAre("ONE.QX", "TWO.QX"));
}

TEST_F(file_swap, a_journal_cannot_reach_out_of_its_folder)
{
    files.write("LOGS/A.CNT", "log");
    files.write("ONE.$$$", "rubbish");
    // Lines pair up as source and target: ONE.$$$ onto LOGS\A.CNT, LOGS/A.CNT onto TWO.QX, then a
    // source without a target. ONE.$$$ exists, so the first rename can't fail merely for want of a
    // source.
    files.write("SWAP.QX", "ONE.$$$\r\nLOGS\\A.CNT\r\nLOGS/A.CNT\r\nTWO.QX\r\nONE.$$$\r\n");
    EXPECT_EQ(finish_swap(""), std::nullopt);
    EXPECT_EQ(files.read("LOGS/A.CNT"), "log");
    EXPECT_FALSE(files.exists("SWAP.QX"));
}

TEST_F(file_swap, a_journal_that_is_not_ours_renames_no_data_file)
{
    const struct {
        const char* kind;
        const char* journal;
    } cases[] = {
        {"a data file onto another", "TWO.QX\r\nONE.QX\r\n"},
        {"a data file onto a temporary name", "ONE.QX\r\nONE.$$$\r\n"},
        {"a temporary onto another temporary", "ONE.$$$\r\nTWO.$$$\r\n"},
        {"text", "Just some text\r\nONE.QX\r\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.kind);
        write_old_files();
        files.write("ONE.$$$", "new one");
        files.write("SWAP.QX", test.journal);
        // A refused journal counts as settled: no file is reported and the journal is deleted.
        EXPECT_EQ(finish_swap(""), std::nullopt);
        EXPECT_EQ(contents(), "old one, old two");
        EXPECT_EQ(files.read("ONE.$$$"), "new one");
        EXPECT_FALSE(files.exists("SWAP.QX"));
    }
}

} // namespace
} // namespace core
