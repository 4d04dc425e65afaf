/*
 * Draws the charts from small made-up logs and checks single pixels, column heights and labels
 * against values worked out by hand. A chart keeps running after show returns and takes keys until
 * it is stopped or left, so the log it reads lives in the fixture. The last tests cover printing,
 * odd logs and adapters without graphics.
 */
#include "maps/chart_parts.h"
#include "maps/charts.h"
#include "maps/maps_test.h"

namespace maps {
namespace {

class charts : public maps_test {
protected:
    // The old chart has to stop before log is replaced, as it may still be reading it. The pointer
    // is copied into the lambda, which outlives this call.
    void show(decltype(do_time_stat)* chart, const std::vector<scored>& scores)
    {
        stop();
        log = log_of(scores);
        start([this, chart] { chart(log, settings); });
    }

    /// The highest pixel of that colour in the unbroken column that stands on (x, y).
    int top_of_column(int x, int y, int colour) const
    {
        while (y > 0 && screen.pixel(x, y - 1) == colour)
            --y;
        return y;
    }

    core::band_log log;
};

// The digit after k is the hundreds, cut off and not rounded: 10999 gives 10k9. It is left out
// only for full thousands, so 12050 is 12k0 but 10000 is 10k.
TEST(axis_numbers, from_10000_on_they_count_thousands)
{
    for (const auto& [value, text] :
         {std::pair{9999, "9999"}, {10000, "10k"}, {10999, "10k9"}, {12050, "12k0"}, {1234567, "1234k5"}})
        EXPECT_EQ(val_calc(value), text);
}

TEST_F(charts, the_hourly_bars_run_from_14_to_13_and_leave_out_impossible_hours_but_not_minutes)
{
    // Bars stand 23 pixels apart, from 14 h at x = 60 to 13 h at 60 + 23 * 23. The highest, 400,
    // rises 418 pixels from 439 to 21, so the 200 at 13 h and at 15 h reach 230. Were hour 24
    // counted, its 9000 would flatten them all.
    show(do_time_stat, {{400, 14, 0}, {100, 13, 59}, {100, 13, 0}, {9000, 24, 0}, {200, 15, 60}});
    EXPECT_EQ(top_of_column(60, 439, mapcol), 21);
    EXPECT_EQ(top_of_column(83, 439, mapcol), 230);
    EXPECT_EQ(top_of_column(60 + 23 * 23, 439, mapcol), 230);
    EXPECT_EQ(find_text("400", bordercol), (point{9, 17}));
}

TEST_F(charts, the_scale_grows_to_keep_to_ten_steps)
{
    const struct {
        std::size_t qsos;
        const char* marked;
        const char* unmarked;
    } cases[] = {{3, "3", "5"}, {40, "35", "45"}, {54, "45", "55"}, {55, "50", "45"}, {120, "105", "100"}};
    // 54 QSOs still fit steps of 5, while 55 would need eleven and get steps of 10. For 120 the
    // step is 15, hence a mark at 105 and none at 100.
    for (const auto& [qsos, marked, unmarked] : cases) {
        show(do_time_stat, std::vector<scored>(qsos, {10}));
        press(key::up);
        EXPECT_TRUE(find_text(marked, bordercol)) << qsos;
        EXPECT_FALSE(find_text(unmarked, bordercol)) << qsos;
    }
}

TEST_F(charts, up_and_down_go_round_the_hourly_charts_and_f1_draws_lines)
{
    // The QSO with 0 points is not added up but belongs to the total of four. The cumulative count
    // thus starts at 2 of 4, half the height, and ends at 3 of 4: 439 - 314 = 125. The points
    // start at 400 of 500.
    show(do_time_stat, {{300, 14}, {100, 14}, {0, 15}, {100, 16}});
    const struct {
        const char* title;
        int first_hour;
        int last_hour;
    } cases[] = {
        {"Points in dependency of the time", 21, 439},
        {"QSOs in dependency of the time", 21, 439},
        {"Average points per QSO in dependency of the time", 21, 439},
        {"Cumulative points in dependency of the time", 104, 21},
        {"Cumulative QSOs in dependency of the time", 230, 125},
    };
    for (const auto& [title, first_hour, last_hour] : cases) {
        EXPECT_TRUE(find_text(title)) << title;
        EXPECT_EQ(top_of_column(60, 439, mapcol), first_hour) << title;
        EXPECT_EQ(top_of_column(60 + 23 * 23, 439, mapcol), last_hour) << title;
        EXPECT_EQ(find_text("Percent", mapcol).has_value(), last_hour != 439) << title;
        press(key::up);
    }
    press(key::down);
    EXPECT_TRUE(find_text(cases[4].title));

    press(key::f1);
    // The bar has gone, and as 15 h adds nothing, the line runs level from 14 h at the height of
    // 50 percent.
    EXPECT_EQ(screen.pixel(60, 430), color::black);
    EXPECT_EQ(screen.pixel(66, 229), maptextcol);
    EXPECT_EQ(screen.pixel(77, 229), mapcol);
}

TEST_F(charts, distances_have_a_bar_for_points_and_one_for_qsos)
{
    // Classes are 50 km wide and 26 pixels apart, with the bar for points at 55 and that for QSOs
    // at 68. 1 and 49 share the first class, 50 opens the second, and 4000 joins 1000 in class 20.
    // The 0 is left out: two QSOs reach 40, one reaches 245.
    show(do_distances, {{1}, {49}, {0}, {50}, {1000}, {4000}});
    EXPECT_EQ(top_of_column(55, 449, mapcol), 445);
    EXPECT_EQ(top_of_column(68, 449, bordercol), 40);
    EXPECT_EQ(top_of_column(68 + 26, 449, bordercol), 245);
    EXPECT_EQ(top_of_column(55 + 20 * 26, 449, mapcol), 20);
}

TEST_F(charts, the_distance_scales_stay_readable_however_big_the_log)
{
    const struct {
        std::size_t qsos;
        std::uint16_t points;
        const char* marked;
        const char* unmarked;
    } cases[] = {{1, 14999, " 1500", "15000"}, {1, 15000, " 2000", " 1500"}, {1000, 90, "20000", "21000"}};
    for (const auto& [qsos, points, marked, unmarked] : cases) {
        show(do_distances, std::vector<scored>(qsos, {points}));
        EXPECT_TRUE(find_text(marked, mapcol)) << points;
        EXPECT_FALSE(find_text(unmarked, mapcol)) << points;
    }
    EXPECT_TRUE(find_text("000", bordercol));
}

TEST_F(charts, a_lobe_points_where_its_qsos_were)
{
    // 45 and 49 degrees fall into one lobe of 80000 points, which fills the radius, while the
    // 40000 at 225 reach half of it. 360 and 361 are no directions and are dropped; counted, the
    // 60000 would top the averages.
    show(do_dir_stat, {{.points = 40000, .direction = 45},
                       {.points = 40000, .direction = 49},
                       {.points = 60000, .direction = 361},
                       {.points = 40000, .direction = 225},
                       {.points = 60000, .direction = 360}});
    EXPECT_EQ(screen.pixel(319 + 161, 239 - 161), bordercol);
    EXPECT_EQ(screen.pixel(319 - 80, 239 + 80), bordercol);
    EXPECT_EQ(screen.pixel(319 - 84, 239 + 84), color::black);
    EXPECT_TRUE(find_text("1 circle = 7300 points"));

    press(key::up);
    EXPECT_TRUE(find_text("1 circle = 2 QSOs"));
    // One step back to the points and one more round to the averages, where both lobes stand at
    // 40000 and the one at 225 is now full length too.
    press(key::down, 2);
    EXPECT_TRUE(find_text("1 circle = 3640 points/QSO"));
    EXPECT_EQ(screen.pixel(319 - 161, 239 + 161), bordercol);
}

TEST_F(charts, no_header_or_record_upsets_them)
{
    // The sum, 65535 * 65535 = 4294836225, just fits into 32 bits.
    const std::vector<scored> worst(65535, {65535, 14, 0, 359});
    for (const auto& scores : {std::vector<scored>(), {{0}}, {{5, 65535, 65535, 65535}}, worst})
        for (const std::uint32_t points : {0U, 1U, UINT32_MAX})
            for (const auto chart : {do_time_stat, do_distances, do_dir_stat}) {
                log = log_of(scores);
                // Replaces the matching header by one that claims a single QSO whatever the
                // records say, so that the charts open even on an empty log and must cope with the
                // contradiction.
                log.h = {.qso_cnt = 1, .points = points};
                start([&] { chart(log, settings); });
                EXPECT_TRUE(screen.is_graphic());
                for (int page = 0; page < 4 && running(); ++page)
                    press(key::up);
                stop();
            }
}

TEST_F(charts, p_prints_and_a_failure_is_said_when_the_text_is_back)
{
    for (const auto chart : {do_time_stat, do_dir_stat}) {
        show(chart, {{100}});
        type("xpP");
        EXPECT_TRUE(screen.is_graphic());
        // A page of 640 x 480 dots takes 80 * 480 bytes at one bit each, so this size proves that
        // p and P both printed and x did not end the chart.
        EXPECT_GT(files.read("LPT1.PRN").size(), 2U * 80 * 480);
        files.remove("LPT1.PRN");
        type(" ");
        EXPECT_FALSE(running());
    }

    settings.printport = 3;
    for (const auto chart : {do_time_stat, do_distances, do_dir_stat}) {
        show(chart, {{100}});
        // The message can be read only in text mode, so Esc has to leave the picture first.
        type("p\x1B");
        EXPECT_FALSE(screen.is_graphic());
        EXPECT_THAT(screen.text(), HasSubstr("LPT3"));
    }
}

TEST_F(charts, they_decline_without_a_scoring_qso_or_without_graphics)
{
    for (const auto chart : {do_time_stat, do_dir_stat}) {
        show(chart, {{0}});
        EXPECT_FALSE(running());
    }

    use_adapter(platform::adapter_kind::text_only);
    show(do_time_stat, {{100}});
    EXPECT_FALSE(running());
    for (const auto chart : {do_distances, do_dir_stat}) {
        show(chart, {{100}});
        EXPECT_THAT(screen.text(), HasSubstr("No EGA- or VGA-adaptor found!"));
    }
}

} // namespace
} // namespace maps
