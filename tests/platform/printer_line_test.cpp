#include "platform/printer_line.h"

#include <gmock/gmock.h>
#include <termios.h>

#include <optional>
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

termios with_timing(termios line, cc_t least, cc_t tenths)
{
    line.c_cc[VMIN] = least;
    line.c_cc[VTIME] = tenths;
    return line;
}

/// Lines that their operators made raw on purpose, for binary jobs.
termios made_raw(termios line)
{
    cfmakeraw(&line);
    return line;
}

TEST(printer_line, is_given_back_as_found_unless_its_mark_says_that_a_print_left_it)
{
    const termios operators[] = {
        printers[0],
        with_timing(printers[1], 4, 2),
        line_with(ICRNL | BRKINT | IXON, cooked_output, B9600 | CS8 | CREAD, cooked_local),
        made_raw(printers[1]),
        // As stty raw -echo -iexten leaves it.
        line_with(IXOFF, 0, B9600 | CS8 | CREAD, ECHOE | ECHOK),
    };
    for (const auto& line : operators) {
        const auto index = &line - operators;
        const auto left = printing_settings(line);
        EXPECT_EQ(flags_of(settings_to_give_back(line, std::nullopt)), flags_of(line)) << index;
        // Raw, and perhaps exactly as a print makes it, but with no mark a print has not left it so.
        EXPECT_EQ(flags_of(settings_to_give_back(left, std::nullopt)), flags_of(left)) << index;
        // Left by a print that nothing could stop: all of the operator's comes back, BRKINT, min and time
        // too.
        EXPECT_EQ(flags_of(settings_to_give_back(left, line)), flags_of(line)) << index;
        // Set again by the operator since: the mark is stale.
        const auto reset = with_timing(left, 1, 7);
        EXPECT_EQ(flags_of(settings_to_give_back(reset, line)), flags_of(reset)) << index;
        EXPECT_EQ(flags_of(settings_to_give_back(line, printers[2])), flags_of(line)) << index;
    }
}

} // namespace
} // namespace platform
