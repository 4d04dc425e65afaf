/*
 * Builds contest files whose header disagrees with the records behind it and checks that the
 * program shows the totals of the records. The expected values come from the program itself:
 * shown() is first run on a file whose header fits, then on the lagging one. The file is read
 * again afterwards, because looking at a band must not mend its header.
 */
#include "core/log_format.h"
#include "evaluation/resolva_test.h"

namespace evaluation {
namespace {

using testing::SizeIs;

class lagging_header : public resolva_test {
protected:
    const std::vector<support::worked> stations{
        {"OE1AAA", "JN88EF", 15, 0}, {"DL2BBB/P", "JO62QM", 15, 30}, {"G3CCC", "IO91WM", 16, 15}};

    /// The header that was written after so many QSOs, over the records of so many.
    std::string file_of(std::size_t counted, std::size_t held) const
    {
        // Both counts must stay within the three stations. With counted 1 and held 3, a header
        // made for one QSO stands before three records.
        const auto header = support::sample_log({stations.begin(), stations.begin() + counted}).h;
        const auto records = support::sample_log({stations.begin(), stations.begin() + held}).qsos;
        return core::log_bytes(header, records);
    }

    struct shown_band {
        std::string overview_row;
        std::string countries;
        std::string printed_log;
    };

    // Uses two runs, one for the overview row and the statistics, one for the printout, which
    // replaces the ENTRY.ASC of the call before.
    shown_band shown()
    {
        start_resolva();
        const auto overview = screen.row(23);
        choose("Statistics...");
        type("\r");
        const auto countries = screen.text();
        stop();

        start_resolva();
        choose("Print log...");
        press(key::down);
        // The bar is on the log alone; the Returns take it and the first print quality, and the
        // name then leads to LOGS/ENTRY.ASC.
        type("\r\rentry\r");
        stop();
        return {overview, countries, files.read("LOGS/ENTRY.ASC")};
    }
};

TEST_F(lagging_header, shows_the_totals_of_the_records_and_keeps_its_count)
{
    // Covers a header behind its records, as 1 over 3, and one ahead of them, as 3 over 1.
    const struct {
        std::size_t counted;
        std::size_t held;
    } cases[] = {{0, 3}, {1, 3}, {2, 3}, {3, 2}, {3, 1}, {2, 1}};
    for (const auto [counted, held] : cases) {
        install_contest({stations.begin(), stations.begin() + held});
        const auto sound = shown();
        // Without these two checks, a pair of equal error screens would pass the comparisons
        // below.
        ASSERT_THAT(sound.countries, HasSubstr("country statistics")) << held;
        ASSERT_THAT(sound.printed_log, HasSubstr("final score")) << held;

        const auto lagging = file_of(counted, held);
        files.write("LOGS/TEST01.CNT", lagging);
        const auto [overview, countries, printed_log] = shown();
        EXPECT_EQ(overview, sound.overview_row) << counted << " over " << held;
        EXPECT_EQ(countries, sound.countries) << counted << " over " << held;
        EXPECT_EQ(printed_log, sound.printed_log) << counted << " over " << held;
        const auto after = support::log_in(files.read("LOGS/TEST01.CNT"));
        // The header still holds the old count, so 1 over 3 stays 1 over 3 in the file.
        EXPECT_EQ(after.h.qso_cnt, counted);
        EXPECT_EQ(after.h.points, support::log_in(lagging).h.points);
        EXPECT_THAT(after.qsos, SizeIs(held));
    }
}

// A crash between the record and the header of a correction leaves the count right and the points behind.
TEST_F(lagging_header, a_header_whose_points_lag_a_corrected_locator_shows_the_totals_of_the_records)
{
    auto corrected = stations;
    corrected[1].locator = "IO91WM";
    install_contest(corrected);
    const auto sound = shown();

    // Both sides count three QSOs, so comparing the count with the number of records can't reveal
    // the lag; the points themselves have to be added up.
    const auto lagging =
        core::log_bytes(support::sample_log(stations).h, support::sample_log(corrected).qsos);
    files.write("LOGS/TEST01.CNT", lagging);
    EXPECT_EQ(shown().overview_row, sound.overview_row);
    EXPECT_EQ(files.read("LOGS/TEST01.CNT"), lagging);
}

TEST_F(lagging_header, a_file_beyond_the_count_shows_on_the_overview_the_totals_of_the_qsos_it_shows)
{
    const auto full_band = support::full_band_stations();
    install_contest(full_band);
    start_resolva();
    const auto full = screen.row(23);
    stop();

    const auto overfull = support::foreign_overfull_file_of(support::sample_log(full_band));
    files.write("LOGS/TEST01.CNT", overfull);
    start_resolva();
    EXPECT_EQ(screen.row(23), full);
    EXPECT_EQ(files.read("LOGS/TEST01.CNT"), overfull);
}

} // namespace
} // namespace evaluation
