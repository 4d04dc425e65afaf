#include "platform/printer_line.h"

#include <gmock/gmock.h>
#include <termios.h>

#include <tuple>

namespace platform {
namespace {

termios line_with(tcflag_t input, tcflag_t output, tcflag_t control, tcflag_t local)
{
    termios line{};
    line.c_iflag = input;
    line.c_oflag = output;
    line.c_cflag = control;
    line.c_lflag = local;
    line.c_cc[VMIN] = 1;
    return line;
}

auto flags_of(const termios& line)
{
    return std::tuple(line.c_iflag, line.c_oflag, line.c_cflag, line.c_lflag, line.c_cc[VMIN],
                      line.c_cc[VTIME]);
}

constexpr tcflag_t cooked_output = OPOST | ONLCR;
constexpr tcflag_t cooked_local = ISIG | ICANON | ECHO | ECHOE | ECHOK | IEXTEN;

/// Serial printers as their operators set them up.
const termios printers[] = {
    line_with(ICRNL | IXON | IXOFF, cooked_output, B4800 | CS7 | PARENB | CSTOPB | CREAD, cooked_local),
    line_with(ICRNL, cooked_output, B9600 | CS8 | PARENB | PARODD | CREAD | CLOCAL | CRTSCTS, cooked_local),
    line_with(ICRNL | IXOFF | IMAXBEL, OPOST, B1200 | CS7 | CREAD | HUPCL, cooked_local & ~ECHOE),
};

TEST(printer_line, a_print_keeps_speed_framing_and_flow_control_and_changes_no_byte)
{
    for (const auto& printer : printers) {
        const auto printing = printing_settings(printer);
        EXPECT_EQ(printing.c_cflag, printer.c_cflag) << &printer - printers;
        EXPECT_EQ(printing.c_iflag & (IXON | IXOFF), printer.c_iflag & (IXON | IXOFF)) << &printer - printers;
        EXPECT_EQ(printing.c_iflag & ICRNL, 0U);
        EXPECT_EQ(printing.c_oflag & OPOST, 0U);
        EXPECT_EQ(printing.c_lflag & (ISIG | ICANON | ECHO | IEXTEN), 0U);
    }
}

TEST(printer_line, is_given_back_as_found_unless_a_print_left_it)
{
    for (const auto& printer : printers) {
        EXPECT_EQ(flags_of(settings_to_give_back(printer)), flags_of(printer)) << &printer - printers;
        // What a print turns off is on in each of them, as on a new line.
        EXPECT_EQ(flags_of(settings_to_give_back(printing_settings(printer))), flags_of(printer))
            << &printer - printers;
    }
    // As stty raw leaves it: raw, but not as a print makes it.
    const auto raw = line_with(IXOFF, 0, B9600 | CS8 | CREAD, ECHO | ECHOE | ECHOK | IEXTEN);
    EXPECT_EQ(flags_of(settings_to_give_back(raw)), flags_of(raw));
}

} // namespace
} // namespace platform
