/*
 * Cuts the bytes of a terminal into tokens, one key or one piece of rubbish each, and queues the
 * keys. feed() scans from the front of the collected bytes; a scan function that cannot decide yet
 * returns none, and the bytes stay for the next call. Whoever feeds it is expected to wait for
 * patience() and then call give_up(), because an Esc alone cannot be told from the start of a
 * sequence by its bytes.
 */
#include "platform/console/key_decoder.h"

#include "platform/console/pc_keys.h"
#include "platform/encoding.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr char escape = '\x1B';
// Every press of Esc alone is held back this long, so it is kept short. A broken sequence holds
// back no such key and may wait longer.
constexpr auto lone_escape_delay = 20ms;
constexpr auto broken_sequence_delay = 500ms;

/// The bytes at the front of the input, and the key they stand for, if any.
struct token {
    // At least 1 and never more than the input has, or feed() would stand still or cut too much.
    std::size_t length;
    std::optional<key> pressed;
};

/// None while the input ends before the token does.
using scanned = std::optional<token>;

struct named_key {
    std::string_view name;
    key pressed;
};

/// By what follows CSI or SS3, without the modifiers.
constexpr auto named_keys = std::to_array<named_key>({
    {"A", key::up},    {"B", key::down},      {"C", key::right},      {"D", key::left},  {"H", key::home},
    {"F", key::end},   {"Z", key::shift_tab}, {"M", key::enter},      {"P", key::f1},    {"Q", key::f2},
    {"R", key::f3},    {"S", key::f4},        {"[A", key::f1},        {"[B", key::f2},   {"[C", key::f3},
    {"[D", key::f4},   {"[E", key::f5},       {"1~", key::home},      {"2~", key::ins},  {"3~", key::del},
    {"4~", key::end},  {"5~", key::page_up},  {"6~", key::page_down}, {"7~", key::home}, {"8~", key::end},
    {"11~", key::f1},  {"12~", key::f2},      {"13~", key::f3},       {"14~", key::f4},  {"15~", key::f5},
    {"17~", key::f6},  {"18~", key::f7},      {"19~", key::f8},       {"20~", key::f9},  {"21~", key::f10},
    {"27u", key::esc},
});

std::optional<key> look_up(std::string_view name, int held)
{
    const auto found = std::ranges::find(named_keys, name, &named_key::name);
    return found != named_keys.end() ? modified(found->pressed, held) : std::nullopt;
}

int modifiers_in(std::string_view digits)
{
    // Terminals send the held keys plus one: "5" gives 4, which is Ctrl. The 1 stays if there are
    // no digits, and so means that nothing is held.
    int number = 1;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return std::max(number, 1) - 1;
}

std::optional<key> csi_key(std::string_view parameters, char last)
{
    const auto first = parameters.substr(0, parameters.find(';'));
    const int held =
        first == parameters ? modifier::plain : modifiers_in(parameters.substr(first.size() + 1));
    // With modifiers a letter key gets a leading 1 that is not part of its name: "1;5A" is looked
    // up as "A" with Ctrl held. In "1~" the 1 is the name itself and stays.
    const bool is_letter_key = first == "1" && last != '~';
    return look_up(std::string(is_letter_key ? "" : first) + last, held);
}

std::optional<key> ss3_key(std::string_view parameters, char last)
{
    // rxvt has forms of its own for Ctrl with the arrows.
    if (last == 'a' || last == 'b')
        return last == 'a' ? key::ctrl_up : key::ctrl_down;
    // A keypad left in application mode sends its characters moved up by 64.
    if (last >= 'j' && last <= 'y')
        return character_key(static_cast<char>(last - 64));
    // Without a semicolon find() gives npos, and npos + 1 is 0, so the whole text is read: "5" and
    // "1;5" both mean Ctrl.
    return look_up({&last, 1}, modifiers_in(parameters.substr(parameters.find(';') + 1)));
}

/// Esc [ or Esc O, parameters, and a final byte.
scanned scan_sequence(std::string_view input)
{
    // The Linux console's F1 to F5 have a second bracket; rxvt ends its shifted keys with '$'.
    std::size_t end = input.starts_with("\x1B[[") ? 3 : 2;
    while (end < input.size() && input[end] >= ' ' && input[end] < '@' && input[end] != '$')
        ++end;
    if (end == input.size())
        return std::nullopt;
    const char last = input[end];
    // The stray byte is not part of the token, as it may begin the next key: in Esc [ 1 Esc [ A
    // the first three bytes are dropped and Up still arrives.
    if (last < ' ' || last > '~')
        return token{end, std::nullopt};
    const auto parameters = input.substr(2, end - 2);
    return token{end + 1, input[1] == '[' ? csi_key(parameters, last) : ss3_key(parameters, last)};
}

bool starts_sequence(std::string_view input)
{
    return input.starts_with("\x1B[") || input.starts_with("\x1BO");
}

/// Some terminals put Esc before a function key for Alt. In any other case the first Esc is a key of its own.
scanned scan_double_escape(std::string_view input)
{
    const auto rest = input.substr(1);
    if (!starts_sequence(rest))
        return rest.size() > 1 ? scanned{{1, key::esc}} : std::nullopt;
    // Esc Esc [ 1 1 ~ is Alt-F1, all six bytes at once. Esc Esc [ A has no Alt form, so only the
    // first Esc is taken, and the rest is scanned again as Up.
    const auto second = scan_sequence(rest);
    if (!second)
        return std::nullopt;
    const auto with_alt = second->pressed ? modified(*second->pressed, modifier::alt) : std::nullopt;
    return with_alt ? token{second->length + 1, with_alt} : token{1, key::esc};
}

scanned scan_escape(std::string_view input)
{
    if (input.size() == 1)
        return std::nullopt;
    // Asked before the letters, so Esc with a capital O counts as a sequence begun; Alt-O is
    // recognized by the small letter.
    if (starts_sequence(input))
        return scan_sequence(input);
    const char next = upper(input[1]);
    if (next == escape)
        return scan_double_escape(input);
    if (next == '\t')
        return token{2, key::shift_tab};
    if (next >= 'A' && next <= 'Z')
        return token{2, alt_key(next)};
    // Esc with another printable character is dropped as a pair, lest the character be typed.
    // Before anything else Esc is a key, and the byte after it is scanned by itself.
    return next >= ' ' && next <= '~' ? token{2, std::nullopt} : token{1, key::esc};
}

scanned scan_utf8(std::string_view input)
{
    const auto length = utf8_length(input.front());
    const auto bytes = input.substr(0, length);
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    // Tested before the length, so a broken character is not waited for. Only its first byte goes:
    // after a stray C3 an "a" is still typed.
    if (!std::ranges::all_of(bytes.substr(1), continues))
        return token{1, std::nullopt};
    if (bytes.size() < length)
        return std::nullopt;
    return token{length, typed_key(bytes)};
}

scanned scan(std::string_view input)
{
    switch (const char first = input.front()) {
    case escape: return scan_escape(input);
    case '\0': return token{1, std::nullopt};
    case '\n': return token{1, key::enter};
    case '\x7F': return token{1, key::backspace};
    default: return (first & 0x80) != 0 ? scan_utf8(input) : token{1, character_key(first)};
    }
}

} // namespace

void key_decoder::feed(std::string_view bytes)
{
    unfinished_ += bytes;
    std::string_view input = unfinished_;
    while (!input.empty()) {
        const auto next = scan(input);
        if (!next)
            break;
        // CR LF is one Enter, even if the two come in separate calls, because the flag outlives
        // the call. CR LF LF is two.
        if (next->pressed && !(after_return_ && input.front() == '\n'))
            keys_.push_back(*next->pressed);
        after_return_ = input.front() == '\r';
        input.remove_prefix(next->length);
    }
    // Erased only after the loop, since input is a view into this string.
    unfinished_.erase(0, unfinished_.size() - input.size());
}

std::optional<std::chrono::milliseconds> key_decoder::patience() const
{
    if (unfinished_.empty())
        return std::nullopt;
    return unfinished_.back() == escape ? lone_escape_delay : broken_sequence_delay;
}

void key_decoder::give_up()
{
    // Two Esc bytes are two keys, one from each test. Esc Esc [ gives one Esc, and Esc [ gives
    // nothing.
    if (unfinished_.starts_with("\x1B\x1B"))
        keys_.push_back(key::esc);
    if (unfinished_.ends_with(escape))
        keys_.push_back(key::esc);
    unfinished_.clear();
}

std::optional<key> key_decoder::take_key()
{
    return take_first(keys_);
}

} // namespace platform
