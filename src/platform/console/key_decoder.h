#pragma once

#include "platform/keyboard.h"

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Turns what a terminal sends into the keys of a PC. It knows the dialects of xterm, rxvt, the multiplexers
/// and the Linux console all at once, because TERM often names another terminal than the one that sends.
/// What a PC has no key for is dropped whole.
class key_decoder {
public:
    /// The bytes may end in the middle of a key.
    void feed(std::string_view bytes);

    /// How long the rest of a key that has begun is worth waiting for. None if no key has begun.
    std::optional<std::chrono::milliseconds> patience() const;
    /// The rest did not come. A lone Esc is then the Esc key.
    void give_up();

    bool has_key() const { return !keys_.empty(); }
    std::optional<key> take_key();

private:
    std::string unfinished_;
    std::deque<key> keys_;
    bool after_return_ = false;
};

} // namespace platform
