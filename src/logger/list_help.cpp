/*
 * Draws one page of key names with their meanings and holds it until Enter or Esc is pressed. It
 * changes nothing in the log or the editor, so its texts have to be kept in step with
 * list_editor::handle() by hand.
 */
#include "logger/list_help.h"

#include "platform/keyboard.h"
#include "services/prompt.h"
#include "services/window.h"

namespace logger {

using namespace services;

namespace {

using platform::key;

// Keys that share a meaning leave it out, and the neighbouring row carries it for them.
void show_key(int y, std::string_view name, std::string_view meaning = {}, int meaning_x = 0)
{
    dprint(2, y, on_background(color::yellow, menucol), name);
    dprint(meaning_x, y, menucol, meaning);
}

} // namespace

void qso_edit_help()
{
    const auto page = make_page({24, 1, " Key assignments in the QSO-list "}, menucol);
    dfill({25, 2, 55, 2}, box::lower_half, menucol);

    show_key(5, "F4", "- Display current QSO in map", 5);
    show_key(7, "RETURN", "- Edit selected QSO", 9);
    show_key(9, "DEL", "- Delete/invalidate selected QSO", 6);
    show_key(11, "ESC");
    show_key(12, "F9", "- Quit QSO-list, return to logging", 6);
    show_key(14, "ALT-X", "- Quit programme", 8);
    show_key(17, "Cursor-Up/Cursor-Down");
    show_key(18, "Page-Up/Page-Down", "- Browse through the QSO-list", 24);
    show_key(19, "Home/End");

    button{36, 22, "OK"}.paint(true);
    // Other keys are read and dropped, so they do not reach the list behind the page.
    for (key pressed{}; pressed != key::enter && pressed != key::esc;)
        pressed = platform::read_key();
}

} // namespace logger
