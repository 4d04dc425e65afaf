/*
 * Fills the text tables of the log from a few QSOs and compares whole rows of the screen with
 * worked-out figures. The fixture picks a text adapter with 24 rows, since the tables need no
 * graphics and their layout depends on the height. Each table stays up under start() until a key
 * is typed, and the tests change the log between two calls to see what the change does.
 */
#include "core/text.h"
#include "maps/maps_test.h"
#include "maps/tables.h"

namespace maps {
namespace {

class tables : public maps_test {
protected:
    tables() { use_adapter(platform::adapter_kind::text_only, 24); }

    // The second DL1ABC repeats the first and scores nothing, ZZ1ZZZ has an unknown prefix, and
    // its hour 99 is impossible. The valid QSOs score 530, 432, 809 and 5 points, 1776 in all.
    core::band_log log = support::sample_log({{"DL1ABC", "JO62QM", 14, 0},
                                              {"DL1ABC", "JO62QM", 14, 1},
                                              {"G4ABC", "IO91WM", 13, 59},
                                              {"OE1ABC", "JN88EE", 13, 0},
                                              {"ZZ1ZZZ", "JO31AC", 99, 0}});
};

TEST_F(tables, the_hours_count_scoring_qsos_with_a_possible_time)
{
    start([&] { show_qso_stat(log); });
    // The left column starts at 14:00 and the right one at 00:00, which brings 13:00 to row 17.
    // The repeated QSO at 14:01 is not counted here.
    EXPECT_EQ(screen.row(4),
              " 14:00 to 14:59:  1 QSO ,  530 points     00:00 to 00:59:  0 QSOs,    0 points");
    EXPECT_EQ(screen.at(42, 17, 36), "13:00 to 13:59:  2 QSOs, 1241 points");
    // The QSO at hour 99 is in no row but in these totals. The mean leaves out the invalid QSO:
    // 1776 / 4 = 444.
    EXPECT_EQ(screen.row(20), "  5 QSOs, 1 invalid QSO, 444 km/QSO, 1776 points");
    EXPECT_EQ(screen.row(21), "  ODX: 809 km (OE1ABC)");
    EXPECT_EQ(screen.row(22), "  3 countries (1 call with unknown prefix), 4 squares");
    EXPECT_EQ(screen.at(37, 23, 7), "any key");
}

TEST_F(tables, a_damaged_minute_counts_in_its_hour)
{
    log.qsos.push_back({.hour = 14, .min = 75, .points = 100});
    start([&] { show_qso_stat(log); });
    EXPECT_EQ(screen.at(1, 4, 36), "14:00 to 14:59:  2 QSOs,  630 points");
}

TEST_F(tables, countries_are_ranked_with_ties_in_the_order_of_the_prefix_table)
{
    start([&] { do_country_stat(log); });
    // The rank goes by QSOs, not points, and here the repeated QSO counts: 2 of 5 is 40.0%.
    // Austria and England tie with one each.
    EXPECT_EQ(screen.row(2), " Germany             :   2 QSOs (40.0%)  with    530 points  (29.8%)");
    EXPECT_EQ(screen.row(3), " Austria             :   1 QSO  (20.0%)  with    809 points  (45.6%)");
    EXPECT_EQ(screen.at(1, 4, 7) + screen.row(5), "England");

    // With an empty header the totals are zero, and the shares must come out as 0.0 instead of a
    // division by zero.
    log.h = {};
    start([&] { do_country_stat(log); });
    EXPECT_EQ(screen.row(2), " Germany             :   2 QSOs ( 0.0%)  with    530 points  ( 0.0%)");
}

TEST_F(tables, many_countries_come_in_pages_above_the_totals)
{
    log.countries = {};
    for (std::uint16_t rank = 0; rank < 37; ++rank)
        log.countries.add({.worked = static_cast<std::uint16_t>(65535 - rank),
                           .name_eng = core::format("Country %d", rank + 1)});

    start([&] { do_country_stat(log); });
    // A page holds 18 countries in rows 2 to 19, so 37 of them need three pages, the last with a
    // single one.
    for (const char* first : {"Country 1 ", "Country 19", "Country 37"}) {
        EXPECT_EQ(screen.at(1, 2, 10), first);
        EXPECT_EQ(screen.at(2, 20, 6), "5 QSOs");
        type(" ");
    }
    EXPECT_FALSE(running());

    // Escape leaves from the first page, as this one key is all the call gets.
    type("\x1B");
    do_country_stat(log);
}

TEST_F(tables, the_best_squares_have_no_upper_bound_and_end_above_the_last_row)
{
    log = support::sample_log(support::many_stations(100));
    // The tie at 65000 QSOs is settled by name, although KP20 is added first. The points, above
    // 65535, put KP20 ahead on the right.
    log.add_square("KP20") = {"KP20", 65000, 100000};
    log.add_square("KP10") = {"KP10", 65000, 99999};
    start([&] { do_top_squares(log); });
    EXPECT_EQ(screen.row(3), "     KP10:65000 QSOs                   │     KP20:100000 points");
    EXPECT_EQ(screen.row(4), "     KP20:65000 QSOs                   │     KP10: 99999 points");
    EXPECT_THAT(screen.row(22), HasSubstr("points"));
    EXPECT_EQ(screen.row(23), std::string(39, ' ') + "│");
}

TEST_F(tables, the_square_screens_leave_out_and_do_not_count_those_that_no_map_could_show)
{
    start([&] { do_top_squares(log); });
    const auto sound = screen.text();
    EXPECT_EQ(screen.at(5, 3, 13), "JO62:  2 QSOs");
    start([&] { do_square_map(log); });
    const auto sound_map = screen.text();

    // With 9 QSOs and 9999 points each, these would head both lists if they were let in. The
    // header counts them too, so the number shown cannot simply be taken from there.
    for (const char* name : {"", "ZZ99", "jo31"})
        log.add_square(name) = {name, 9, 9999};
    log.h.squares += 3;
    start([&] { do_top_squares(log); });
    EXPECT_EQ(screen.text(), sound);
    start([&] { do_square_map(log); });
    EXPECT_EQ(screen.text(), sound_map);
}

TEST_F(tables, the_square_map_is_centred_on_the_own_square)
{
    start([&] { do_square_map(log); });
    // Each square takes five columns, and a worked one shows its count instead of its name. The
    // own JO31 is the cell at column 40 of row 11, five columns behind JO21.
    EXPECT_EQ(screen.at(35, 10, 24), "JO22 JO32 JO42 JO52    2");
    EXPECT_EQ(screen.at(20, 11, 24), "   1 JO01 JO11 JO21    1");
    EXPECT_EQ(screen.attribute(35, 11), 0x18);
    EXPECT_EQ(screen.attribute(43, 11), 0x14);
    EXPECT_EQ(screen.attribute(23, 11), 0x1E);
    EXPECT_EQ(screen.row(22), "  5 QSOs with 4 squares");

    // Without a usable own locator the map is centred on JO00.
    log.h.ownloc = "?";
    start([&] { do_square_map(log); });
    EXPECT_EQ(screen.at(40, 11, 4), "JO00");
}

TEST_F(tables, any_key_gives_the_screen_back_even_for_an_empty_log)
{
    dfill(whole_screen(), '.', menucol);
    const auto before = platform::video();
    for (const auto table : {show_qso_stat, do_country_stat, do_top_squares, do_square_map}) {
        start([&] { table({}); });
        EXPECT_TRUE(running());
        press(key::f5);
        // The whole state of the video is compared, so more than the text has to come back.
        EXPECT_EQ(platform::video(), before);
    }
}

} // namespace
} // namespace maps
