/*
 * Checks a PC clock that is the computer's time plus a correction, kept as milliseconds in
 * CLOCK.QX. Here set_time() moves the computer's time and set_clock() the PC's, which writes the
 * difference to the file; now() adds it again. The tests edit, damage or block that file between
 * calls to show when it is read, refused or overruled.
 */
#include "platform/clock.h"
#include "support/pc_test.h"

#include <filesystem>

namespace platform {
namespace {

using namespace std::chrono_literals;
using dos_clock = support::pc_test;
using support::fake_disk;

std::array<int, 6> shown(const date_time& time)
{
    return {time.year, time.month, time.day, time.hour, time.minute, time.second};
}

TEST_F(dos_clock, a_time_that_was_set_runs_on_into_the_next_day_and_leaves_the_uptime_alone)
{
    set_time({2024, 2, 28, 9, 30, 45});
    EXPECT_EQ(until_next_minute(), 15s);

    const auto before = uptime();
    // Setting the clock starts the minute at zero seconds, so 61 s after 23:59:00 it is 00:00:01,
    // on the 29th because 2024 is a leap year.
    ASSERT_TRUE(set_clock(23, 59));
    pass(61s);
    EXPECT_THAT(shown(now()), ElementsAre(2024, 2, 29, 0, 0, 1));
    EXPECT_EQ(uptime() - before, 61s);
}

TEST_F(dos_clock, a_time_that_was_set_holds_after_a_restart_until_the_computers_time_is_set_again)
{
    set_time({2024, 9, 7, 14, 0, 20});
    ASSERT_TRUE(set_clock(9, 30));
    // 9:30:00 less 14:00:20 is minus 4 h 30 min 20 s, or -16220 s.
    EXPECT_EQ(files.read("CLOCK.QX"), "-16220000\r\n");

    set_time({2024, 9, 7, 16, 0, 0});
    EXPECT_THAT(shown(now()), ElementsAre(2024, 9, 7, 11, 29, 40));

    // The PC's time now equals the computer's, so the correction is zero and its file is removed
    // instead of holding a 0.
    ASSERT_TRUE(set_clock(16, 0));
    EXPECT_THAT(files.names(), IsEmpty());
    EXPECT_THAT(shown(now()), ElementsAre(2024, 9, 7, 16, 0, 0));
    set_time({2024, 9, 7, 16, 0, 0});
    EXPECT_THAT(shown(now()), ElementsAre(2024, 9, 7, 16, 0, 0));
}

TEST_F(dos_clock, a_time_set_by_another_program_counts_at_once)
{
    EXPECT_THAT(shown(now()), ElementsAre(2024, 9, 7, 14, 0, 0));
    files.write("CLOCK.QX", "5400000\r\n");
    EXPECT_THAT(shown(now()), ElementsAre(2024, 9, 7, 15, 30, 0));
    files.write("CLOCK.QX", "-60000\n");
    EXPECT_THAT(shown(now()), ElementsAre(2024, 9, 7, 13, 59, 0));
}

TEST_F(dos_clock, a_damaged_correction_gives_the_computers_time_and_is_left_to_be_set_anew)
{
    // Malformed text, numbers too large for 64 bits, and the first values past the limit of
    // 3155695200000 on either side; the limit itself is accepted in the next test.
    for (const auto* damaged : {"", "\r\n", "x", "60000x\r\n", "+60000", "1.5", "60000\r\n\r\n",
                                "4000000000000", "-99999999999999999999999", "3155695200001",
                                "-3155695200001", "9223372036854775807", "-9223372036854775808"}) {
        files.write("CLOCK.QX", damaged);
        EXPECT_THAT(shown(now()), ElementsAre(2024, 9, 7, 14, 0, 0)) << damaged;
        EXPECT_EQ(files.read("CLOCK.QX"), damaged);
    }
    ASSERT_TRUE(set_clock(15, 0));
    EXPECT_EQ(files.read("CLOCK.QX"), "3600000\r\n");
}

TEST_F(dos_clock, a_correction_of_a_hundred_years_still_counts)
{
    // The limit is 36524.25 days, and the quarter day moves 14:00 to 8:00 or 20:00. The century
    // back from 2024 has 36525 days, hence the 8th and not the 7th.
    files.write("CLOCK.QX", "-3155695200000\r\n");
    EXPECT_THAT(shown(now()), ElementsAre(1924, 9, 8, 8, 0, 0));
    files.write("CLOCK.QX", "3155695200000\r\n");
    EXPECT_THAT(shown(now()), ElementsAre(2124, 9, 7, 20, 0, 0));
}

TEST_F(dos_clock, a_correction_that_cannot_be_read_gives_the_computers_time)
{
    std::filesystem::create_directory(files.path("CLOCK.QX"));
    EXPECT_THAT(shown(now()), ElementsAre(2024, 9, 7, 14, 0, 0));
    EXPECT_FALSE(set_clock(15, 0));
}

TEST_F(dos_clock, a_correction_that_cannot_be_kept_holds_for_this_run_and_is_reported)
{
    disk.fail_from(fake_disk::call::any);
    EXPECT_FALSE(set_clock(15, 0));
    EXPECT_THAT(shown(now()), ElementsAre(2024, 9, 7, 15, 0, 0));
    EXPECT_THAT(files.names(), IsEmpty());
    disk.mend();

    ASSERT_TRUE(set_clock(15, 0));
    // The file still says one hour ahead, yet 14:00 is shown: a correction that could not be saved
    // outranks the one on disk.
    disk.fail_from(fake_disk::call::any);
    EXPECT_FALSE(set_clock(14, 0));
    EXPECT_THAT(shown(now()), ElementsAre(2024, 9, 7, 14, 0, 0));
    EXPECT_EQ(files.read("CLOCK.QX"), "3600000\r\n");
}

} // namespace
} // namespace platform
