/*
 * Checks the statistics report as a whole against stored files and its sections one by one against
 * literal text. text_of() runs a single section writer on a log made by hand, in which header
 * totals, contacts and squares are set independently. Percentages come from the header totals,
 * while rankings and counts come from the records, and several tests rely on the two disagreeing.
 */
#include "core/text.h"
#include "fixtures.h"
#include "printouts/report.h"
#include "printouts/report_sections.h"
#include "support/sample_log.h"

namespace printouts {
namespace {

using report = printout_test;

std::string whole_report(const core::band_log& log)
{
    report_plan plan{.km_grenze = 700};
    // The plan starts with no section chosen, so toggling each known code once switches all of
    // them on.
    for (const auto& each : init_statistics())
        plan.toggle(each.code);
    return report_bytes(plan, log, "144 MHz", "v1.50a");
}

std::string text_of(void (*write_section)(text_stream&, const core::band_log&), const core::band_log& log)
{
    text_stream f;
    write_section(f, log);
    return f.bytes();
}

TEST_F(report, has_eleven_sections_even_of_an_empty_band)
{
    EXPECT_EQ(whole_report(short_log()), expected("SHORT.RPT"));
    EXPECT_EQ(whole_report({}), expected("EMPTY.RPT"));
}

TEST_F(report, the_best_hours_end_behind_the_ties_of_the_fifth)
{
    core::band_log log{.h = {.qso_cnt = 100}};
    // Sorted by contacts, the fifth place goes to hour 4 with 2 contacts. Hour 5 has as many and
    // is listed as a sixth line, while hour 6 with 1 is not. Equal hours follow the clock, so 20
    // comes after 1 and 3 although it was added first. The pair names std::uint16_t because an int
    // would narrow in the braces below.
    for (const auto& [hour, qsos] :
         {std::pair<std::uint16_t, int>{20, 3}, {1, 3}, {2, 4}, {3, 3}, {4, 2}, {5, 2}, {6, 1}})
        log.qsos.insert(log.qsos.end(), qsos, {.hour = hour, .points = 1});
    // The header claims 100 contacts, so 4 of them print as 4.0% although the log holds only 18.
    EXPECT_EQ(text_of(top_five_stunden_qsos, log),
              core::with_dos_line_ends("\nBest five hours by QSOs:\n\n"
                                       "  02:00 - 02:59 :  4 QSOs ( 4.0%)\n"
                                       "  01:00 - 01:59 :  3 QSOs ( 3.0%)\n"
                                       "  03:00 - 03:59 :  3 QSOs ( 3.0%)\n"
                                       "  20:00 - 20:59 :  3 QSOs ( 3.0%)\n"
                                       "  04:00 - 04:59 :  2 QSOs ( 2.0%)\n"
                                       "  05:00 - 05:59 :  2 QSOs ( 2.0%)\n\n"));
}

TEST_F(report, no_square_or_hour_is_too_good_for_its_ranking)
{
    // Two contacts of 60000 points each add up to 120000, beyond the 65535 of a 16-bit sum, and
    // fill the six columns of the number completely.
    core::band_log log{.h = {.points = 120000}, .qsos = {2, {.hour = 15, .points = 60000}}};
    log.add_square("JO31").points = 120000;
    EXPECT_THAT(text_of(top_ten_grossfelder_punkte, log), HasSubstr("  JO31:120000 points (100.0%)"));
    EXPECT_THAT(text_of(top_five_stunden_punkte, log), HasSubstr("  15:00 - 15:59 :120000 points (100.0%)"));
}

TEST_F(report, damaged_records_stay_out_of_the_hours_and_the_map)
{
    const auto sound = short_log();
    auto damaged = sound;
    damaged.qsos.push_back({.hour = 40000, .points = 5});
    // These names are empty, well formed but off the map, unprintable, and without digits. The
    // header is left alone, so the percentages of both logs agree and the texts can be compared
    // whole.
    for (const char* name : {"", "AA00", "\xFF\xFF\xFF\xFF", "JOXX"})
        damaged.add_square(name).worked = 1;
    for (const auto write_section :
         {zeitverlauf, top_five_stunden_qsos, top_five_stunden_punkte, grossfelder_karte})
        EXPECT_EQ(text_of(write_section, damaged), text_of(write_section, sound));

    // With all totals at zero the shares are printed as 0.0% instead of being divided by zero. The
    // 3 contacts are those of hour 15.
    damaged.h = {};
    EXPECT_THAT(text_of(zeitverlauf, damaged), HasSubstr("  3 QSOs ( 0.0%) with"));
}

TEST_F(report, a_damaged_minute_leaves_a_qso_in_its_hour)
{
    // Minute 75 neither drops the contact nor carries it over into hour 16.
    const core::band_log log{
        .h = {.qso_cnt = 2, .points = 200},
        .qsos = {{.hour = 15, .min = 75, .points = 100}, {.hour = 15, .min = 5, .points = 100}}};
    EXPECT_THAT(text_of(zeitverlauf, log),
                HasSubstr("  15:00 - 15:59:  2 QSOs (100.0%) with    200 points (100.0%)"));
    EXPECT_THAT(text_of(top_five_stunden_qsos, log), HasSubstr("  15:00 - 15:59 :  2 QSOs (100.0%)"));
    EXPECT_THAT(text_of(top_five_stunden_punkte, log), HasSubstr("  15:00 - 15:59 :   200 points (100.0%)"));
}

TEST_F(report, squares_that_cannot_exist_are_neither_listed_nor_counted)
{
    // The totals still include the impossible squares: 500 + 400 + 123 + 456 = 1479, so JO62 has
    // 500 / 1479 = 33.8%. The number of squares is counted anew, though, and comes to 2 rather
    // than the 5 of the header.
    core::band_log log{.h = {.qso_cnt = 10, .squares = 5, .points = 1479}};
    for (const core::squareinfo& square :
         {core::squareinfo{"JO62", 5, 500}, {"JO31", 2, 400}, {"", 1, 123}, {"ZZ99", 1, 456}, {"JO6", 1, 0}})
        log.add_square(square.name) = square;
    const struct {
        void (*write_section)(text_stream&, const core::band_log&);
        const char* listed;
    } cases[] = {
        {grossfelder_liste, "\nlist of logged squares:\n\n  JO: 31 62 \n"},
        {grossfelder_karte, "\nmap of logged squares:\n\n"},
        {top_ten_grossfelder_qsos,
         "\nTop Ten squares by QSOs:\n\n  JO62:  5 QSOs (50.0%)\n  JO31:  2 QSOs (20.0%)\n"},
        {top_ten_grossfelder_punkte,
         "\nTop Ten squares by points:\n\n  JO62:   500 points (33.8%)\n  JO31:   400 points (27.0%)\n"},
    };
    for (const auto& [write_section, listed] : cases) {
        const auto text = text_of(write_section, log);
        EXPECT_THAT(text, testing::StartsWith(core::with_dos_line_ends(listed)));
        EXPECT_THAT(text, testing::EndsWith(core::with_dos_line_ends("\n  2 squares in total\n\n")));
        EXPECT_THAT(text, Not(HasSubstr("ZZ99")));
    }
}

TEST_F(report, a_field_lists_24_squares_to_a_line)
{
    core::band_log log;
    // Squares 00 to 23 fill the first line, and 24 starts the next one, indented under the others
    // without repeating the field.
    for (int square = 0; square < 25; ++square)
        log.add_square(core::format("JO%02d", square));
    EXPECT_THAT(text_of(grossfelder_liste, log), HasSubstr(" 21 22 23 \r\n      24 \r\n"));
}

TEST_F(report, sums_by_distance_are_rounded_to_a_tenth_of_a_thousand)
{
    core::band_log log{.qsos = {{.points = 50}, {.points = 12350}}};
    // Twenty-five times 493 is 12325, which rounds down to 12k3, while the single 12350 rounds up
    // to 12k4. The contact with 50 points already counts in the second column, not in the first.
    log.qsos.insert(log.qsos.end(), 25, {.points = 493});
    const auto text = text_of(entfernungen, log);
    EXPECT_THAT(text,
                HasSubstr("\n      0     1     0     0     0     0     0     0     0     25       QSOs"));
    EXPECT_THAT(text, HasSubstr("   0    12k3      points"));
    EXPECT_THAT(text, HasSubstr("   0   12k4 points"));
}

} // namespace
} // namespace printouts
