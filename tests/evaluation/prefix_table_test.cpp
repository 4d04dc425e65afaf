/*
 * Runs statistics and print jobs of RESOLVA while its prefix table is missing or unusable, and
 * checks that the country counts kept in the band files come through untouched. Each test first
 * reads the good files, then spoils or removes the table and starts the program, so that later
 * comparisons have the bytes from before.
 */
#include "core/log_format.h"
#include "evaluation/resolva_test.h"
#include "support/unusable_prefixes.h"

namespace evaluation {
namespace {

/// RESOLVA on the sample contest, whose two bands count 17 and 14 countries.
class without_prefix_table : public resolva_test {
protected:
    const std::string first_band = "LOGS/SAMPLE/SAMPLE01.CNT";
    const std::string second_band = "LOGS/SAMPLE/SAMPLE03.CNT";

    without_prefix_table()
    {
        // Runs after the base constructor, which has written a short table under the same name.
        files.install("PREFIXES.QX");
        files.install("LOGS");
        files.write("LASTCONT.QX", "\\LOGS\\SAMPLE\\SAMPLE.DES");
    }

    /// Closes the box, which must say why the countries are missing, and only once.
    void acknowledge(const std::string& said)
    {
        EXPECT_THAT(screen.row(6), HasSubstr("Error")) << said;
        EXPECT_THAT(screen.row(8), HasSubstr(said));
        type("\r");
        // A second box with the same text would still be on the screen here.
        EXPECT_THAT(screen.text(), Not(HasSubstr(said)));
    }

    /// The country statistics of the band so many rows down in the band choice, after the box with the text.
    std::string countries_after(int band, const std::string& said)
    {
        choose("Statistics...");
        press(key::down, band);
        type("\r");
        acknowledge(said);
        // The bar stands on the first entry, the country statistics. Their last line must be read
        // before the next key closes them.
        type("\r");
        const auto shown = screen.row(22);
        type("\r");
        press(key::esc);
        return shown;
    }
};

TEST_F(without_prefix_table, a_job_says_why_and_leaves_the_counts_of_countries_in_file_and_on_screen)
{
    const auto first_log = files.read(first_band);
    const auto second_log = files.read(second_band);
    const auto tables = support::unusable_prefix_tables(files.read("PREFIXES.QX"), first_log);
    for (const auto& [make, said] : tables) {
        make(files);
        start_resolva();
        EXPECT_THAT(countries_after(0, said), HasSubstr("17 countries (0 calls with unknown prefix)"))
            << said;
        EXPECT_THAT(countries_after(1, said), HasSubstr("14 countries (0 calls with unknown prefix)"))
            << said;
        // Compared inside EXPECT_TRUE, so a failure doesn't print two whole binary logs.
        EXPECT_TRUE(files.read(first_band) == first_log) << said;
        EXPECT_TRUE(files.read(second_band) == second_log) << said;
        EXPECT_THAT(screen.row(22), HasSubstr("290 QSOs, 17 Cnts.")) << said;
        EXPECT_THAT(screen.row(23), HasSubstr("115 QSOs, 14 Cnts.")) << said;
        stop();
    }
}

TEST_F(without_prefix_table, a_header_that_lags_its_records_is_shown_with_its_own_countries)
{
    auto lagging = support::log_in(files.read(first_band));
    // The header now lacks the last QSO and its points, but still has its 17 countries. The main
    // menu must nevertheless show all 290 QSOs.
    lagging.h.qso_cnt = static_cast<std::uint16_t>(lagging.h.qso_cnt - 1);
    lagging.h.points -= lagging.qsos.back().points;
    const auto lagging_log = core::log_bytes(lagging.h, lagging.qsos);
    files.write(first_band, lagging_log);
    files.remove("PREFIXES.QX");

    start_resolva();
    EXPECT_THAT(screen.row(22), HasSubstr("290 QSOs, 17 Cnts."));
    EXPECT_THAT(countries_after(0, "\\PREFIXES.QX not found!"), HasSubstr("17 countries (0 calls"));

    choose("Print log...");
    type("\r");
    acknowledge("\\PREFIXES.QX not found!");
    // The name is typed in lower case and without an extension; the sheet is then read as
    // SHEET.ASC beside the contest.
    type("\r\rsheet\r");
    press(key::shift_tab, 2);
    type("\r");
    EXPECT_THAT(files.read("LOGS/SAMPLE/SHEET.ASC"), HasSubstr("Worked countries  :             17"));
    EXPECT_TRUE(files.read(first_band) == lagging_log);
}

} // namespace
} // namespace evaluation
