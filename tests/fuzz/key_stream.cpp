/*
 * Turns bytes into what a user and a failing disk do to a program on the fake PC. encode_keys()
 * makes such bytes from a readable script, and key_stream plays them back whenever the program
 * waits for a key. Both go by the same table of steps, so a position in it is part of the
 * encoding. Pauses pass on the PC's own clock, and a disk failure is set up before the next key is
 * handed over.
 */
#include "fuzz/key_stream.h"

#include "core/text.h"
#include "platform/process.h"

#include <algorithm>
#include <utility>

namespace fuzz {
namespace {

using namespace std::chrono_literals;
using platform::key;
using std::chrono::milliseconds;
using disk_call = support::fake_disk::call;

/// What can happen besides a character being typed.
struct step {
    std::string_view name;
    std::optional<key> pressed;
    // Time that must pass before the next step is taken.
    milliseconds pause{};
    std::optional<disk_call> failing;
};

constexpr step steps[] = {
    {"Enter", key::enter},
    {"Esc", key::esc},
    {"Tab", key::tab},
    {"ShiftTab", key::shift_tab},
    {"Up", key::up},
    {"Down", key::down},
    {"Left", key::left},
    {"Right", key::right},
    {"Home", key::home},
    {"End", key::end},
    {"PageUp", key::page_up},
    {"PageDown", key::page_down},
    {"Ins", key::ins},
    {"Del", key::del},
    {"CtrlUp", key::ctrl_up},
    {"CtrlDown", key::ctrl_down},
    {"F1", key::f1},
    {"F2", key::f2},
    {"F3", key::f3},
    {"F4", key::f4},
    {"F5", key::f5},
    {"F6", key::f6},
    {"F7", key::f7},
    {"F8", key::f8},
    {"F9", key::f9},
    {"F10", key::f10},
    {"AltF1", key::alt_f1},
    {"AltF2", key::alt_f2},
    {"AltX", key::alt_x},
    {.name = "Minute", .pause = 1min},
    {.name = "Hours", .pause = 150min},
    {.name = "OpenFails", .failing = disk_call::open},
    {.name = "WriteFails", .failing = disk_call::write},
    {.name = "SyncFails", .failing = disk_call::sync},
    {.name = "RenameFails", .failing = disk_call::rename},
};

/// These bytes go round the steps, so that random ones often hit them. All others are characters.
constexpr unsigned first_step = 0x80;
// The range holds 105 bytes for 35 steps, so three bytes lead to each: 0x80, 0xA3 and 0xC6 are all
// Enter. A change to the table calls for another look at this bound.
constexpr unsigned last_step = 0xE8;

// "Down*3" gives the name Down and the count 3; Down has index 5, so the result is three bytes of
// 0x85. An unknown name aborts, as the script itself is wrong.
std::string encode_step(std::string_view text)
{
    const auto name = text.substr(0, text.find('*'));
    const auto times = name == text ? 1 : core::to_number(text.substr(name.size() + 1));
    const auto* const found = std::ranges::find(steps, name, &step::name);
    if (found == std::end(steps))
        std::abort();
    return std::string(times, static_cast<char>(first_step + (found - steps)));
}

} // namespace

std::string encode_keys(std::string_view script)
{
    std::string bytes;
    while (!script.empty()) {
        // The length takes in both braces: "{F10}" is 5 long, with 3 characters between them.
        const auto length = script.starts_with('{') ? script.find('}') + 1 : 1;
        bytes += length > 1 ? encode_step(script.substr(1, length - 2)) : std::string(1, script.front());
        script.remove_prefix(length);
    }
    return bytes;
}

// Takes the place of the present display but keeps it, to answer for adapter and mode and to be
// put back at the end. The bytes are only viewed and must outlive the stream.
key_stream::key_stream(support::fake_pc& pc, std::string_view bytes)
    : pc_(pc), monitor_(std::exchange(platform::pc().monitor, this)), bytes_(bytes)
{
}

key_stream::~key_stream()
{
    platform::pc().monitor = monitor_;
}

std::optional<key> key_stream::wait_key(std::optional<milliseconds> timeout)
{
    static const bool watched = platform::environment("FUZZ_SCREENS").has_value();
    if (watched)
        std::fprintf(stderr, "%s\n", pc_.screen.is_graphic() ? "(a picture)" : pc_.screen.text().c_str());

    // A pause can outlast a timeout. With a minute to pass and a timeout of 20 seconds, no key is
    // returned and 40 seconds are left for the next call.
    for (auto left = timeout.value_or(milliseconds::max());;) {
        const auto waited = std::min(pause_, left);
        platform::pc().clock->sleep(waited);
        pause_ -= waited;
        left -= waited;
        if (left <= 0ms)
            return std::nullopt;
        // Pauses and disk failures bring no key, so the loop goes on to the step behind them.
        if (const auto pressed = next_step())
            return pressed;
    }
}

std::optional<key> key_stream::next_step()
{
    if (bytes_.empty())
        throw support::power_off{};
    const auto code = static_cast<std::uint8_t>(bytes_.front());
    bytes_.remove_prefix(1);
    if (code < first_step || code > last_step)
        return platform::character_key(static_cast<char>(code));

    const auto& next = steps[(code - first_step) % std::size(steps)];
    pause_ = next.pause;
    if (next.failing)
        pc_.disk.fail_once(*next.failing);
    return next.pressed;
}

} // namespace fuzz
