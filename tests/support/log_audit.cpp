/*
 * Recounts a log's QSOs in one pass and compares the totals with the header. The checks are
 * non-fatal, so one wrong total does not hide the others.
 */
#include "support/log_audit.h"

#include <gtest/gtest.h>

#include <set>

namespace support {

void expect_header_to_agree(const core::band_log& log)
{
    std::size_t scoring = 0;
    std::size_t points = 0;
    core::qso farthest;
    std::set<std::string_view> all_squares;
    std::set<std::string_view> scoring_squares;
    for (const auto& contact : log.qsos) {
        // Four characters make a square, so JO31AB and JO31CD count once.
        const auto square = contact.locator.view().substr(0, 4);
        all_squares.insert(square);
        if (contact.points == 0)
            continue;
        scoring_squares.insert(square);
        ++scoring;
        points += contact.points;
        // Strictly greater, so the first of several equal contacts stays the ODX; its call is
        // compared below.
        if (contact.points > farthest.points)
            farthest = contact;
    }

    const auto& h = log.h;
    EXPECT_EQ(h.qso_cnt, log.qsos.size());
    EXPECT_EQ(h.invalid, log.qsos.size() - scoring);
    EXPECT_EQ(h.points, points);
    // Integer division: 1000 points in 3 scoring QSOs average 333. Without a scoring QSO, 0 is
    // expected.
    EXPECT_EQ(h.average, scoring == 0 ? 0 : points / scoring);
    EXPECT_EQ(h.ODX, farthest.points);
    EXPECT_EQ(h.ODX_call.view(), farthest.call.view());
    // A square without points counts when it is logged, and no longer after a correction.
    EXPECT_GE(h.squares, scoring_squares.size());
    EXPECT_LE(h.squares, all_squares.size());
}

} // namespace support
