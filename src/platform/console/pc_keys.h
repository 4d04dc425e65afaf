#pragma once

// What DOS makes of a key, whether it was pressed in the window or in a terminal.

#include "platform/keyboard.h"

#include <deque>
#include <optional>
#include <string_view>

namespace platform {

namespace modifier {
/// Added up, they are one less than the number that a terminal sends.
enum : int { plain = 0, shift = 1, alt = 2, ctrl = 4, meta = 8 };
} // namespace modifier

/// A key that types nothing, with modifiers held. None for a combination that the programs don't know.
std::optional<key> modified(key pressed, int held);

/// Alt with A to Z, in either case.
key alt_key(char letter);

/// The key that types one UTF-8 character. None if it is a control character or the PC lacks it.
std::optional<key> typed_key(std::string_view character);

/// The number of bytes of the UTF-8 character that begins so.
std::size_t utf8_length(char first);

/// Removes the oldest key.
std::optional<key> take_first(std::deque<key>& keys);

} // namespace platform
