/*
 * Walks through the statistics menu of RESOLVA and checks its screens, its use of memory and its
 * answers to band files that are empty, damaged, gone or too long. Most tests change the band file
 * while the main menu is already showing, because choosing the statistics reads it again. Whether
 * the menu opened at all is told by its entry Countries.
 */
#include "core/log_format.h"
#include "core/secmem.h"
#include "evaluation/resolva_test.h"

namespace evaluation {
namespace {

class statistics_menu : public resolva_test {
protected:
    // The contest has a single band, so the menu comes at once, with no choice of band before it.
    void open_menu()
    {
        install_contest({{"DL1ABC", "JO62QM"}, {"OE1ABC", "JN88EE"}});
        start_resolva();
        choose("Statistics...");
    }

    /// Runs the entry so many rows below the bar.
    void enter(int rows)
    {
        press(key::down, rows);
        type("\r");
    }
};

TEST_F(statistics_menu, every_entry_leads_to_its_screen_and_back)
{
    const struct {
        // The rows to go down in each menu on the way: {1, 0} takes the second entry and then the
        // first one of the menu below it.
        std::vector<int> way;
        /// Null for a picture.
        const char* text;
    } cases[] = {
        {{0}, "country statistics"},
        {{1, 0}, "2 QSOs with 2 squares"},
        {{1, 1}, nullptr},
        {{1, 2}, "Best squares by QSO:"},
        {{2, 0}, nullptr},
        {{2, 1, 0}, nullptr},
        {{3}, nullptr},
        {{4}, nullptr},
        {{5}, nullptr},
        {{8}, "The contest has been added"},
        {{7}, nullptr},
    };
    files.install("EU_MAP.QX");
    for (const auto& [way, text] : cases) {
        open_menu();
        const auto menu = screen.text();
        for (const int rows : way)
            enter(rows);
        EXPECT_EQ(screen.is_graphic(), text == nullptr) << way.front();
        // For a picture this looks for an empty text, which is always found.
        EXPECT_THAT(screen.text(), HasSubstr(text != nullptr ? text : ""));
        // A single Enter leads back to the statistics menu, even from an entry of a menu below it.
        type("\r");
        EXPECT_EQ(screen.text(), menu) << way.front();
        EXPECT_EQ(screen.cursor(), std::pair(-1, -1));
    }
    EXPECT_TRUE(ever_showed("ESC - back"));
}

TEST_F(statistics_menu, the_band_and_the_map_are_in_memory_only_while_it_is_open)
{
    files.install("EU_MAP.QX");
    open_menu();
    type("\x1B");
    // Counted after the menu was open once, so that whatever its first opening allocates for good
    // is not taken for a leak.
    const auto blocks = core::alloc_cnt();

    type("\r");
    enter(2);
    enter(0);
    // Proves that the map was really drawn, and so loaded, before its memory is expected back.
    EXPECT_EQ(screen.pixel(0, 205), services::gridcol);
    type(" \x1B");
    EXPECT_EQ(core::alloc_cnt(), blocks);
    EXPECT_EQ(screen.row(24), "");
}

TEST_F(statistics_menu, says_once_a_run_that_the_map_cache_cannot_be_written)
{
    files.install("EU_MAP.QX");
    disk.fail_from(support::fake_disk::call::write);
    open_menu();
    enter(2);
    enter(0);
    EXPECT_THAT(screen.row(8), HasSubstr("EU_MAP.FST cannot be written!"));
    type("\r");
    EXPECT_TRUE(screen.is_graphic());
    type(" \x1B");

    // The same way again in the same run: now the map must come at once, with no box before it.
    type("\r");
    enter(2);
    enter(0);
    EXPECT_TRUE(screen.is_graphic());
    type(" \x1B\x1B");
    EXPECT_EQ(selected_entry(), "Statistics...");
    EXPECT_FALSE(files.exists("EU_MAP.FST"));
}

TEST_F(statistics_menu, an_empty_log_has_none_and_a_damaged_one_is_said)
{
    install_contest({});
    start_resolva();
    choose("Statistics...");
    EXPECT_THAT(screen.text(), Not(HasSubstr("Countries")));

    // Spoilt while the program runs; the next Enter chooses the statistics again and meets the new
    // content.
    files.write("LOGS/TEST01.CNT", "not a log");
    type("\r");
    EXPECT_THAT(screen.text(), HasSubstr("is no contest file!"));
    type("\r");
    EXPECT_THAT(screen.text(), Not(HasSubstr("Countries")));
    EXPECT_EQ(selected_entry(), "Statistics...");
}

TEST_F(statistics_menu, a_band_file_that_went_away_while_listed_is_named_for_what_befell_it)
{
    const std::pair<std::function<void(const std::string&)>, const char*> cases[] = {
        {[](const std::string& path) { std::filesystem::remove(path); }, "TEST01.CNT not found!"},
        {[](const std::string& path) {
             // A directory under the name of the file: something is there, so the message must not
             // be that it was not found.
             std::filesystem::remove(path);
             std::filesystem::create_directory(path);
         },
         "TEST01.CNT cannot be read!"},
    };
    for (const auto& [befall, message] : cases) {
        install_contest({{"DL1ABC", "JO62QM"}});
        start_resolva();
        // Only after the start, when the main menu has already listed the band.
        befall(files.path("LOGS/TEST01.CNT"));
        choose("Statistics...");
        EXPECT_THAT(screen.text(), HasSubstr(message));
        type("\r");
        EXPECT_THAT(screen.text(), Not(HasSubstr("Countries")));
        EXPECT_EQ(selected_entry(), "Statistics...");
        stop();
        // Takes away the empty directory of the second case too, and does nothing if the path is
        // already free.
        std::filesystem::remove(files.path("LOGS/TEST01.CNT"));
    }
}

TEST_F(statistics_menu, a_log_beyond_the_count_is_shown_and_its_header_left_as_it_is)
{
    install_contest({});
    auto log = support::sample_log({{"DL1ABC", "JO62QM"}, {"OE1ABC", "JN88EE"}});
    // A value that doesn't fit the two QSOs, so a header corrected on the way would show in the
    // comparison of the files.
    log.h.invalid = 9;
    const auto overfull = support::overfull_file_of(log);
    files.write("LOGS/TEST01.CNT", overfull);
    start_resolva();
    choose("Statistics...");
    EXPECT_THAT(screen.row(6), HasSubstr("Error"));
    EXPECT_THAT(screen.row(8), HasSubstr("TEST01.CNT holds more than 65535 QSOs and can't be changed!"));
    type("\r");
    EXPECT_EQ(screen.at(52, 8, 9), "Countries");
    EXPECT_EQ(files.read("LOGS/TEST01.CNT"), overfull);
}

TEST_F(statistics_menu, a_log_beyond_the_count_has_the_totals_of_the_qsos_it_shows)
{
    const auto stations = support::full_band_stations();
    const auto log = support::sample_log(stations);
    install_contest(stations);
    start_resolva();
    choose("Statistics...");
    type("\r");
    // The country statistics of the band while it is just full, as the measure for the longer
    // file.
    const auto full = screen.text();

    const auto overfull = support::foreign_overfull_file_of(log);
    files.write("LOGS/TEST01.CNT", overfull);
    start_resolva();
    choose("Statistics...");
    EXPECT_THAT(screen.row(8), HasSubstr("TEST01.CNT holds more than 65535 QSOs and can't be changed!"));
    // The first Enter closes the box, the second opens the country statistics. They must equal
    // those of the full band, so the QSOs beyond the limit don't enter the totals.
    type("\r\r");
    EXPECT_EQ(screen.text(), full);
    EXPECT_EQ(files.read("LOGS/TEST01.CNT"), overfull);
}

} // namespace
} // namespace evaluation
