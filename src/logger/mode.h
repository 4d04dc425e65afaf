#pragma once

#include <array>
#include <cstddef>

namespace logger {

enum class mode { ssb = 0, cw = 1, aurora = 2 };

struct mode_traits {
    /// Three cells wide, like the report.
    const char* word;
    /// What is sent unless the operator types another.
    const char* default_report;
    std::size_t report_length;
    mode next;
};

constexpr mode_traits traits_of(mode qso_mode)
{
    constexpr std::array<mode_traits, 3> modes{{
        {"SSB", " 59", 2, mode::cw},
        {" CW", "599", 3, mode::aurora},
        {"AUR", "59A", 3, mode::ssb},
    }};
    return modes[static_cast<std::size_t>(qso_mode)];
}

} // namespace logger
