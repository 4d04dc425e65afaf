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
              "█ ..\\█ 2025 field day wit\\ ██ b\\█ A.DES");
    for (int level = 0; level < 2; ++level) {
        press(key::down);
        type("\r");
    }
    EXPECT_EQ(picked, files.path("a/2025 field day with a long name/log.des"));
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
