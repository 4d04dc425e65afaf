#include "platform/console/pc_keys.h"

#include "platform/encoding.h"

#include <algorithm>
#include <bit>

namespace platform {

std::optional<key> modified(key pressed, int held)
{
    const bool with_alt = held == modifier::alt || held == modifier::meta;
    if (with_alt && pressed == key::f1)
        return key::alt_f1;
    if (with_alt && pressed == key::f2)
        return key::alt_f2;
    if (held == modifier::ctrl && pressed == key::up)
        return key::ctrl_up;
    if (held == modifier::ctrl && pressed == key::down)
        return key::ctrl_down;
    // To DOS, Shift makes another key of a function key, but not of a cursor key.
    const bool is_function_key = pressed >= key::f1 && pressed <= key::f10;
    if (held == modifier::plain || (held == modifier::shift && !is_function_key))
        return pressed;
    return std::nullopt;
}

key alt_key(char letter)
{
    // Each letter stands at the place of its scan code.
    constexpr std::string_view letter_keys = "................QWERTYUIOP....ASDFGHJKL.....ZXCVBNM";
    return extended_key(static_cast<std::uint8_t>(letter_keys.find(upper(letter))));
}

std::optional<key> typed_key(std::string_view character)
{
    if (character.empty() || !is_utf8(character))
        return std::nullopt;
    const char code = cp437(character).front();
    // Beyond ASCII only the upper half: '←' has the code of Esc, and '♪' that of Enter.
    const bool is_typed = character.size() == 1 ? code >= ' ' && code <= '~' : (code & 0x80) != 0;
    return is_typed ? std::optional(character_key(code)) : std::nullopt;
}

std::size_t utf8_length(char first)
{
    return std::max(std::countl_one(static_cast<std::uint8_t>(first)), 1);
}

std::optional<key> take_first(std::deque<key>& keys)
{
    if (keys.empty())
        return std::nullopt;
    const key first = keys.front();
    keys.pop_front();
    return first;
}

} // namespace platform
