/*
 * Runs the file chooser over real host directories, with keys pressed and the screen read as a
 * user would see it. open starts the chooser, which then waits for keys between the test's steps;
 * picked stays empty until a file is taken. The list is drawn from row 6 on with nine rows, which
 * the row numbers in the tests rely on.
 */
#include "core/text.h"
#include "services/file_chooser.h"
#include "support/pc_test.h"

namespace services {
namespace {

class file_chooser : public support::pc_test {
protected:
    void open(const std::string& mask)
    {
        // The mask is captured by copy, as the chooser runs on after open has returned and its
        // argument is gone.
        start([this, mask] { picked = file_select(mask, menucol, menuinvcol); });
    }

    std::optional<std::string> picked;
};

TEST_F(file_chooser, it_walks_up_and_down_through_host_directories)
{
    files.write("a/b/X.DES", "");
    files.write("a/2025 field day with a long name/log.des", "");
    files.write("a/A.DES", "");
    open("a/b/*.DES");
    // The bar starts on "..", so Enter leads up from b to a.
    type("\r");
    EXPECT_EQ(screen.at(49, 6, 5) + screen.at(49, 7, 23) + screen.at(49, 8, 4) + screen.at(49, 9, 7),
              "█ ..\\█ 2025 fi...ong name\\ ██ b\\█ A.DES");
    // The first round enters the directory with the long name, the second steps past its ".." to
    // log.des. The mask matches in spite of the lower case.
    for (int level = 0; level < 2; ++level) {
        press(key::down);
        type("\r");
    }
    EXPECT_EQ(picked, files.path("a/2025 field day with a long name/log.des"));
}

TEST_F(file_chooser, a_name_too_long_for_the_window_keeps_what_tells_it_from_the_others)
{
    for (const auto* name :
         {"2024 field day with a long name.DES", "2025 field day with a long name.DES",
          "a-very-long-contest-file-name-2024.DES", "a-very-long-contest-file-name-2025.DES",
          "club contest, the log of station A, as sent.DES",
          "club contest, the log of station B, as sent.DES",
          "club contest, the log of station B, as it was sent in.DES",
          "club contest, the log of station C, as it was sent in.DES"})
        files.write(name, "");
    files.write("a directory with a long name/X.DES", "");
    open("\\*.DES");
    std::vector<std::string> shown;
    // The root has no "..", so the directory and the eight files fill the nine rows exactly.
    for (int y = 6; y < 15; ++y)
        shown.push_back(screen.at(51, y, 19));
    // The letter that tells the stations apart is kept, near the end or from the middle. For
    // station B the letter alone would not do, as two names have it, so one also shows the 'i' of
    // "as it".
    EXPECT_THAT(shown, ElementsAre("a direc...ong name\\", "2024 fie...name.DES", "2025 fie...name.DES",
                                   "a-very-l...2024.DES", "a-very-l...2025.DES", "cl...A, as sent.DES",
                                   "... B, as i...n.DES", "cl...B, as sent.DES", "...tation C...n.DES"));
}

TEST_F(file_chooser, a_name_that_cannot_be_kept_is_not_taken_and_says_why)
{
    const struct {
        bool dir;
        const char* name;
        // A control code appears as '^' and the character 64 away from it: 10 gives 'J', 27 gives
        // '[' and 127 gives '?'. Of a name with backslashes only the part after the last one is
        // shown.
        const char* complaint;
    } cases[] = {
        {true, "back\\slash", "back\\slash cannot be entered: '\\' separates directories!"},
        {false, "file\\with\\backslash.DES", "backslash.DES cannot be opened: '\\' separates directories!"},
        {false, "nl\nx.DES", "nl^Jx.DES cannot be opened: its name holds a control code!"},
        {false, "cr\r.DES", "cr^M.DES cannot be opened: its name holds a control code!"},
        {false, "esc\x1B[2J.DES", "esc^[[2J.DES cannot be opened: its name holds a control code!"},
        {false, "del\x7F.DES", "del^?.DES cannot be opened: its name holds a control code!"},
        {true, "tab\there", "tab^Ihere cannot be entered: its name holds a control code!"},
        {true, "nl\nx", "nl^Jx cannot be entered: its name holds a control code!"},
    };
    int number = 0;
    for (const auto& [dir, name, complaint] : cases) {
        // Directories come first, then files; ".." heads the list and "Y.DES" sorts before the others.
        const auto folder = core::format("case%d/", number++);
        // Writing X.DES below the name turns the name itself into a directory.
        files.write(folder + name + (dir ? "/X.DES" : ""), "");
        files.write(folder + "Y.DES", "");
        const int row = dir ? 1 : 2;
        open(folder + "*.DES");
        press(key::down, row);
        type("\r");
        EXPECT_THAT(screen.row(6), HasSubstr("Error")) << complaint;
        EXPECT_THAT(screen.row(8), HasSubstr(complaint));
        type("\r");
        // Once the message is gone, the bar must still be on the refused entry; the next key
        // counts from there to reach Y.DES.
        EXPECT_EQ(screen.attribute(50, 6 + row), menuinvcol) << complaint;
        press(dir ? key::down : key::up);
        type("\r");
        EXPECT_EQ(picked, files.path(folder + "Y.DES")) << complaint;
    }
}

TEST_F(file_chooser, names_that_the_pc_cannot_show_are_spelled_or_coded_so_that_each_is_told_apart)
{
    for (const auto* name :
         {"Зима.DES", "Лето.DES", "日本-2024.DES", "中国-2024.DES", "Χειμώνας.DES", "Καλοκαίρι.DES"})
        files.write(name, "");
    open("\\*.DES");
    std::vector<std::string> shown;
    for (int y = 6; y < 12; ++y)
        shown.push_back(screen.at(51, y, 19));
    // The order is that of the real names, not of their spelling: Greek stands before Cyrillic in
    // Unicode, so "Cheimonas" comes ahead of "Zima" but after "Kalokairi".
    EXPECT_THAT(shown, ElementsAre("Kalokairi.DES      ", "Cheimonas.DES      ", "Zima.DES           ",
                                   "Leto.DES           ", "<4E2D><5...2024.DES", "<65E5><6...2024.DES"));
    press(key::down, 3);
    type("\r");
    // What is returned is the name on the host, not the Latin letters on the screen.
    EXPECT_EQ(picked, "\\Лето.DES");
}

TEST_F(file_chooser, a_long_list_scrolls_to_its_last_entry)
{
    for (int number = 0; number < 300; ++number)
        files.write(core::format("%03d.DES", number), "");
    open("\\*.DES");
    EXPECT_EQ(screen.at(49, 6, 1) + screen.at(49, 14, 1), "█↓");
    // Nine steps from entry 0 lead to 009, one below the window, so the list moves by one and 001
    // is on top.
    press(key::down, 9);
    EXPECT_EQ(screen.at(49, 6, 9), "↑ 001.DES");
    // More steps than entries: the bar stops at the last one and does not wrap round.
    press(key::down, 400);
    EXPECT_EQ(screen.at(49, 14, 9), "█ 299.DES");
    type("\r");
    EXPECT_EQ(picked, "\\299.DES");
}

TEST_F(file_chooser, with_nothing_to_list_it_closes_at_once)
{
    open("\\*.DES");
    // With neither a file nor a directory, and no ".." in the root, there is nothing to put the
    // bar on.
    EXPECT_FALSE(running() || picked);
}

} // namespace
} // namespace services
