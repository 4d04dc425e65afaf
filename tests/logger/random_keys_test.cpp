/*
 * Feeds 10000 random inputs to a running logger and then recounts both band files from their
 * records. Whatever the keys did, the totals in the header must match that count.
 */
#include "logger/logger_test.h"

#include <random>

namespace logger {
namespace {

using random_keys = logger_test;

TEST_F(random_keys, never_leave_a_file_whose_header_and_records_disagree)
{
    constexpr std::array texts{"DL1ABC ", "G4XYZ ", "OE/", "DL1", "XY", "#",      "/",       "?",
                               "*",       "C:",     "L:",  ":",   "9",  "59001 ", "599002 ", "59A003 ",
                               "JO62QM ", "78DD ",  " ",   " ",   "y",  "\b",     "\t",      "\x1B"};
    constexpr std::array keys{key::up,        key::down, key::left, key::ins, key::del, key::page_up,
                              key::page_down, key::f2,   key::f6,   key::f7,  key::f9,  key::ctrl_down};
    // The fixed seed and plain remainders repeat the same keys in each run, so a failure can be
    // reproduced. About half of the steps type a text, a quarter press Return and a quarter a
    // special key.
    std::mt19937 dice(73);
    install_log(support::many_stations(20));
    start_logging();
    for (int step = 0; step < 10000; ++step) {
        switch (dice() % 4) {
        case 0: type("\r"); break;
        case 1: press(keys[dice() % keys.size()]); break;
        default: type(texts[dice() % texts.size()]);
        }
    }

    for (const auto* band : {first_band, second_band}) {
        const auto log = on_disk(band);
        // Starts at zero and grows with the records, so numbers must run 1, 2, 3 without a gap. A
        // record scores its full distance or 0, and 0 counts as invalid.
        core::header counted;
        for (const auto& contact : log.qsos) {
            EXPECT_EQ(contact.nr, ++counted.qso_cnt);
            EXPECT_THAT(contact.call.c_str(), HasSubstr(contact.barecall.c_str()));
            EXPECT_THAT(contact.points, testing::AnyOf(0, km(contact.locator)));
            counted.points += contact.points;
            counted.invalid += contact.points == 0 ? 1 : 0;
        }
        EXPECT_EQ(std::tie(log.h.qso_cnt, log.h.invalid, log.h.points),
                  std::tie(counted.qso_cnt, counted.invalid, counted.points));
    }
}

} // namespace
} // namespace logger
