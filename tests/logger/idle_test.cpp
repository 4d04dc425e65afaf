/*
 * Lets simulated time pass and checks what the logger changes on the screen by itself: the clock,
 * the banner, the figures of the last hour and the prediction. The order in each test matters:
 * settings, files and the clock are set first, then the logger is started and time moves on. The
 * prediction tests also write a base of shares and log or delete QSOs, because the newest QSO can
 * take the place of the clock.
 */
#include "logger/logger_test.h"
#include "maps/prediction_base.h"

namespace logger {
namespace {

class idle : public logger_test {
protected:
    std::string prediction() const { return screen.at(60, 7, 19); }
};

TEST_F(idle, wakes_only_when_the_screen_has_to_change)
{
    configure("BANNERTIME=0");
    start_logging();
    pass(10min);
    // One wakeup a minute is what the clock needs.
    EXPECT_EQ(wakeups, 10);
    EXPECT_EQ(screen.at(2, 2, 5) + screen.at(72, 0, 6), "14:10 14:10");

    configure("BANNERTIME=1");
    start_logging();
    pass(2min);
    // The two minutes before have brought up the banner, which then stands still and needs no
    // wakeup.
    wakeups = 0;
    pass(3h);
    EXPECT_EQ(wakeups, 0);
}

TEST_F(idle, the_banner_comes_on_time_across_midnight_and_goes_with_a_key_that_counts)
{
    configure("BANNERTIME=2\nBANNERTEXT=\"CQ contest\"");
    set_time({2024, 9, 7, 23, 59, 0});
    start_logging();
    type("DL1");
    pass(119s);
    EXPECT_THAT(screen.row(0), StartsWith(" DL0TST"));
    // This makes 120.1 seconds since the last key, just past the two minutes, and the title has
    // moved one column to the left.
    pass(1100ms);
    EXPECT_THAT(screen.row(0), StartsWith("DL0TST"));
    pass(14s);
    EXPECT_EQ(screen.text(), std::string(70, ' ') + "CQ contest" + std::string(25, '\n'));
    EXPECT_EQ(screen.cursor(), std::pair(-1, -1));

    // The key ends the banner and is typed as well, so DL1 becomes DL1A.
    type("a");
    EXPECT_EQ(field(1, 4, 60), "DL1A");
    EXPECT_EQ(screen.at(73, 0, 5), "00:01");
}

TEST_F(idle, the_list_editor_is_back_after_the_banner)
{
    install_log(support::many_stations(40));
    start_logging();
    type("DL1");
    press(key::f9);
    press(key::page_up);
    const auto before = std::pair(listed(), screen.row(4));
    pass(6min);
    type("x");
    EXPECT_EQ(std::pair(listed(), screen.row(4)), before);
    EXPECT_EQ(screen.attribute(0, 22), services::invcol);
}

TEST_F(idle, the_last_hour_reaches_back_to_the_first_older_qso)
{
    install_log({{"DL1AA", "JO32AB", 0, 10},
                 {"DL1AB", "JO32AB", 23, 20},
                 {"DL1AC", "JO33AB", 23, 21},
                 {"DL1AD", "JO32AB", 0, 5}});
    set_time({2024, 9, 8, 0, 20, 0});
    start_logging();
    // Counting goes back from the newest QSO: 00:05 and 23:21 count, 23:20 is 60 minutes old and
    // ends the search. The QSO of 00:10 lies behind it and is left out. 333 / 2 is cut to 166.
    EXPECT_EQ(screen.at(1, 7, 46), "Last hour:  2 QSOs   333 points 166 km average");
    pass(1min);
    EXPECT_EQ(screen.at(1, 7, 46), "Last hour:  1 QSOs   111 points 111 km average");
}

TEST_F(idle, the_prediction_follows_the_clock_or_in_post_time_the_newest_qso)
{
    maps::prediction_base base{.pred_cnt = 1};
    // Slots last half an hour from 14:00 on. Slot 0 holds little more than a quarter of the
    // points, so 111 km become 443 and not 444. Slot 25 begins at 02:30 and holds the full share,
    // which leaves the present score as it is.
    base.point_data[0] = 16384;
    base.qso_data[0] = 655;
    base.point_data[25] = base.qso_data[25] = maps::full_share;
    ASSERT_TRUE(maps::write_prediction_base(base));
    configure("BANNERTIME=0");
    install_log({{"DL1AA", "JO32AB", 300, 0}});
    start_logging();
    EXPECT_EQ(prediction(), "   443 km  100 QSOs");
    pass(30min);
    EXPECT_EQ(prediction(), "------ km ---- QSOs");

    // The time at the end switches to post time, so 02:40 picks slot 25 whatever the clock says.
    log_qso("DL1AB 59001 JO32AB 0240");
    EXPECT_EQ(prediction(), "   222 km    2 QSOs");
    press(key::f9);
    press(key::del);
    type("y");
    // The newest QSO is now the one with hour 300, which belongs to no slot.
    EXPECT_EQ(prediction(), "------ km ---- QSOs");

    // A base cut short counts as none: slot 0 would otherwise give figures at 14:00.
    files.write("STNDATA.QX", files.read("STNDATA.QX").substr(0, 193));
    set_time({2024, 9, 7, 14, 0, 0});
    start_logging();
    EXPECT_EQ(prediction(), "------ km ---- QSOs");
}

TEST_F(idle, in_post_time_a_damaged_minute_of_the_newest_qso_stands_late_in_its_hour)
{
    maps::prediction_base base{.pred_cnt = 1};
    base.point_data[25] = base.qso_data[25] = maps::full_share;
    ASSERT_TRUE(maps::write_prediction_base(base));
    install_log({{"DL1AA", "JO32AB", 2, 75}});
    start_logging();
    log_qso("DL1AB 59001 JO32AB 0240");
    press(key::f9);
    press(key::del);
    type("y");
    // Minute 75 is not carried over to 03:15, whose slot 26 is empty, but stays in slot 25.
    EXPECT_EQ(prediction(), "   111 km    1 QSOs");
}

} // namespace
} // namespace logger
