/*
 * Types odd spellings of file names into seven input boxes and compares each answer with the one
 * to the plain spelling. No expected screen is written down: answer() starts the program afresh,
 * opens the box, types the name and returns the screen, and a test does this for both spellings.
 * Snapshots of the files are compared as well, so a spelling that looks right on the screen but
 * writes something else is caught.
 */
#include "output_test.h"

#include <functional>

namespace evaluation {
namespace {

struct box {
    const char* name;
    std::function<void()> open;
    /// Keys after the name, that act on it.
    const char* after;
};

class file_names : public output_test {
protected:
    /// The screen that answers the name, typed into the box that `open` leads to from the main menu.
    std::string answer(const std::function<void()>& open, const std::string& typed)
    {
        start_resolva();
        open();
        // `typed` already ends with the keys of `after`, so X in the export box is sent as X and
        // two Returns, one for the name and one for the first delimiter.
        type(typed + '\r');
        return screen.text();
    }

    /// Every box of RESOLVA that asks for a file.
    std::vector<box> every_box()
    {
        // The lambdas refer to the fixture and must not outlive the test. Each expects the main
        // menu, which answer() provides by its fresh start.
        return {
            {"log and sheet", [&] { choose("Print log..."), pick(2), pick(0); }, ""},
            {"log in NLQ", [&] { choose("Print log..."), pick(1), pick(1); }, ""},
            {"report", [&] { choose("Statistics..."), pick(6), press(key::up, 3), type("\r"); }, ""},
            {"export", [&] { choose("Import/Export..."), pick(1); }, "\r"},
            {"load contest", [&] { choose("Load contest..."); }, ""},
            {"new band", [&] { choose("New band..."), type("\r3\r\r\r\r\r"); }, ""},
            {"new contest", [&] { choose("Create new contest.."), type("\r\r\r\r\r"); }, "\r"},
        };
    }
};

TEST_F(file_names, a_name_of_blanks_or_dots_alone_is_no_name_in_every_box)
{
    // A character typed first replaces the proposal, so "x\b" is the empty name.
    const std::pair<std::string, std::string> names[] = {{" ", "x\b"},
                                                         {"      ", "x\b"},
                                                         {"\\logs\\  ", "\\logs\\"},
                                                         {"  .txt", ".txt"},
                                                         {"  .  ", "x\b"},
                                                         {"\\logs\\ . ", "\\logs\\"},
                                                         {".", "x\b"},
                                                         {"..", "x\b"},
                                                         {" ... ", "x\b"},
                                                         {"\\logs\\..", "\\logs\\"},
                                                         {"...txt", ".txt"}};
    const auto before = files.snapshot();
    for (const auto& [box, open, after] : every_box())
        for (const auto& [blanks, empty] : names) {
            // Asked of the same box, since the boxes need not treat an empty name alike.
            const auto expected = answer(open, empty + after);
            EXPECT_EQ(answer(open, blanks + after), expected) << box << " '" << blanks << "'";
            // One snapshot serves all rounds, as neither spelling may leave a file behind.
            EXPECT_EQ(files.snapshot(), before) << box << " '" << blanks << "'";
        }
}

TEST_F(file_names, blanks_around_a_name_or_its_extension_are_no_part_of_it_in_every_box)
{
    // A device is known once its blanks are gone, so these print.
    const std::pair<std::string, std::string> names[] = {
        {"PRN ", "PRN"}, {" PRN", "PRN"},       {"LPT1 ", "LPT1"},           {"X ", "X"},
        {" X", "X"},     {"X . TXT ", "X.TXT"}, {"\\logs\\ X", "\\logs\\X"},
    };
    const auto before = files.snapshot();
    for (const auto& [box, open, after] : every_box())
        for (const auto& [padded, name] : names) {
            const auto expected = answer(open, name + after);
            const auto written = files.snapshot();
            // The plain name may have written a file. Left in place, it would be met by the padded
            // run, whose answer could differ for that reason alone.
            files.reset_to(before);
            EXPECT_EQ(answer(open, padded + after), expected) << box << " '" << padded << "'";
            EXPECT_EQ(files.snapshot(), written) << box << " '" << padded << "'";
            files.reset_to(before);
        }
}

} // namespace
} // namespace evaluation
