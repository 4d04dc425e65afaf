#include "core/text.h"
#include "services/file_chooser.h"
#include "support/pc_test.h"

namespace services {
namespace {

class file_chooser : public support::pc_test {
protected:
    void open(const std::string& mask)
    {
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
    type("\r");
    EXPECT_EQ(screen.at(49, 6, 5) + screen.at(49, 7, 23) + screen.at(49, 8, 4) + screen.at(49, 9, 7),
              "█ ..\\█ 2025 fi...ong name\\ ██ b\\█ A.DES");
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
    for (int y = 6; y < 15; ++y)
        shown.push_back(screen.at(51, y, 19));
    EXPECT_THAT(shown, ElementsAre("a direc...ong name\\", "2024 fie...name.DES", "2025 fie...name.DES",
                                   "a-very-l...2024.DES", "a-very-l...2025.DES", "cl...A, as sent.DES",
                                   "... B, as i...n.DES", "cl...B, as sent.DES", "...tation C...n.DES"));
}

TEST_F(file_chooser, a_directory_whose_name_holds_a_backslash_is_not_entered_and_says_why)
{
    files.write("a/back\\slash/X.DES", "");
    files.write("a/Y.DES", "");
    open("a/*.DES");
    press(key::down);
    type("\r");
    EXPECT_THAT(screen.row(6), HasSubstr("Error"));
    EXPECT_THAT(screen.row(8), HasSubstr("back\\slash cannot be entered: '\\' separates directories!"));
    type("\r");
    EXPECT_EQ(screen.attribute(50, 7), menuinvcol);
    press(key::down);
    type("\r");
    EXPECT_EQ(picked, files.path("a/Y.DES"));
}

TEST_F(file_chooser, a_file_whose_name_holds_a_backslash_is_not_picked_and_says_why)
{
    files.write("a/file\\with\\backslash.DES", "");
    files.write("a/Y.DES", "");
    open("a/*.DES");
    press(key::down, 2);
    type("\r");
    EXPECT_THAT(screen.row(8), HasSubstr("backslash.DES cannot be opened: '\\' separates directories!"));
    type("\r");
    EXPECT_EQ(screen.attribute(50, 8), menuinvcol);
    press(key::up);
    type("\r");
    EXPECT_EQ(picked, files.path("a/Y.DES"));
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
    EXPECT_THAT(shown, ElementsAre("Kalokairi.DES      ", "Cheimonas.DES      ", "Zima.DES           ",
                                   "Leto.DES           ", "<4E2D><5...2024.DES", "<65E5><6...2024.DES"));
    press(key::down, 3);
    type("\r");
    EXPECT_EQ(picked, "\\Лето.DES");
}

TEST_F(file_chooser, a_long_list_scrolls_to_its_last_entry)
{
    for (int number = 0; number < 300; ++number)
        files.write(core::format("%03d.DES", number), "");
    open("\\*.DES");
    EXPECT_EQ(screen.at(49, 6, 1) + screen.at(49, 14, 1), "█↓");
    press(key::down, 9);
    EXPECT_EQ(screen.at(49, 6, 9), "↑ 001.DES");
    press(key::down, 400);
    EXPECT_EQ(screen.at(49, 14, 9), "█ 299.DES");
    type("\r");
    EXPECT_EQ(picked, "\\299.DES");
}

TEST_F(file_chooser, with_nothing_to_list_it_closes_at_once)
{
    open("\\*.DES");
    EXPECT_FALSE(running() || picked);
}

} // namespace
} // namespace services
