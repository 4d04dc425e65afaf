/*
 * Turns waiting times into points on the steady clock and back, so that a wait interrupted and
 * resumed still ends on time.
 */
#pragma once

#include <chrono>
#include <optional>

namespace platform {

/// When a wait ends. None is never.
using deadline = std::optional<std::chrono::steady_clock::time_point>;

inline deadline after(std::optional<std::chrono::milliseconds> time)
{
    return time ? deadline(std::chrono::steady_clock::now() + *time) : std::nullopt;
}

inline deadline earlier(deadline one, deadline other)
{
    return one && (!other || *one < *other) ? one : other;
}

inline std::optional<std::chrono::milliseconds> time_until(deadline end)
{
    if (!end)
        return std::nullopt;
    // Rounded up, since 0.4 ms cut to 0 would end a wait too early. Once the deadline has passed,
    // the result is zero or negative.
    return std::chrono::ceil<std::chrono::milliseconds>(*end - std::chrono::steady_clock::now());
}

inline bool has_passed(deadline end)
{
    return end && std::chrono::steady_clock::now() >= *end;
}

} // namespace platform
