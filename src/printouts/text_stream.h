#pragma once

#include <string>
#include <string_view>

namespace printouts {

/// A text file or a printout in the making, in code page 437. Every LF written becomes CR LF.
class text_stream {
public:
    void put(std::string_view text);
    /// Formats like core::format(), so the format may hold "│" as it looks.
    [[gnu::format(printf, 2, 3)]] void printf(const char* pattern, ...);

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

} // namespace printouts
