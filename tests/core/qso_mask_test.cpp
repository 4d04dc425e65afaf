/*
 * Holds one contact against masks that differ in a single condition or a few, to show that each
 * bound includes its own value and that one failed condition is enough to reject.
 */
#include "core/locator.h"
#include "core/qso_mask.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(qso_masks, every_condition_must_hold_with_its_bounds_included)
{
    const qso q{1, 30, 100, "DL1ABC", "OE/DL1ABC/P", "JN67NT", " 59 001", " 59", 500, 120};
    const struct {
        qso_mask mask;
        bool selected;
    } cases[] = {
        {{.min_nr = 100, .max_nr = 100, .min_qrb = 500, .max_qrb = 500, .min_deg = 120, .max_deg = 120},
         true},
        {{.min_nr = 101}, false},
        {{.max_nr = 99}, false},
        {{.min_hour = 20, .max_hour = 1, .max_minute = 30}, true},
        {{.min_hour = 20, .max_hour = 1, .max_minute = 29}, false},
        {{.min_hour = 1, .min_minute = 30}, true},
        {{.min_hour = 1, .min_minute = 31}, false},
        {{.min_hour = 1, .max_hour = 20}, false},
        {{.min_qrb = 501}, false},
        {{.max_qrb = 499}, false},
        {{.min_deg = 121}, false},
        {{.max_deg = 0}, false},
        {{.call = "DL*", .loc = "JN6?*"}, true},
        {{.call = "OE/*"}, true},
        {{.call = "OE3*"}, false},
        {{.loc = "JO*"}, false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(qso_match(q, test.mask), test.selected) << "case " << &test - cases;
}

TEST(qso_masks, a_qso_without_points_or_direction_is_selected_too)
{
    EXPECT_TRUE(qso_match({.hour = 14, .direction = no_direction}, {}));
    // Without a direction the bounds 10 to 20 don't apply.
    EXPECT_TRUE(
        qso_match({.hour = 13, .min = 59, .direction = no_direction}, {.min_deg = 10, .max_deg = 20}));
}

} // namespace
} // namespace core
