/*
 * Builds the control codes for the chosen printer and quality, and the indent that centres a line.
 */
#include "printouts/print_style.h"

namespace printouts {

std::string print_style::start_sequence() const
{
    if (NLQ == print_quality::ascii_only)
        return "";
    const bool fine = NLQ == print_quality::nlq;
    if (printer_type == 0)
        return std::string("\x1B~\x01\x1B#") + (fine ? "\x1Bx1" : "\x1Bx0");
    // Portrait, fixed pitch, Courier.
    return std::string("\x1B&l0O\x1B(s0P\x1B(s4099T") + (fine ? "\x1B(s2Q" : "\x1B(s1Q");
}

int centring_blanks(std::string_view text)
{
    // Bytes are counted, not glyphs: 20 bytes give an indent of 30.
    return (page_width - static_cast<int>(text.size())) / 2;
}

} // namespace printouts
