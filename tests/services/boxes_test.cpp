/*
 * Drives message and question boxes with typed keys and checks their frames, answers and shadows
 * on the emulated screen. A box that waits for input is launched with start(), which lets the test
 * look at the screen before it types on. Questions whose answer matters are called directly
 * instead, with their keys queued beforehand.
 */
#include "services/boxes.h"
#include "services/window.h"
#include "support/pc_test.h"

namespace services {
namespace {

using boxes = support::pc_test;

TEST_F(boxes, a_message_waits_for_enter_and_leaves_the_screen_as_it_was)
{
    // The dots make covered cells visible, so the comparison at the end shows that the box has put
    // back what lay under it.
    dfill(whole_screen(), '.', textcol);
    const auto before = platform::video();

    start([] { ok_box("Error", "Invalid input"); });
    EXPECT_EQ(screen.at(19, 5, 44), ".█▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀█..");
    EXPECT_EQ(screen.at(19, 6, 44), ".█                 Error                 █..");
    EXPECT_EQ(screen.at(19, 8, 44), ".█             Invalid input             █..");
    EXPECT_EQ(screen.at(19, 10, 44), ".█                    OK    ▄            █..");
    EXPECT_EQ(screen.at(19, 11, 44), ".█                 ▀▀▀▀▀▀▀▀▀▀            █..");
    EXPECT_EQ(screen.attribute(37, 10), activebuttoncol);

    // Escape, blank and a letter leave the message open; Enter closes it.
    type("\x1B y");
    EXPECT_TRUE(running());
    type("\r");
    EXPECT_FALSE(running());
    EXPECT_EQ(platform::video(), before);
}

TEST_F(boxes, a_box_grows_with_its_texts_but_never_leaves_the_screen)
{
    const struct {
        std::size_t title;
        std::size_t text;
        int left;
        int right;
    } cases[] = {{5, 36, 20, 60}, {5, 50, 13, 67}, {45, 5, 16, 65}, {300, 300, 3, 77}};
    for (const auto& test : cases) {
        start([&] { ok_box(std::string(test.title, 't'), std::string(test.text, 'x')); });
        EXPECT_EQ(screen.at(test.left - 1, 8, 3) + screen.at(test.right - 1, 8, 3), " █  █ ") << test.text;
        type("\r");
    }
}

TEST_F(boxes, questions_are_answered_by_button_or_letter)
{
    const struct {
        bool (*box)(std::string_view, std::string_view);
        const char* keys;
        bool answer;
    } cases[] = {
        {ok_abort_box, "\r", true}, {ok_abort_box, " \r", false}, {ok_abort_box, " \t\r", true},
        {ok_abort_box, " o", true}, {ok_abort_box, "yA", false},  {ok_abort_box, "\x1B", false},
        {yes_no_box, " y", true},   {yes_no_box, " J", true},     {yes_no_box, "on", false},
    };
    for (const auto& [box, keys, answer] : cases) {
        type(keys);
        EXPECT_EQ(box("Question", "Sure?"), answer) << keys;
    }

    press(key::right, 2);
    type("\r");
    EXPECT_FALSE(yes_no_box("Question", "Sure?"));

    y_means_yes = false;
    // The y is now ignored like other foreign letters, so the n decides; if it still counted, the
    // answer would be true.
    type("yn");
    EXPECT_FALSE(yes_no_box("Question", "Sure?"));
}

TEST_F(boxes, a_shadow_dims_what_it_falls_on)
{
    // In the shadow a bright colour drops by 8 and a dark one turns black, for text and background
    // alike: 0x9E becomes 0x16, and 0x07 becomes 0x00.
    for (const auto& [lit, shaded] : {std::pair{0x1F, 0x07}, {0x9E, 0x16}, {0x07, 0x00}}) {
        dclrscr(static_cast<attribute>(lit));
        const auto window = make_win({10, 5, 20, 8}, menucol);
        // The shadow covers two columns to the right and one row below. It starts one row under
        // the top edge and two columns in from the left, and the second list holds the cells just
        // outside it.
        for (const auto& [x, y] : {std::pair{21, 6}, {22, 8}, {12, 9}, {22, 9}})
            EXPECT_EQ(screen.attribute(x, y), shaded);
        for (const auto& [x, y] : {std::pair{21, 5}, {23, 8}, {11, 9}, {12, 10}})
            EXPECT_EQ(screen.attribute(x, y), lit);
    }
}

TEST_F(boxes, a_file_of_the_program_directory_is_named_from_its_root_as_a_contest_file_is)
{
    start([&] { write_error_box(files.path("PRINTER.QX")); });
    EXPECT_EQ(screen.at(25, 8, 30), "\\PRINTER.QX cannot be written!");
}

} // namespace
} // namespace services
