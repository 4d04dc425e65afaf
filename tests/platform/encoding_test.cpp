/*
 * Converts between code page 437 and UTF-8 and checks that nothing is lost or turned into a
 * control code on the way.
 */
#include "platform/encoding.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(encoding, every_code_has_a_harmless_picture_that_leads_back_to_it)
{
    // Code 0 is left out because its picture is a space, which leads back to 32.
    for (int code = 1; code < 256; ++code) {
        const std::string dos(1, static_cast<char>(code));
        EXPECT_GE(to_unicode(static_cast<std::uint8_t>(code)), U' ') << code;
        EXPECT_EQ(cp437(utf8(dos)), dos) << code;
    }
    EXPECT_EQ(utf8({"\0\x1B\x84\xB3", 4}), " ←ä│");
}

TEST(encoding, host_text_keeps_its_line_ends_and_marks_what_the_pc_lacks)
{
    EXPECT_EQ(cp437("Köln\r\n"), "K\x94ln\r\n");
    // The literal is split because the d would otherwise be read as a hex digit of \xA2.
    EXPECT_EQ(cp437("Łódź 😀"), "?\xA2"
                               "d? ?");
    EXPECT_EQ(cp437("K\x94ln\xE1"), "K\x94ln\xE1");
}

TEST(encoding, a_name_in_either_encoding_is_printed_without_control_codes)
{
    EXPECT_EQ(printable("/home/Łukasz/K\x94ln\x1B[2J"), "/home/Łukasz/Köln←[2J");
}

} // namespace
} // namespace platform
