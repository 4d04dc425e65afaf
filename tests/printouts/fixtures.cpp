/*
 * Builds the logs that the printout tests share and reads the files they compare with. Calls,
 * squares and times go through the sample log builder first, and serial numbers and special
 * reports are set on its result. The stored expected files depend on these values, so a changed
 * contact changes several of them.
 */
#include "fixtures.h"

#include "support/sample_log.h"

namespace printouts {
namespace {

core::band_log numbered_from(std::uint16_t nr, core::band_log log)
{
    // The log was taken by value, so the caller's copy keeps its numbers.
    for (auto& q : log.qsos)
        q.nr = nr++;
    return log;
}

} // namespace

printout_test::printout_test()
{
    // GoogleTest constructs a new fixture for each test, so the prefix file is there before the
    // test body runs. The base class is constructed earlier and provides `files`.
    files.write("PREFIXES.QX", support::few_prefixes);
}

core::band_log printout_test::short_log()
{
    // Numbers run from 990 to 1005, and the contact at index 10 gets 1000. Times start at 15:02,
    // pass midnight and end at 13:59, the last minute before the hour at which the contest day
    // began.
    auto log = numbered_from(990, support::sample_log({{"DL1AAA", "JO31AB", 15, 2},
                                                       {"DK2BBB/P", "JO31MM", 15, 10},
                                                       {"DL3CCC", "JO40HC", 15, 59},
                                                       {"G4DDD", "IO91WM", 16, 5},
                                                       {"OE/DL5EEEEE/P", "JN67NT", 16, 30},
                                                       {"DL1AAA/P", "JO31AB", 17, 0},
                                                       {"OE1FFF", "JN88EF", 23, 59},
                                                       {"G0GGG", "IO70JE", 0, 0},
                                                       {"DL6HHH", "JO62QM", 0, 45},
                                                       {"SP8III", "KO11GG", 6, 15},
                                                       {"DA7JJJ", "JN49HJ", 7, 20},
                                                       {"DK8KKK", "JO40AA", 8, 25},
                                                       {"G3LLL", "IO91AA", 8, 30},
                                                       {"DL9MMM", "JN58TD", 12, 0},
                                                       {"DL0NNN", "JO30BX", 13, 1},
                                                       {"DK0OOO", "JO32SF", 13, 59}}));
    // Three digits mark a contact in CW; the received text carries the four-digit number 1234
    // behind its report 579.
    log.qsos[3].rst_TX = "599";
    log.qsos[3].rst_RX = "5791234";
    return log;
}

core::band_log printout_test::two_page_log()
{
    auto stations = support::many_stations(58);
    // The suffix has to be added before the log is built, so that the builder sees the fourth
    // station as a repeat of the first.
    stations[3].call = stations[0].call + "/P";
    return numbered_from(995, support::sample_log(stations));
}

std::string printout_test::expected(const std::string& name)
{
    return support::source_file("tests/printouts/expected/" + name);
}

} // namespace printouts
