/*
 * Matches texts against patterns with stars, question marks and sets, and checks what the stars
 * hand back. A pattern must cover the whole text or end right before a slash, which is how DL1ABC
 * also finds DL1ABC/P.
 */
#include "core/wildmat.h"

#include <gmock/gmock.h>

namespace core {
namespace {

TEST(wildmat, patterns_match_whole_texts_or_up_to_a_slash)
{
    // A set without its bracket ends with the pattern, so A[BC takes AB, but the empty A[] matches
    // nothing, and neither does a backslash at the end.
    const struct {
        const char* pattern;
        std::vector<const char*> matching;
        std::vector<const char*> others;
    } cases[] = {
        {"*", {"", "DL1ABC"}, {}},
        {"DL1ABC", {"DL1ABC", "DL1ABC/P"}, {"DL1ABCD", "DL1AB", "dl1abc"}},
        {"DL?ABC", {"DL1ABC", "DL1ABC/M"}, {"DL12ABC"}},
        {"*/P", {"DL1ABC/P"}, {"DL1ABC"}},
        {"*AB", {"ABXAB", "DL1AB/P"}, {"ABX"}},
        {"*A*B*", {"AB", "XAXBX"}, {"BA"}},
        {"[DF]*", {"DL1ABC", "F6XYZ"}, {"OE3ABC", ""}},
        {"[^DF]*", {"OE3ABC"}, {"DL1ABC", ""}},
        {"[A-C]1X", {"A1X", "B1X", "C1X"}, {"D1X", "-1X"}},
        {"JO3?", {"JO31"}, {"JO31MM", "JO3"}},
        {"A\\*", {"A*"}, {"AB", "A"}},
        {"A[]", {}, {"A", "A]"}},
        {"A[BC", {"AB"}, {"A"}},
        {"A\\", {}, {"A", "A\\"}},
    };
    for (const auto& [pattern, matching, others] : cases) {
        for (const auto* text : matching)
            EXPECT_TRUE(wildmat(text, pattern)) << pattern << " on " << text;
        for (const auto* text : others)
            EXPECT_FALSE(wildmat(text, pattern)) << pattern << " on " << text;
    }
}

TEST(wildmat, each_star_hands_back_what_it_covered)
{
    capture_list captures;
    ASSERT_TRUE(wildmat("DL1-2-3", "DL*-*", &captures));
    // The first star stops at the earliest dash that lets the rest match.
    EXPECT_THAT(captures, testing::ElementsAre("1", "2-3"));
}

TEST(wildmat, a_failed_match_hands_back_nothing)
{
    for (const auto* pattern : {"DL*-*X", "*-*-*-*", "DL*[A-Z]"}) {
        // The old entry shows that captures are replaced on success alone, even if some stars had
        // matched.
        capture_list captures{"kept"};
        EXPECT_FALSE(wildmat("DL1-2-3", pattern, &captures)) << pattern;
        EXPECT_THAT(captures, testing::ElementsAre("kept")) << pattern;
    }
}

TEST(wildmat, many_stars_do_not_hang_it)
{
    std::string pattern;
    for (int star = 0; star < 50; ++star)
        pattern += "**A";
    // The text has no B, so trying every way to share 200 letters among the stars would
    // practically never end.
    EXPECT_FALSE(wildmat(std::string(200, 'A'), pattern + 'B'));
}

} // namespace
} // namespace core
