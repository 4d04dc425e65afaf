#include "output_test.h"

#include <functional>

namespace evaluation {
namespace {

class file_names : public output_test {
protected:
    /// The screen that answers the name, typed into the box that `open` leads to from the main menu.
    std::string answer(const std::function<void()>& open, const std::string& typed)
    {
        start_resolva();
        open();
        type(typed + '\r');
        return screen.text();
    }
};

TEST_F(file_names, a_name_of_blanks_is_no_name_in_every_box)
{
    const struct {
        const char* box;
        std::function<void()> open;
        /// Keys after the name, that act on it.
        const char* after;
    } boxes[] = {
        {"log and sheet", [&] { choose("Print log..."), pick(2), pick(0); }, ""},
        {"log in NLQ", [&] { choose("Print log..."), pick(1), pick(1); }, ""},
        {"report", [&] { choose("Statistics..."), pick(6), press(key::up, 3), type("\r"); }, ""},
        {"export", [&] { choose("Import/Export..."), pick(1); }, ""},
        {"load contest", [&] { choose("Load contest..."); }, ""},
        {"new band", [&] { choose("New band..."), type("\r3\r\r\r\r\r"); }, ""},
        {"new contest", [&] { choose("Create new contest.."), type("\r\r\r\r\r"); }, "\r"},
    };
    // A character typed first replaces the proposal, so "x\b" is the empty name.
    const std::pair<std::string, std::string> names[] = {
        {" ", "x\b"},       {"      ", "x\b"}, {"\\logs\\  ", "\\logs\\"},
        {"  .txt", ".txt"}, {"  .  ", "x\b"},  {"\\logs\\ . ", "\\logs\\"}};
    const auto before = files.snapshot();
    for (const auto& [box, open, after] : boxes)
        for (const auto& [blanks, empty] : names) {
            const auto expected = answer(open, empty + after);
            EXPECT_EQ(answer(open, blanks + after), expected) << box << " '" << blanks << "'";
            EXPECT_EQ(files.snapshot(), before) << box << " '" << blanks << "'";
        }
}

} // namespace
} // namespace evaluation
