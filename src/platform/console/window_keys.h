#pragma once

#include "platform/keyboard.h"

#include <SDL_keyboard.h>

#include <deque>
#include <string_view>

namespace platform {

/// Turns SDL's events into the keys of a PC. Characters come from text input, which knows the layout and its
/// dead keys; all else comes from the key presses. What a PC has no key for is dropped.
class window_keys {
public:
    void press(const SDL_Keysym& symbol);
    /// UTF-8. It follows the press that typed it.
    void type(std::string_view text);

    bool has_key() const { return !keys_.empty(); }
    std::optional<key> take_key();

private:
    SDL_Keysym last_press_{};
    std::deque<key> keys_;
};

} // namespace platform
