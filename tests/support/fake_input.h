#pragma once

#include "platform/standard_input.h"

#include <string>

namespace support {

/// Standard input that gives what is `pending`, and then ends.
class fake_input final : public platform::input_stream {
public:
    bool is_interactive() const override { return interactive; }
    std::optional<char> next_key() override { return next_byte(); }

    std::optional<char> next_byte() override
    {
        if (pending.empty())
            return std::nullopt;
        const char byte = pending.front();
        pending.erase(0, 1);
        return byte;
    }

    std::string pending;
    bool interactive = false;
};

} // namespace support
