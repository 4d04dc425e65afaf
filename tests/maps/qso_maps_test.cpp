/*
 * Draws the QSO maps on an emulated graphics screen and checks them by single pixels, by text
 * found in the picture and by the printer file. The fixture's state has a geometry of round
 * numbers, so expected pixels can be worked out from locators by hand. Through start() a map stays
 * up for inspection until a key is typed; where a map is called directly, its keys must be typed
 * beforehand.
 */
#include "maps/graph_mode.h"
#include "maps/maps_test.h"
#include "maps/qso_maps.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace maps {
namespace {

class map_screens : public maps_test {
protected:
    void show(std::string_view from, station other)
    {
        // The screen is still up when show() returns, so the outer lambda keeps its own copies of
        // from and other.
        start(
            [=, this] { show_picture([&](canvas& picture) { display_path(picture, state, from, other); }); });
    }

    static bool is_black()
    {
        // Black is colour 0, so the highest pixel is black only if the whole plane is.
        return std::ranges::max(platform::video().graphics.value().pixels) == color::black;
    }

    /// Ten pixels to the degree: JO00AA is at (150, 200), and the own JO31AB at (210, 189).
    map_state state{.geometry = {0.01, -15, 70, 63000, 40000},
                    .map = {305, 305, 325, 305, end_of_polyline, 365, 305, 385, 305},
                    .border = {305, 325, 325, 325}};
    core::band_log log = support::sample_log(
        {{"DL1ABC/P", "JO62QM"}, {"DL2ABC", "JO62AA"}, {"OE1ABC", "JN88EE"}, {"DL3ABC", "JO31AC"}});
};

TEST_F(map_screens, the_background_has_grid_coasts_borders_and_the_title_box)
{
    // A square is 20 by 10 pixels. Its lines run at x = 10, 30 and so on, two pixels wide, and at
    // every tenth row, one pixel high. Where the letters of the locator change, as at x = 150 and
    // y = 200, the line is thicker and in gridinvcol. The gap at x = 345 shows that
    // end_of_polyline breaks the coast, and (10, 5) that the title box covers the grid.
    const struct {
        point at;
        int outlined;
        int grid_only;
    } cases[] = {
        {{10, 105}, gridcol, gridcol},
        {{11, 105}, gridcol, gridcol},
        {{9, 105}, 0, 0},
        {{149, 105}, gridinvcol, gridinvcol},
        {{205, 201}, gridinvcol, gridinvcol},
        {{205, 210}, gridcol, gridcol},
        {{205, 211}, 0, 0},
        {{315, 305}, mapcol, 0},
        {{345, 305}, 0, 0},
        {{375, 305}, mapcol, 0},
        {{315, 325}, bordercol, 0},
        {{205, 400}, mapcol, gridinvcol},
        {{10, 5}, 0, gridcol},
        {{151, 35}, maptextcol, gridinvcol},
    };
    for (const auto style : {map_style::outlined, map_style::grid_only}) {
        const bool outlined = style == map_style::outlined;
        state.style = style;
        start([&] { show_path(state, {"DL0TST", "JO31AB"}, {}); });
        for (const auto& test : cases)
            EXPECT_EQ(screen.pixel(test.at.x, test.at.y), outlined ? test.outlined : test.grid_only)
                << test.at.x << ',' << test.at.y;
        EXPECT_EQ(find_text("DL0TST JO31AB").has_value(), outlined);
        EXPECT_EQ(find_text("p = Drucken").has_value(), outlined);
    }
}

TEST_F(map_screens, ports_lie_on_the_coast_of_the_installed_map_and_inland_cities_do_not)
{
    files.install("EU_MAP.QX");
    load_map_data(state);
    start([&] { show_path(state, {}, {}); });
    const auto is_on_coast = [&](std::string_view loc) {
        const auto [x, y] = state.geometry.place(loc).value();
        // Looks at the 5 by 5 pixels around the place, as a port need not fall exactly on the
        // drawn line.
        for (int i = 0; i < 25; ++i)
            if (screen.pixel(x - 2 + i % 5, y - 2 + i / 5) == mapcol)
                return true;
        return false;
    };
    // Lisbon, Dover, Genoa, Helsinki, Istanbul; Madrid, Berlin, Vienna.
    for (const char* port : {"IM58KR", "JO01PD", "JN44LJ", "KP20LE", "KN41LA"})
        EXPECT_TRUE(is_on_coast(port)) << port;
    for (const char* city : {"IN80DK", "JO62QM", "JN88EF"})
        EXPECT_FALSE(is_on_coast(city)) << city;
}

TEST_F(map_screens, a_label_stands_on_the_far_side_of_its_mark_and_inside_the_screen)
{
    // The label is 48 pixels wide, so -24 centres it and -55 puts it 7 pixels left of the mark.
    // LO41AA is at x = 630, where a centred label would reach 654; at -42 it runs from 588 to 636.
    // IO31AA is at x = 10, so -10 sets the label at the left edge.
    const struct {
        const char* from;
        const char* to;
        point from_mark;
    } cases[] = {
        {"JO31AB", "JO38AA", {-24, -13}}, {"JO31AB", "JO81AA", {7, -3}},    {"JO31AB", "JN33AA", {-24, 8}},
        {"JO31AB", "IO81AA", {-55, -3}},  {"", "JN33AA", {-24, -13}},       {"JO31AB", "IO31AA", {-10, -13}},
        {"IN79AA", "IO35AA", {-10, -23}}, {"IN69AA", "IO37AA", {-10, -13}}, {"LO01AA", "LO41AA", {-42, -13}},
    };
    for (const auto& [from, to, from_mark] : cases) {
        show(from, {"DL1ABC", to});
        const auto [x, y] = state.geometry.place(to).value();
        // A label that was pushed aside may lie across its path, so only its first letter is looked for.
        const auto last = find_text("C");
        // C stands five letters of 8 pixels behind D, hence the 40. If neither is found, the label
        // counts as being at 0,0, which no case expects.
        const auto label = find_text("D").value_or(point{last ? last->x - 40 : 0, last ? last->y : 0});
        EXPECT_EQ(label, (point{x + from_mark.x, y + from_mark.y})) << from << ' ' << to;
        EXPECT_EQ(screen.pixel(x, y + 4), maptextcol);
    }

    // The own place, no locator, one of four characters and an impossible one must all leave the
    // picture empty.
    for (const char* nowhere : {"JO31AB", "", "JO31", "ZZ99ZZ"}) {
        show("JO31AB", {"DL1ABC", nowhere});
        EXPECT_TRUE(is_black()) << nowhere;
    }
}

TEST_F(map_screens, every_worked_square_shows_its_count_and_the_own_one_is_red)
{
    // A square whose name is no locator must not be drawn, so its 7 must not appear.
    log.add_square("\xFF\xFF").worked = 7;
    start([&] { show_square_graph(log, state, settings); });
    // JO62 has its upper left corner at (270, 170), and the count stands 7 pixels right of it and
    // 1 below.
    EXPECT_EQ(find_text("2"), (point{277, 171}));
    EXPECT_EQ(find_text("1", color::red), (point{217, 181}));
    EXPECT_FALSE(find_text("7"));
}

TEST_F(map_screens, all_qsos_beyond_20_km_get_a_line)
{
    // JO81AB lies on the own row 189, so its line passes x = 305. A line to JN33AA would run down
    // x = 210, where only the grid may show. The QSO without a locator has points enough but no
    // place.
    log.qsos = {{.locator = "JO81AB", .points = 21}, {.locator = "JN33AA", .points = 20}, {.points = 500}};
    start([&] { do_all_map(log, state, settings); });
    EXPECT_EQ(screen.pixel(305, 189), maptextcol);
    EXPECT_EQ(screen.pixel(210, 255), gridcol);
    EXPECT_EQ(screen.pixel(212, 189), color::black);
}

TEST_F(map_screens, the_dx_map_proposes_three_quarters_of_the_odx_and_shows_what_reaches_the_answer)
{
    // 750 is three quarters of the ODX of 1000. The second case enters the exact distance of the
    // first QSO, which must still be shown. 66036 is 65536 + 500 and gives the same picture as
    // 500.
    const struct {
        std::string keys;
        bool berlin;
        bool vienna;
    } cases[] = {{"\r", false, true},
                 {std::to_string(log.qsos[0].points) + "\r", true, true},
                 {"x9000\r", false, false},
                 {"66036\r", true, true}};
    log.h.ODX = 1000;
    for (const auto& [keys, berlin, vienna] : cases) {
        start([&] { do_dx_map(log, state, settings); });
        EXPECT_EQ(screen.at(57, 4, 15) + screen.at(56, 5, 4), "  distance (km)750 ");
        type(keys);
        EXPECT_EQ(find_text("DL1ABC ").has_value(), berlin) << keys;
        EXPECT_EQ(find_text("OE1ABC").has_value(), vienna) << keys;
    }
    // Zero and Escape leave at the question, without a map.
    for (const char* keys : {"0\r", "\x1B"}) {
        start([&] { do_dx_map(log, state, settings); });
        type(keys);
        EXPECT_FALSE(running());
    }
}

TEST_F(map_screens, p_prints_and_the_text_comes_back_as_it_was)
{
    dfill(whole_screen(), '.', textcol);
    const auto before = screen.text();
    for (const auto map : {show_square_graph, do_all_map}) {
        // The map runs without start() here and takes the key that is already waiting.
        type("x");
        map(log, state, settings);
        EXPECT_FALSE(files.exists("LPT1.PRN"));
        type("p");
        map(log, state, settings);
        // A row of 640 pixels at one bit each is 80 bytes, and there are 480 rows.
        EXPECT_GT(files.read("LPT1.PRN").size(), 80U * 480);
        files.remove("LPT1.PRN");
        EXPECT_FALSE(screen.is_graphic());
        EXPECT_EQ(screen.text(), before);
    }
}

TEST_F(map_screens, a_printer_file_that_another_program_holds_is_given_up_and_said_when_the_map_is_left)
{
    files.write("LPT1.PRN", "earlier");
    const int held = ::open(files.path("LPT1.PRN").c_str(), O_RDONLY | O_CLOEXEC);
    // flock belongs to the opened file, so this second opening shuts the map out even within the
    // same process.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    start([&] { show_square_graph(log, state, settings); });
    type("p ");
    EXPECT_THAT(screen.text(), HasSubstr("Can't print on LPT1!"));
    EXPECT_THAT(screen.text(), Not(HasSubstr("stays")));
    // The screen has to end while the lock is still held, so the file is compared without a later
    // attempt to print.
    stop();
    ::close(held);
    EXPECT_EQ(files.read("LPT1.PRN"), "earlier");
}

TEST_F(map_screens, only_a_vga_takes_800_by_600_and_both_adapters_come_back_with_blinking_off)
{
    for (const auto& [kind, size] : {std::pair{platform::adapter_kind::vga, point{800, 600}},
                                     {platform::adapter_kind::ega, point{640, 350}}}) {
        use_adapter(kind);
        // The EGA gets the same mode but must stay at its own 640 by 350.
        dialogs::set_up_adapter({.svgamode = 0x6A, .do_blink = true});
        const auto& video = platform::video();
        start([&] { show_path(state, {}, {}); });
        EXPECT_EQ((point{video.graphics.value().width, video.graphics.value().height}), size);
        type(" ");
        EXPECT_FALSE(video.blink);
    }
}

TEST_F(map_screens, without_map_data_the_screens_still_come_and_go)
{
    for (const auto map : {show_square_graph, do_all_map, do_dx_map}) {
        start([&] { map(log, {}, settings); });
        // The dx map needs the first Enter for its question and the second to leave the picture.
        type("\r\r");
        EXPECT_FALSE(running());
    }
}

TEST_F(map_screens, they_decline_silently_without_graphics_and_in_a_box_without_a_driver)
{
    use_adapter(platform::adapter_kind::text_only);
    // These calls run without start() and with no key typed, so each must return by itself.
    for (const auto map : {show_square_graph, do_all_map, do_dx_map})
        map(log, state, settings);
    show_path(state, {}, {});

    use_adapter(platform::adapter_kind::hercules);
    start([&] { do_all_map(log, state, settings); });
    EXPECT_THAT(screen.text(), HasSubstr("Graphics driver not found!"));
    type("\r");
    EXPECT_FALSE(running());
}

} // namespace
} // namespace maps
