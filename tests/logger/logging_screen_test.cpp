/*
 * Prepares logs on disk, starts the logger on them and compares whole screen rows, so that a
 * number one digit too wide shows up as a shifted frame. The first test varies single QSOs, the
 * second the size of the whole band. The files have to be written before start_logging, because
 * the screen is filled from what the start reads.
 */
#include "core/log_format.h"
#include "logger/logger_test.h"
#include "maps/prediction_base.h"

namespace logger {
namespace {

using logging_screen = logger_test;

TEST_F(logging_screen, list_rows_keep_their_frame_for_any_qso_number_and_distance)
{
    // Report and number share seven columns. Up to 999 the number is padded to three digits, 9999
    // takes up the gap (59A9999), and from 10000 on the third character of the report gives way:
    // 59A with 65535 becomes 5965535. A distance too long for its column is cut to thousands, as
    // in 20k.
    const struct {
        std::uint16_t nr;
        const char* rst_TX;
        const char* locator;
        const char* row;
    } cases[] = {
        {7, " 59", "JO62QM", "14:00│DL0AAA       │ 59 007│ 59 001│JO62QM│ 530▒"},
        {999, "599", "JO62QM", "14:00│DL0BAA       │599 999│ 59 001│JO62QM│ 530▒"},
        {1000, " 59", "IO70AA", "14:00│DL0CAA       │ 591000│ 59 001│IO70AA│ 855▒"},
        {9999, "59A", "IO70AA", "14:00│DL0DAA       │59A9999│ 59 001│IO70AA│ 855▒"},
        {10000, " 59", "AD39AA", "14:00│DL0EAA       │5910000│ 59 001│AD39AA│ 20k▒"},
        {10001, "599", "JO62QM", "14:00│DL0FAA       │5910001│ 59 001│JO62QM│ 530▒"},
        {65535, "59A", "JO62QM", "14:00│DL0GAA       │5965535│ 59 001│JO62QM│ 530▒"},
    };
    // Each station gets its own letter, DL0AAA to DL0GAA, so that none is a dupe and each row
    // shows a distance.
    std::vector<support::worked> stations;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        stations.push_back({core::format("DL0%cAA", static_cast<char>('A' + i)), cases[i].locator});
    auto log = support::sample_log(stations);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        log.qsos[i].nr = cases[i].nr;
        log.qsos[i].rst_TX = cases[i].rst_TX;
    }
    files.write(first_band, support::file_of(log));
    start_logging();
    const int first_row = services::lastline - static_cast<int>(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(screen.row(first_row + static_cast<int>(i)), cases[i].row);
}

TEST_F(logging_screen, totals_keep_their_frames_up_to_a_full_band_of_the_longest_qsos)
{
    std::string prefixes;
    auto many_countries = support::many_stations(150);
    for (std::size_t i = 0; i < many_countries.size(); ++i) {
        // i / 26 and i % 26 make 150 different prefixes, QAA to QFT, each a country of its own.
        // Index 140 gives QFK, the call expected in the ODX field.
        const std::string prefix{'Q', static_cast<char>('A' + i / 26), static_cast<char>('A' + i % 26)};
        prefixes += "NAME = " + prefix + "\nNAME_ENG = " + prefix + "\nPREFIXES = " + prefix + "\nEND.\n";
        many_countries[i].call = prefix + "9XYZ";
    }
    // At 20011 km each, a full band scores 65535 * 20011 = 1311420885 points, ten digits, for
    // which the unit shrinks from "points" to "pt".
    auto longest = support::many_stations(core::max_qsos);
    for (auto& station : longest)
        station.locator = "AD39AA";
    maps::prediction_base base{.pred_cnt = 1};
    base.point_data[0] = base.qso_data[0] = 1;
    ASSERT_TRUE(maps::write_prediction_base(base));

    const struct {
        std::vector<support::worked> stations;
        const char* title;
        const char* totals;
        const char* last_hour;
    } cases[] = {
        {many_countries, "│C:150/SQ:140│", " 136603 points│  910 km/QSO│ 2324 km ODX (QFK9XYZ)         │ *",
         " Last hour:  6 QSOs  5342 points 890 km average │ Predict.:  2147M km   9M QSOs"},
        {support::many_stations(10005), "│ C: 1/SQ:255│",
         "   9049211 pts│  904 km/QSO│ 2350 km ODX (DL0AYU)          │ *",
         " Last hour:409 QSOs  369k points 902 km average │ Predict.:  2147M km 655M QSOs"},
        {longest, "│ C: 1/SQ: 1 │", " 1311420885 pt│20011 km/QSO│ 20011 km ODX (DL0AAA)         │ *",
         " Last hour: 2k QSOs   53M points 20k km average │ Predict.:  2147M km   2G QSOs"},
    };
    for (const auto& [stations, title, totals, last_hour] : cases) {
        // stations is bound to the member of the case itself, so comparing addresses picks out the
        // first case, the one that needs the 150 prefixes.
        files.write("PREFIXES.QX",
                    &stations == &cases[0].stations ? prefixes : std::string(support::few_prefixes));
        install_log(stations);
        start_logging();
        EXPECT_EQ(screen.at(46, 0, 14), title);
        EXPECT_EQ(screen.row(6), totals);
        EXPECT_EQ(screen.row(7), last_hour);
    }
}

} // namespace
} // namespace logger
