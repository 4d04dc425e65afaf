/*
 * Checks the way from locator text to coordinates, points and direction, the tests that accept or
 * refuse a locator, and the conversion of squares to grid offsets and back.
 */
#include "core/locator.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(locator, qsos_score_between_south_west_corners)
{
    // Points are the distance rounded to whole kilometres: 139.956 gives 140 and 4.633 gives 5.
    // Within one subsquare the distance counts as 3, and 361 stands in place of a direction.
    const struct {
        const char* from;
        const char* to;
        double dist;
        score expected;
    } cases[] = {
        {"JO31AA", "JO31AA", 3, {3, 361}},           {"JO31AA", "JO32AA", 111.1998, {111, 0}},
        {"JO31AA", "JO30AA", 111.1998, {111, 180}},  {"JO31AA", "JO41AA", 139.956, {140, 89}},
        {"JN58TD", "JO62QM", 502.080, {502, 13}},    {"jo62qm", "JN58TD", 502.080, {502, 195}},
        {"KN17AA", "IO70AA", 2077.336, {2077, 289}}, {"JO31AA", "JO31AB", 4.633, {5, 0}},
    };
    for (const auto& [from, to, dist, expected] : cases) {
        SCOPED_TRACE(std::string(from) + " to " + to);
        EXPECT_NEAR(dist_and_dir(loc2coord(from), loc2coord(to)).dist, dist, 0.001);
        const auto result = score_between(loc2coord(from), loc2coord(to));
        EXPECT_EQ(result.points, expected.points);
        EXPECT_EQ(result.direction, expected.direction);
    }
}

TEST(locator, only_locators_of_the_area_and_their_upper_case_tails_are_taken)
{
    for (const auto* text : {"jo31mm", "JO31MM", "HM00AA", "LQ99XX"})
        EXPECT_TRUE(valid_locator(text) && is_loc(text)) << text;
    // These short forms pass is_loc but not valid_locator, so the two can't be exchanged.
    for (const auto* text : {"1AB", "21AB", "N21AB"})
        EXPECT_TRUE(is_loc(text) && !valid_locator(text)) << text;
    for (const auto* text :
         {"GO31MM", "JR31MM", "JO3AMM", "JO31MY", "JO31MMX", "1ab", "A1AB", "Z21AB", "21AZ", "AB", ""})
        EXPECT_FALSE(valid_locator(text) || is_loc(text)) << text;
    // loc_shape looks at letters and digits alone: FN lies outside the area and ZZ is beyond X.
    EXPECT_TRUE(loc_shape("fn31zz"));
    EXPECT_FALSE(loc_shape("FN3AZZ"));
}

TEST(locator, square_offsets_lead_back_to_their_squares)
{
    // Offsets count columns eastwards and rows southwards from JO00. JN59 is five columns east and
    // one row south, hence {5, 1}.
    const std::pair<const char*, square_offset> cases[] = {
        {"JO31", {3, -1}}, {"IO90", {-1, 0}},   {"IO00", {-10, 0}},
        {"JN59", {5, 1}},  {"HM00", {-20, 20}}, {"LQ99", {29, -29}},
    };
    for (const auto& [square, offset] : cases) {
        EXPECT_EQ(loc2rel(square), offset) << square;
        EXPECT_EQ(rel2loc(offset), square);
    }
}

} // namespace
} // namespace core
