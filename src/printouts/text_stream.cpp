/*
 * Gathers output in memory: printf() formats its values and passes the text to put(), which alone
 * appends and converts line ends.
 */
#include "printouts/text_stream.h"

#include "core/text.h"

namespace printouts {

void text_stream::put(std::string_view text)
{
    bytes_ += core::with_dos_line_ends(text);
}

void text_stream::printf(const char* pattern, ...)
{
    va_list values;
    va_start(values, pattern);
    put(core::vformat(pattern, values));
    va_end(values);
}

} // namespace printouts
