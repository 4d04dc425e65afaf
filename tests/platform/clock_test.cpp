#include "platform/clock.h"
#include "support/pc_test.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using dos_clock = support::pc_test;

TEST_F(dos_clock, a_time_that_was_set_runs_on_into_the_next_day_and_leaves_the_uptime_alone)
{
    set_time({2024, 2, 28, 9, 30, 45});
    EXPECT_EQ(until_next_minute(), 15s);

    const auto before = uptime();
    set_clock(23, 59);
    pass(61s);
    const auto time = now();
    EXPECT_THAT((std::array{time.year, time.month, time.day, time.hour, time.minute, time.second}),
                ElementsAre(2024, 2, 29, 0, 0, 1));
    EXPECT_EQ(uptime() - before, 61s);
}

} // namespace
} // namespace platform
