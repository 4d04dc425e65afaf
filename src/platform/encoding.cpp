/*
 * Converts between UTF-8 and code page 437 by way of Unicode characters, with two tables in which
 * a character's position gives its code. The functions that read UTF-8 take one character at a
 * time from decode_first() and drop as many bytes as it reports. Where it finds none, cp437() and
 * printable() go on by a single byte, while is_utf8() gives up.
 */
#include "platform/encoding.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

constexpr std::u32string_view below_blank = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr char32_t house = U'⌂';
constexpr std::u32string_view upper_half = U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                                           U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                           U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                           U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
// to_unicode() indexes the tables without a check, and a missing character would shift all codes
// after it.
static_assert(below_blank.size() == 32 && upper_half.size() == 128);

} // namespace

std::optional<decoded> decode_first(std::string_view bytes)
{
    const auto lead = static_cast<std::uint8_t>(bytes.front());
    // The leading one bits give the length: 0xE2 is 11100010, so three bytes. ASCII has none.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return decoded{lead, 1};
    // Refuses continuation bytes as a start, 0xC0 and 0xC1, which could only begin overlong forms,
    // and leads for characters past U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4 || length > bytes.size())
        return std::nullopt;

    // For E2 98 BA the mask is 0x0F and leaves 2; each further byte then adds six bits, which
    // gives 0x98 and at last 0x263A, the ☺.
    char32_t character = lead & (0x7FU >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    return decoded{character, length};
}

namespace {

/// Three bytes are enough for every picture of the PC.
void append_utf8(std::string& text, char32_t character)
{
    const auto put = [&](char32_t byte) { text += static_cast<char>(byte); };
    if (character < 0x80) {
        put(character);
        return;
    }
    if (character < 0x800) {
        put(0xC0 | character >> 6);
    } else {
        put(0xE0 | character >> 12);
        put(0x80 | (character >> 6 & 0x3F));
    }
    put(0x80 | (character & 0x3F));
}

bool is_control(char32_t character)
{
    // The second range holds the C1 controls, which some terminals obey as they do escape
    // sequences.
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

} // namespace

char32_t to_unicode(std::uint8_t code)
{
    if (code < 0x20)
        return below_blank[code];
    if (code == 0x7F)
        return house;
    return code < 0x80 ? code : upper_half[code - 0x80];
}

std::optional<std::uint8_t> to_cp437(char32_t character)
{
    // Must come before the tables: a space would otherwise be found in below_blank and become code
    // 0.
    if (character < 0x80)
        return character;
    if (character == house)
        return 0x7F;
    // The é stands at index 2, so its code is 0x82.
    if (const auto index = upper_half.find(character); index != std::u32string_view::npos)
        return 0x80 + index;
    if (const auto index = below_blank.find(character); index != std::u32string_view::npos)
        return index;
    return std::nullopt;
}

std::string cp437(std::string_view host_text)
{
    std::string text;
    text.reserve(host_text.size());
    while (!host_text.empty()) {
        const auto first = decode_first(host_text);
        // A '?' replaces only a well-formed character that the PC lacks. A byte that can't be
        // decoded is copied, so a lone 0x82 remains an é.
        text += first ? static_cast<char>(to_cp437(first->character).value_or('?')) : host_text.front();
        host_text.remove_prefix(first ? first->length : 1);
    }
    return text;
}

std::string utf8(std::string_view dos_text)
{
    std::string text;
    for (const char code : dos_text)
        append_utf8(text, to_unicode(static_cast<std::uint8_t>(code)));
    return text;
}

bool is_utf8(std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto first = decode_first(bytes);
        if (!first)
            return false;
        bytes.remove_prefix(first->length);
    }
    return true;
}

std::string printable(std::string_view name)
{
    std::string text;
    while (!name.empty()) {
        const auto first = decode_first(name);
        const auto bytes = name.substr(0, first ? first->length : 1);
        // Control characters and undecodable bytes are turned into the PC's pictures: an escape,
        // 0x1B, comes out as ←.
        text += first && !is_control(first->character) ? std::string(bytes) : utf8(bytes);
        name.remove_prefix(bytes.size());
    }
    return text;
}

char upper(char character)
{
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

std::string upper(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](char character) { return upper(character); });
    return result;
}

} // namespace platform
