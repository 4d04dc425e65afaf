/*
 * Sorts SDL's keyboard events into one queue of PC keys. A press queues a key only if it is a
 * command; the text event that follows queues characters, and consults the remembered press to
 * tell whether it should type at all. Both add at the back and take_key removes from the front, so
 * a press has to be delivered before its text.
 */
#include "platform/console/window_keys.h"

#include "platform/console/pc_keys.h"
#include "platform/encoding.h"

#include <algorithm>
#include <array>
#include <span>

namespace platform {
namespace {

struct command_key {
    SDL_Keycode code;
    key pressed;
};

constexpr auto command_keys = std::to_array<command_key>({
    {SDLK_RETURN, key::enter},
    {SDLK_KP_ENTER, key::enter},
    {SDLK_ESCAPE, key::esc},
    {SDLK_BACKSPACE, key::backspace},
    {SDLK_TAB, key::tab},
    {SDLK_INSERT, key::ins},
    {SDLK_DELETE, key::del},
    {SDLK_HOME, key::home},
    {SDLK_END, key::end},
    {SDLK_PAGEUP, key::page_up},
    {SDLK_PAGEDOWN, key::page_down},
    {SDLK_UP, key::up},
    {SDLK_DOWN, key::down},
    {SDLK_LEFT, key::left},
    {SDLK_RIGHT, key::right},
    {SDLK_F1, key::f1},
    {SDLK_F2, key::f2},
    {SDLK_F3, key::f3},
    {SDLK_F4, key::f4},
    {SDLK_F5, key::f5},
    {SDLK_F6, key::f6},
    {SDLK_F7, key::f7},
    {SDLK_F8, key::f8},
    {SDLK_F9, key::f9},
    {SDLK_F10, key::f10},
});

// Consulted only while the keypad is not typing digits, unlike the keypad's Enter, which is in the
// table above and works whatever Num Lock says.
constexpr auto keypad_keys = std::to_array<command_key>({
    {SDLK_KP_7, key::home},
    {SDLK_KP_8, key::up},
    {SDLK_KP_9, key::page_up},
    {SDLK_KP_4, key::left},
    {SDLK_KP_6, key::right},
    {SDLK_KP_1, key::end},
    {SDLK_KP_2, key::down},
    {SDLK_KP_3, key::page_down},
    {SDLK_KP_0, key::ins},
    {SDLK_KP_PERIOD, key::del},
});

/// With these a key types nothing. The right Alt key is not among them, since it may be AltGr.
constexpr int command_modifiers = KMOD_LALT | KMOD_CTRL | KMOD_GUI;

bool holds(const SDL_Keysym& symbol, int any_of)
{
    return (symbol.mod & any_of) != 0;
}

int modifiers_of(const SDL_Keysym& symbol)
{
    return (holds(symbol, KMOD_SHIFT) ? modifier::shift : 0) | (holds(symbol, KMOD_ALT) ? modifier::alt : 0) |
           (holds(symbol, KMOD_CTRL) ? modifier::ctrl : 0);
}

bool is_letter(const SDL_Keysym& symbol)
{
    return symbol.sym >= SDLK_a && symbol.sym <= SDLK_z;
}

std::optional<key> look_up(std::span<const command_key> table, const SDL_Keysym& symbol)
{
    const auto found = std::ranges::find(table, symbol.sym, &command_key::code);
    return found != table.end() ? modified(found->pressed, modifiers_of(symbol)) : std::nullopt;
}

// None means that the press is no command, and whatever it types is left to the text event.
std::optional<key> command_of(const SDL_Keysym& symbol)
{
    if (holds(symbol, KMOD_GUI))
        return std::nullopt;
    // Only the left Alt counts here; a letter with the right one is decided in type(), once it is
    // known what the layout made of it.
    if (is_letter(symbol) && holds(symbol, KMOD_LALT))
        return alt_key(static_cast<char>(symbol.sym));
    // Ctrl+C gives 'c' - 'a' + 1 = 3, the ASCII control character. type() ignores text while Ctrl
    // is held, so it can't be queued twice.
    if (is_letter(symbol) && holds(symbol, KMOD_CTRL))
        return character_key(static_cast<char>(symbol.sym - SDLK_a + 1));
    if (symbol.sym == SDLK_TAB && modifiers_of(symbol) == modifier::shift)
        return key::shift_tab;
    if (const auto command = look_up(command_keys, symbol))
        return command;
    // Shift reverses Num Lock. With exactly one of them the 7 types a digit, which comes as text;
    // with both or neither it is Home.
    const bool keypad_types = holds(symbol, KMOD_NUM) != holds(symbol, KMOD_SHIFT);
    return keypad_types ? std::nullopt : look_up(keypad_keys, symbol);
}

} // namespace

void window_keys::press(const SDL_Keysym& symbol)
{
    last_press_ = symbol;
    if (const auto command = command_of(symbol))
        keys_.push_back(*command);
}

void window_keys::type(std::string_view text)
{
    if (holds(last_press_, command_modifiers))
        return;
    // AltGr would have typed something other than the key's own letter.
    if (holds(last_press_, KMOD_RALT) && is_letter(last_press_) && text.size() == 1 &&
        upper(text.front()) == upper(static_cast<char>(last_press_.sym))) {
        // Right Alt with E that typed "e" becomes Alt+E. Had it typed "€", three bytes long, the
        // loop below would queue the character instead.
        keys_.push_back(alt_key(text.front()));
        return;
    }
    while (!text.empty()) {
        // substr stops at the end of the text, so a character cut short is removed by its real
        // size.
        const auto character = text.substr(0, utf8_length(text.front()));
        if (const auto typed = typed_key(character))
            keys_.push_back(*typed);
        text.remove_prefix(character.size());
    }
}

std::optional<key> window_keys::take_key()
{
    return take_first(keys_);
}

} // namespace platform
