/*
 * Plays keys into the line editor, the path editor and a form, and checks the text, the way out,
 * the beeps and the cells on the screen. The fixture starts an editor that works on its text
 * member while the test presses keys; input_path and the form run within the test itself, so their
 * keys are typed beforehand.
 */
#include "core/text.h"
#include "services/form.h"
#include "services/line_editor.h"
#include "support/pc_test.h"

namespace services {
namespace {

/// Every control character that the editor has no meaning for.
std::string meaningless_controls()
{
    std::string controls;
    // Code 0 is left out; it would end the key list where the test passes it on as a C string.
    for (char code = 1; code < ' '; ++code)
        if (!core::contains("\b\t\r\x1B", std::string_view(&code, 1)))
            controls += code;
    return controls;
}

class editing : public support::pc_test {
protected:
    void edit_in(field place, std::string initial)
    {
        // An editor that is still running works on text, so it has to end before text is replaced.
        stop();
        text = std::move(initial);
        start([this, place] { result = input_string(place, menuinvcol, text); });
    }

    /// '<' and '>' are the cursor keys, '^' is Ins, '~' Del and '!' F1.
    void play(std::string_view keys)
    {
        // A sign and its key share the same index, so the two lists must keep the same order.
        constexpr std::string_view signs = "<>^~!";
        constexpr std::array meanings{key::left, key::right, key::ins, key::del, key::f1};
        for (const char sign : keys)
            press(signs.find(sign) != std::string_view::npos ? meanings[signs.find(sign)]
                                                             : platform::character_key(sign));
    }

    std::string text;
    edit_result result = edit_result::esc;
};

TEST_F(editing, keys_edit_the_text_as_the_mode_says)
{
    using enum edit_result;
    const auto ignored = meaningless_controls() + '\r';
    // The cursor key comes first here, so a control code that was wrongly inserted would show
    // before the 'C'.
    const auto ignored_after_left = '<' + ignored;
    const struct {
        unsigned mode;
        const char* keys;
        const char* text;
        edit_result result;
        // The field holds four characters. The first one typed replaces the old text, unless a
        // cursor key or Tab came before; F1 and control codes change nothing about that. Esc still
        // leaves the edited text. In the beep cases a key finds no room or nothing to delete,
        // while characters that the mode bars are dropped silently.
        std::size_t beeps = 0;
    } cases[] = {
        {0, "X\r", "X", enter},
        {0, "!X\r", "X", enter},
        {0, ignored.c_str(), "ABC", enter},
        {edit::insert, ignored_after_left.c_str(), "ABC", enter},
        {0, "<X\r", "ABX", enter},
        {edit::insert, "<X\r", "ABXC", enter},
        {0, "<^X\x1B", "ABXC", esc},
        {0, "<<<<\b~\r", "BC", enter, 1},
        {0, "\tX\r", "ABCX", enter},
        {edit::tab_leaves, "\t", "ABC", tab},
        {edit::digits, "x1y2\r", "12", enter},
        {edit::upper_case | edit::slash, "a-p\xE1\r", "A/P/", enter},
        {0, "12345<6\r", "1236", enter, 1},
        {edit::insert, "1234<5\r", "1234", enter, 1},
        {edit::leave_when_full, "12345", "1234", tab},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.keys);
        tones.clear();
        edit_in({10, 5, 4, test.mode}, "ABC");
        play(test.keys);
        EXPECT_FALSE(running());
        EXPECT_EQ(text, test.text);
        EXPECT_EQ(result, test.result);
        EXPECT_EQ(tones.size(), test.beeps);
    }
}

TEST_F(editing, a_long_text_scrolls_between_arrows)
{
    edit_in({10, 5, 20, edit::insert, 10}, "0123456789ABCDE");
    EXPECT_EQ(screen.at(10, 5, 11), "◄6789ABCDE ");
    // Until a key is pressed the text has this colour of its own, afterwards the plain one.
    EXPECT_EQ(screen.attribute(12, 5), 0xE2);
    EXPECT_EQ(screen.cursor(), std::pair(20, 5));

    press(key::left, 11);
    // Eleven steps back from the end at 15 put the cursor on '4', which the left arrow covers, as
    // the right one covers 'E'.
    EXPECT_EQ(screen.at(10, 5, 11), "◄56789ABCD►");
    EXPECT_EQ(screen.attribute(12, 5), menuinvcol);
    // Del takes the '4', two steps lead to the '7' and the backspace removes the '6'.
    play("~>>\b");
    EXPECT_EQ(screen.at(10, 5, 11), "◄5789ABCDE ");
    EXPECT_EQ(screen.cursor(), std::pair(12, 5));
    type("\r");
    // On leaving, the text is shown from its start again, without arrows.
    EXPECT_EQ(screen.at(10, 5, 11), "01235789AB ");
}

TEST_F(editing, a_path_keeps_a_directory_that_the_pc_cannot_spell)
{
    std::string path = "/home/Łukasz/A.SDF";
    // The backspace comes first, so the path is edited and not replaced. 'Ł' has no character on
    // the PC, yet it must come back unchanged.
    type("\b\b\bCSV\r");
    EXPECT_EQ(input_path({0, 0, longest_path, 0, 10}, menuinvcol, path), edit_result::enter);
    EXPECT_EQ(path, "/home/Łukasz/A.CSV");
}

TEST_F(editing, a_stray_key_on_a_button_moves_on_the_way_the_focus_was_going)
{
    form dialog;
    dialog.add_field({10, 5, 4}, text);
    dialog.add_ok_button({10, 7, "OK"});
    dialog.add_abort_button({30, 7, "Abort"});

    // Tab leads to OK, the stray 'x' goes on to Abort, and Enter there gives false. In the second
    // run the focus moves backwards, so the same 'x' ends in a yes.
    type("\tx\r");
    EXPECT_FALSE(dialog.run());
    press(key::shift_tab);
    type("x\r");
    EXPECT_TRUE(dialog.run());
}

} // namespace
} // namespace services
