#include "platform/console/terminal_colors.h"

#include "platform/console/vga_picture.h"

#include <array>

namespace platform {
namespace {

constexpr int dark_blue = 1;
constexpr int bright = 8;

int direct_color(int color)
{
    return static_cast<int>(vga_palette[color]);
}

/// Red, green and blue, each from 0 to 3.
std::array<int, 3> levels(int color)
{
    const int rgb = direct_color(color);
    return {(rgb >> 16) / 0x55, (rgb >> 8 & 0xFF) / 0x55, (rgb & 0xFF) / 0x55};
}

/// DOS has blue in the lowest bit, ANSI red.
int ansi_color(int color)
{
    return (color & 0b1010) | (color & 1) << 2 | (color & 4) >> 2;
}

/// Themes change the first sixteen of the 256 colours, but not the cube of 6x6x6 after them.
int cube_color(int color)
{
    constexpr std::array nearest_step{0, 1, 3, 5};
    const auto [red, green, blue] = levels(color);
    return 16 + 36 * nearest_step[red] + 6 * nearest_step[green] + nearest_step[blue];
}

int lightness(int color)
{
    const auto [red, green, blue] = levels(color);
    return 3 * red + 6 * green + blue;
}

std::string color_code(const terminal_codes& codes, int ink, int paper)
{
    const auto both = [&](auto number) {
        return codes.foreground(number(ink)) + codes.background(number(paper));
    };
    if (codes.colors > 256)
        return both(direct_color);
    if (codes.colors == 256)
        return both(cube_color);
    if (codes.colors >= 16)
        return both(ansi_color);
    if (codes.colors >= 8) {
        // There are no bright backgrounds, and a colour must not vanish on its bright self.
        const bool is_bold = ink >= bright || paper == ink + bright;
        return (is_bold ? codes.bold : "") + both([](int color) { return ansi_color(color % bright); });
    }
    if (lightness(paper) > lightness(ink))
        return codes.reverse;
    // Screens and windows stand on black or blue; any other background marks what must stand out, such as
    // the focused button, whose bright ink alone would look like the window's own.
    const bool stands_out = lightness(paper) > lightness(dark_blue);
    return (stands_out ? codes.reverse : "") + (ink > bright ? codes.bold : "");
}

} // namespace

std::string attribute_code(const terminal_codes& codes, std::uint8_t attribute, bool blink)
{
    const int ink = attribute & 0x0F;
    const int paper = attribute >> 4;
    if (blink && paper >= bright)
        return codes.plain + codes.blink + color_code(codes, ink, paper - bright);
    return codes.plain + color_code(codes, ink, paper);
}

} // namespace platform
