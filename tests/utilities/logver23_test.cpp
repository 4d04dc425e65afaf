/*
 * Runs logver23 in an empty directory, beside one description file and in a directory that cannot
 * be listed, and compares exit code and output.
 */
#include "utility_test.h"

#include <filesystem>
#include <functional>

namespace {

using utilities::logver23;

class listing : public utility_test {};

TEST_F(listing, a_directory_that_cannot_be_listed_is_said_and_no_directory_without_contests)
{
    const struct {
        std::function<void()> prepare;
        int code;
        std::string printed;
    } cases[] = {
        {[] {}, 0, ""},
        {[&] { files.write("MAY97.DES", ""); }, 0, "MAY97.DES\n"},
        {[&] {
             files.write("MAY97.DES", "");
             disk.forbid_reading(".");
         },
         1, "Could not read the current directory!\n"},
        {[&] { disk.forbid_reading("."); }, 1, "Could not read the current directory!\n"},
    };
    // mend() and the removal undo what prepare did, so the next case starts empty. Removing a file
    // that isn't there is no error for std::filesystem::remove, which the cases without MAY97.DES
    // rely on.
    for (const auto& [prepare, code, printed] : cases) {
        prepare();
        EXPECT_EQ(run(logver23), code) << printed;
        EXPECT_EQ(said, printed);
        disk.mend();
        std::filesystem::remove(files.path("MAY97.DES"));
    }
}

} // namespace
