/*
 * Prints logs as paged text and checks page breaks, dates, repeated columns and printer start
 * codes. Nearly all tests go through pages_of(), which prints one log to a new stream with a start
 * date and a style. The last test takes the date arithmetic alone: the contest day begins at 14
 * UTC, so earlier hours belong to the next calendar day.
 */
#include "fixtures.h"
#include "printouts/contest_date.h"
#include "printouts/log_pages.h"
#include "support/sample_log.h"

namespace printouts {
namespace {

using log_pages = printout_test;

std::string pages_of(const core::band_log& log, std::string_view date = "311296",
                     const print_style& style = {})
{
    text_stream f;
    print_log(f, style, log, date);
    return f.bytes();
}

TEST_F(log_pages, the_57th_qso_opens_a_second_page_with_the_sum_carried)
{
    EXPECT_EQ(pages_of(two_page_log()), expected("TWOPAGES.ASC"));
}

TEST_F(log_pages, date_and_hour_can_be_left_out_where_they_repeat_but_not_on_a_new_page)
{
    const print_style sparse{.always_date = false, .always_hour = false};
    EXPECT_EQ(pages_of(short_log(), "280296", sparse), expected("SPARSE.ASC"));
    // All 57 contacts share date and hour, so the sparse style would leave both out from the
    // second one on. The 57th is the first of page two and has to show them again, right behind
    // the sum carried forward.
    EXPECT_THAT(pages_of(support::sample_log({57, {"DL1ABC", "JO31MM", 15, 30}}), "070924", sparse),
                testing::ContainsRegex("forward: +[0-9]+\r\n      07.09.24 15:30"));
}

TEST_F(log_pages, pages_hold_56_then_55_qsos_and_are_counted_beyond_255)
{
    const struct {
        std::size_t qsos;
        int pages;
        // The first page holds 56 contacts and later ones 55, so 56 + 55 = 111 still fit on two
        // pages and 112 need a third. For 14100 the remaining 14044 fill 256 further pages, which
        // makes 257, more than a byte can count. An empty log still gets one page.
        const char* last;
    } cases[] = {{0, 1, "Page: 01/01"},   {56, 1, "Page: 01/01"},  {57, 2, "Page: 02/02"},
                 {111, 2, "Page: 02/02"}, {112, 3, "Page: 03/03"}, {14100, 257, "Page: 257/257"}};
    for (const auto& test : cases) {
        const auto printed = pages_of(support::sample_log(support::many_stations(test.qsos)));
        EXPECT_EQ(std::ranges::count(printed, '\f'), test.pages) << test.qsos;
        EXPECT_NE(printed.find(test.last), std::string::npos) << test.qsos;
    }
}

TEST_F(log_pages, each_printer_and_quality_has_its_start_codes)
{
    // The second member of the style picks the printer language: 0 gives ESC/P codes, 1 and 7 give
    // PCL. ascii_only sends no codes whatever that number is, and the pages behind the codes stay
    // the same.
    const struct {
        print_style style;
        std::string codes;
    } cases[] = {
        {{print_quality::ascii_only, 1}, ""},
        {{print_quality::nlq, 0}, "\x1B~\x01\x1B#\x1Bx1"},
        {{print_quality::draft, 0}, "\x1B~\x01\x1B#\x1Bx0"},
        {{print_quality::nlq, 1}, "\x1B&l0O\x1B(s0P\x1B(s4099T\x1B(s2Q"},
        {{print_quality::draft, 7}, "\x1B&l0O\x1B(s0P\x1B(s4099T\x1B(s1Q"},
    };
    for (const auto& [style, codes] : cases)
        EXPECT_EQ(pages_of({}, "", style), codes + pages_of({}));
}

TEST_F(log_pages, a_missing_or_malformed_date_is_printed_as_it_is_and_keeps_the_columns)
{
    const auto log = support::sample_log({{"DL1ABC", "JO31MM", 2, 15}});
    // The date fills eight columns even when parts of it are absent, so the time keeps its place.
    // At 02:15 a valid date would move on by a day; the impossible month 99 is shown unchanged.
    for (const auto& [date, shown] : {std::pair{"", "..      "}, {"7", "7..     "}, {"079924", "07.99.24"}})
        EXPECT_THAT(pages_of(log, date), HasSubstr("\n      " + std::string(shown) + " 02:15"));
}

TEST(contest_dates, qsos_before_14_utc_fall_on_the_next_calendar_day)
{
    // The cases cover the ends of months with 30 and 31 days, February in common and leap years,
    // with 00 counted as a leap year, and the change from 99 to 00. An empty date stays at zeros.
    for (const auto& [date, next] : {std::pair{"070924", "08.09.24"},
                                     {"300997", "01.10.97"},
                                     {"300597", "31.05.97"},
                                     {"310597", "01.06.97"},
                                     {"280297", "01.03.97"},
                                     {"280296", "29.02.96"},
                                     {"280200", "29.02.00"},
                                     {"290224", "01.03.24"},
                                     {"311299", "01.01.00"},
                                     {"", "00.00.00"}})
        EXPECT_EQ(parse_date(date).at_hour(13).text(), next);
    // Hour 14 is the first that still belongs to the start date.
    EXPECT_EQ(parse_date("310597").at_hour(14).text(), "31.05.97");
}

} // namespace
} // namespace printouts
