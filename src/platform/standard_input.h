#pragma once

// Standard input, where the command-line programs get their answers. Texts are code page 437.

#include <optional>
#include <string>

namespace platform {

/// The host's standard input, or the tests' fake. At the end of input both reads give none.
class input_stream {
public:
    virtual ~input_stream() = default;

    /// Whether somebody sits in front of it: input and output are both a terminal.
    virtual bool is_interactive() const;
    virtual std::optional<char> next_byte();
    /// On a terminal without echo and without waiting for Enter.
    virtual std::optional<char> next_key();
};

input_stream& host_input();

bool is_interactive();

/// The next line without its end, cut to `limit` characters. None at the end of input.
std::optional<std::string> read_line(std::size_t limit);

/// One key, not echoed. None at the end of input.
std::optional<char> read_single_key();

} // namespace platform
