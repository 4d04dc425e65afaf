#include "services/pio.h"

#include "core/bytes.h"
#include "core/text.h"
#include "platform/pc.h"
#include "services/boxes.h"
#include "services/colors.h"
#include "services/egavga.h"

#include <vector>

namespace services {
namespace {

using platform::pixel_plane;

constexpr decltype(pio_port) usual_addresses{0x378, 0x278, 0x3BC};

constexpr std::uint8_t rotor_data = 0x01;
constexpr std::uint8_t rotor_clock = 0x02;

constexpr int dots_per_pass = 8;
/// A screen with more lines is printed with smaller dots, to fit the paper's width.
constexpr int most_coarse_lines = 480;

void clock_out(std::uint8_t value, std::vector<std::uint8_t>& states)
{
    for (int bit = 7; bit >= 0; --bit) {
        const std::uint8_t data = (value >> bit) & rotor_data;
        states.insert(states.end(), {data, static_cast<std::uint8_t>(data | rotor_clock), data});
    }
}

/// What a printer is told before the picture, and before each pass of its head.
struct printer_codes {
    std::string set_up;
    std::string pass;
};

printer_codes escp_codes(const pixel_plane& screen)
{
    core::byte_writer pass;
    pass.put("\033*");
    pass.u8(screen.height > most_coarse_lines ? 4 : 0);
    pass.u16(static_cast<std::uint16_t>(screen.height));
    return {"\033A\x08", pass.bytes()};
}

printer_codes pcl_codes(const pixel_plane& screen)
{
    const int dots_per_inch = screen.height > most_coarse_lines ? 100 : 75;
    return {core::format("\033*r0A\033*t%dR\033*r%dS", dots_per_inch, screen.width - 1),
            core::format("\033*b%dW", screen.height)};
}

/// Eight pixels side by side, the leftmost in the highest bit. All that is not black is a dot.
char dots_at(const pixel_plane& screen, int x, int y)
{
    const auto first = static_cast<std::size_t>(y) * screen.width + x;
    int dots = 0;
    for (int i = 0; i < dots_per_pass; ++i)
        dots = dots << 1 | (screen.pixels[first + i] != color::black ? 1 : 0);
    return static_cast<char>(dots);
}

std::string screen_dump(const pixel_plane& screen, const printer_codes& codes)
{
    std::string dump = codes.set_up;
    for (int x = 0; x + dots_per_pass <= screen.width; x += dots_per_pass) {
        dump += codes.pass;
        for (int y = screen.height - 1; y >= 0; --y)
            dump += dots_at(screen, x, y);
        dump += "\r\n";
    }
    return dump + '\xFF';
}

} // namespace

void pio_init()
{
    constexpr std::uint8_t all_low[] = {0};
    for (int port = 1; port <= platform::parallel_ports; ++port) {
        pio_port[port - 1] = platform::port_exists(port) ? usual_addresses[port - 1] : 0;
        // A port that leads to a file has no lines, and is a good printer port all the same.
        if (pio_installed(port))
            static_cast<void>(platform::pc().lines->write(port, all_low));
    }
}

bool pio_installed(int port)
{
    return port >= 1 && port <= platform::parallel_ports && pio_port[port - 1] != 0;
}

bool pio_rotor(int port, int winkel, int ende)
{
    int from_end_stop = static_cast<std::int16_t>(winkel - ende);
    if (from_end_stop < 0)
        from_end_stop += 360;

    constexpr std::uint8_t preamble = 0;
    std::vector<std::uint8_t> states;
    clock_out(preamble, states);
    clock_out(static_cast<std::uint8_t>(from_end_stop * 256 / 360), states);
    return pio_installed(port) && platform::pc().lines->write(port, states);
}

bool pio_out_start(int port)
{
    return platform::port_exists(port);
}

platform::print_result pio_out(int port, std::string_view bytes)
{
    return platform::send_to_printer(port, bytes);
}

platform::print_result pio_print_screen(int port, int printer_type)
{
    if (!is_ega_or_vga())
        return {.printed = true};
    const auto& screen = platform::video().graphics;
    if (!screen || !pio_out_start(port))
        return {};
    return pio_out(port, screen_dump(*screen, printer_type == 0 ? escp_codes(*screen) : pcl_codes(*screen)));
}

void printer_error_box(int port, const platform::print_result& job)
{
    const auto said = core::format("Can't print on LPT%d!", port);
    ok_box("Error", job.part_left_in_file ? said + " Part of it stays in the file." : said);
}

void rotor_error_box(int port)
{
    ok_box("Error", core::format("Can't reach the rotor on LPT%d!", port));
}

} // namespace services
