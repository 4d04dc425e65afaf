#include "services/latin_spelling.h"

#include <array>
#include <span>

namespace services {
namespace {

struct block {
    char32_t first;
    std::span<const std::string_view> spellings;
};

// Letters with marks lose them, as they do on a keyboard without them.
constexpr std::array<std::string_view, 192> latin = {
    "A", "A", "A",  "A",  "A", "A", "AE", "C", "E", "E",  "E", "E", "I", "I", "I",  "I",  // U+00C0
    "D", "N", "O",  "O",  "O", "O", "O",  "x", "O", "U",  "U", "U", "U", "Y", "Th", "ss", // U+00D0
    "a", "a", "a",  "a",  "a", "a", "ae", "c", "e", "e",  "e", "e", "i", "i", "i",  "i",  // U+00E0
    "d", "n", "o",  "o",  "o", "o", "o",  "",  "o", "u",  "u", "u", "u", "y", "th", "y",  // U+00F0
    "A", "a", "A",  "a",  "A", "a", "C",  "c", "C", "c",  "C", "c", "C", "c", "D",  "d",  // U+0100
    "D", "d", "E",  "e",  "E", "e", "E",  "e", "E", "e",  "E", "e", "G", "g", "G",  "g",  // U+0110
    "G", "g", "G",  "g",  "H", "h", "H",  "h", "I", "i",  "I", "i", "I", "i", "I",  "i",  // U+0120
    "I", "i", "IJ", "ij", "J", "j", "K",  "k", "q", "L",  "l", "L", "l", "L", "l",  "L",  // U+0130
    "l", "L", "l",  "N",  "n", "N", "n",  "N", "n", "'n", "N", "n", "O", "o", "O",  "o",  // U+0140
    "O", "o", "OE", "oe", "R", "r", "R",  "r", "R", "r",  "S", "s", "S", "s", "S",  "s",  // U+0150
    "S", "s", "T",  "t",  "T", "t", "T",  "t", "U", "u",  "U", "u", "U", "u", "U",  "u",  // U+0160
    "U", "u", "U",  "u",  "W", "w", "Y",  "y", "Y", "Z",  "z", "Z", "z", "Z", "z",  "s",  // U+0170
};

// Modern Greek, as it is spelled on passports.
constexpr std::array<std::string_view, 80> greek = {
    "",  "",  "",  "",  "",  "",  "A", "",   "E",  "I", "I", "",  "O", "",  "Y", "O", // U+0380
    "i", "A", "V", "G", "D", "E", "Z", "I",  "Th", "I", "K", "L", "M", "N", "X", "O", // U+0390
    "P", "R", "",  "S", "T", "Y", "F", "Ch", "Ps", "O", "I", "Y", "a", "e", "i", "i", // U+03A0
    "y", "a", "v", "g", "d", "e", "z", "i",  "th", "i", "k", "l", "m", "n", "x", "o", // U+03B0
    "p", "r", "s", "s", "t", "y", "f", "ch", "ps", "o", "i", "y", "o", "y", "o", "",  // U+03C0
};

// Russian as it is spelled on passports; the other languages' letters as they spell them.
constexpr std::array<std::string_view, 96> cyrillic = {
    "E", "Yo", "Dj", "G", "Ye", "Dz", "I",  "Yi", "J",  "Lj",   "Nj", "C", "K", "I", "U",  "Dz", // U+0400
    "A", "B",  "V",  "G", "D",  "E",  "Zh", "Z",  "I",  "Y",    "K",  "L", "M", "N", "O",  "P",  // U+0410
    "R", "S",  "T",  "U", "F",  "Kh", "Ts", "Ch", "Sh", "Shch", "\"", "Y", "'", "E", "Yu", "Ya", // U+0420
    "a", "b",  "v",  "g", "d",  "e",  "zh", "z",  "i",  "y",    "k",  "l", "m", "n", "o",  "p",  // U+0430
    "r", "s",  "t",  "u", "f",  "kh", "ts", "ch", "sh", "shch", "\"", "y", "'", "e", "yu", "ya", // U+0440
    "e", "yo", "dj", "g", "ye", "dz", "i",  "yi", "j",  "lj",   "nj", "c", "k", "i", "u",  "dz", // U+0450
};

constexpr std::array blocks = {
    block{0xC0, latin},
    block{0x380, greek},
    block{0x400, cyrillic},
};

} // namespace

std::string_view latin_spelling(char32_t letter)
{
    for (const auto& [first, spellings] : blocks)
        if (letter >= first && letter - first < spellings.size())
            return spellings[letter - first];
    return {};
}

bool is_greek(char32_t letter)
{
    return letter >= 0x386 && letter <= 0x3CE && !latin_spelling(letter).empty();
}

} // namespace services
