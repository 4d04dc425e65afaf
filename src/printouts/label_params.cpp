/*
 * Loads, saves and converts the label geometry. One table of member pointers drives all three, so
 * that reading and writing agree on the order of lines and the conversion knows each length's
 * direction. The unit stands before the table's entries in the file.
 */
#include "printouts/label_params.h"

#include "core/text.h"
#include "platform/files.h"
#include "printouts/text_stream.h"

#include <algorithm>
#include <array>

namespace printouts {
namespace {

constexpr std::size_t longest_line = 127;
constexpr int head_steps_per_inch = 60;

/// A hair below 1/254, so an exact inch comes out one step short. Labels in use are aligned to that.
constexpr float inch_per_tenth_mm = 1.0F / 254;

// One line of the file and one member of `pparams`. Reordering the table changes the file format
// and misreads files already saved.
struct length {
    std::uint16_t pparams::*value;
    bool vertical;
};

/// In the order of the file.
constexpr std::array<length, 9> lengths{{
    {&pparams::vorlauf, true},
    {&pparams::etikett_rand, false},
    {&pparams::linker_rand, false},
    {&pparams::rechter_rand, false},
    {&pparams::oberer_rand, true},
    {&pparams::unterer_rand, true},
    {&pparams::breite, false},
    {&pparams::hoehe, true},
    {&pparams::abstand, true},
}};

std::uint8_t usable_unit(std::uint8_t unit)
{
    return unit != 0 ? unit : default_unit;
}

std::uint16_t to_steps(std::uint16_t tenths_mm, int steps_per_inch)
{
    // Multiplied in double, since float could round away the hair that the constant lacks. The
    // cast cuts off: 890 at 60 steps per inch gives 210, 361 at 180 gives 255.
    const double steps = tenths_mm * double{inch_per_tenth_mm} * steps_per_inch;
    return static_cast<std::uint16_t>(static_cast<int>(steps));
}

} // namespace

int pparams::usable_width() const
{
    // The members are promoted to int, so margins wider than the label give a negative number,
    // which becomes 0, rather than a huge one.
    return std::max(breite - linker_rand - rechter_rand, 0);
}

int pparams::usable_height() const
{
    return std::max(hoehe - oberer_rand - unterer_rand, 0);
}

pparams set_def_params()
{
    return {.unit = default_unit, .breite = 890, .hoehe = 361};
}

std::optional<pparams> get_print_params(std::string_view path)
{
    const auto text = platform::read_file(path);
    if (!text)
        return std::nullopt;

    // Starting from the defaults lets a file that ends early keep them for the remaining lengths.
    auto pp = set_def_params();
    core::line_reader lines(*text);
    if (const auto line = lines.next(longest_line))
        pp.unit = usable_unit(static_cast<std::uint8_t>(core::to_number(*line)));
    for (const auto& each : lengths)
        if (const auto line = lines.next(longest_line))
            pp.*each.value = static_cast<std::uint16_t>(core::to_number(*line));
    return pp;
}

bool save_print_params(std::string_view path, const pparams& pp)
{
    text_stream f;
    f.printf("%u\n", pp.unit);
    for (const auto& each : lengths)
        f.printf("%u\n", pp.*each.value);
    return platform::save_file(path, f.bytes());
}

pparams convert_print_params(const pparams& pp1)
{
    // The unit is settled first because the vertical lengths are scaled by it. The result has the
    // same type as the input, so it is up to the caller not to convert it twice or save it.
    pparams pp2{.unit = usable_unit(pp1.unit)};
    for (const auto& [value, vertical] : lengths)
        pp2.*value = to_steps(pp1.*value, vertical ? pp2.unit : head_steps_per_inch);
    return pp2;
}

} // namespace printouts
