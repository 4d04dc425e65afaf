/*
 * Draws on an emulated graphics adapter and compares the top left corner of the pixel plane with
 * pictures made of characters. A canvas switches the screen to graphics when it is created and
 * gives the text back at the end of its life, so pixels have to be read while it exists. Shapes,
 * text placement and adapter failure each have their tests, and extreme coordinates are tried
 * last.
 */
#include "services/canvas.h"
#include "services/dvideo.h"
#include "services/egavga.h"
#include "support/pc_test.h"

#include <climits>

namespace services {
namespace {

using graphics_mode = support::pc_test;
using drawing = std::function<void(canvas&)>;
using picture = std::vector<std::string>;

/// The top left corner after drawing with a white pen, '#', and a red fill, 'o'.
picture drawn(const drawing& draw, std::size_t width, std::size_t height)
{
    auto paper = initgraph();
    paper.setfillstyle(fill_style::solid, color::red);
    draw(paper);
    const auto& plane = *platform::video().graphics;
    picture rows(height);
    for (std::size_t y = 0; y < height; ++y)
        for (std::size_t x = 0; x < width; ++x)
            rows[y] += ".???o??????????#"[plane.pixels[y * plane.width + x]];
    return rows;
}

TEST_F(graphics_mode, has_the_adapters_size_and_gives_the_text_back)
{
    dprint(0, 0, textcol, "kept");
    patch_driver(0x6A);
    {
        auto first = initgraph();
        // The mode passes on to the new canvas, so the end of the block gives the text back
        // through `moved`, and the emptied `first` has no part in it.
        const auto moved = std::move(first);
        EXPECT_EQ(moved.graphresult(), graph_status::ok);
        EXPECT_EQ(platform::video().graphics->pixels.size(), 800U * 600);
    }
    EXPECT_FALSE(screen.is_graphic());
    EXPECT_EQ(screen.row(0), "kept");

    set_adapter(platform::adapter_kind::hercules);
    const auto failed = initgraph();
    EXPECT_NE(failed.graphresult(), graph_status::ok);
    // A canvas whose start has failed can still be called: drawing does nothing and the text mode
    // stays.
    failed.bar3d(0, 0, 9, 9, 2, true);
    EXPECT_FALSE(screen.is_graphic());
}

// Some pictures hold rules that are easy to break. fillpoly() joins the last point to the first,
// and a spike without area is outlined but not filled. A slice of 0 to 360 degrees has no radii.
// bar3d() with depth 4 shifts its back by 4 columns and 3 rows. Vertical text runs upwards, so the
// blank after the L lies above the screen.
TEST_F(graphics_mode, shapes_have_their_pixels)
{
    // clang-format off
    const std::pair<drawing, picture> cases[] = {
        {[](canvas& c) { c.moveto(6, 2); c.lineto(0, 0); c.lineto(1, 4); },
         {"##......",
          "#.###...",
          ".#...##.",
          ".#......",
          ".#......"}},
        {[](canvas& c) { c.setlinestyle(line_style::dotted); c.line(-2, 0, 9, 0);
                         // The dotted pattern, two pixels on and two off, counts from the start of
                         // the line at -2, so columns 0 and 1 are gaps. The thick line covers the
                         // rows next to its own too, 2 to 4 for y = 3.
                         c.setlinestyle(line_style::solid, line_width::thick); c.line(1, 3, 4, 3); },
         {"..##..##..",
          "..........",
          ".####.....",
          ".####.....",
          ".####....."}},
        {[](canvas& c) { c.bar(5, 3, -9, -9); c.rectangle(1, 1, 4, 4);
                         // An empty fill paints the background colour and so clears the two pixels
                         // at the top left. The first bar shows that corners may come in either
                         // order and that a bar has no outline.
                         c.setfillstyle(fill_style::empty, color::red); c.bar(0, 0, 1, 0); },
         {"..oooo.",
          "o####o.",
          "o#oo#o.",
          "o#oo#o.",
          ".####.."}},
        {[](canvas& c) { c.bar3d(0, 3, 4, 6, 4, true); },
         {"....#####.",
          "...#...##.",
          ".##..##.#.",
          "#####...#.",
          "#ooo#..#..",
          "#ooo###...",
          "#####....."}},
        {[](canvas& c) { c.fillpoly(std::vector<point>{{0, 0}, {6, 6}, {6, 0}, {0, 6}}); },
         {"#.....#.",
          "##...##.",
          "#o#.#o#.",
          "#oo#oo#.",
          "#o#.#o#.",
          "##...##.",
          "#.....#."}},
        {[](canvas& c) { c.fillpoly(std::vector<point>{{4, 3}, {0, 0}, {8, 0}, {4, 3}, {4, 5}, {4, 3}, {4, 3}}); },
         {"#########.",
          ".#ooooo#..",
          "..##o##...",
          "....#.....",
          "....#.....",
          "....#....."}},
        {[](canvas& c) { c.circle(3, 3, 3); c.pieslice(10, 2, 0, 360, 2); c.pieslice(14, 4, 0, 90, 4); },
         {"..###....###..##....",
          ".#...#..#ooo#.#o##..",
          "#.....#.#ooo#.#oo#..",
          "#.....#.#ooo#.#ooo#.",
          "#.....#..###..#####.",
          ".#...#..............",
          "..###..............."}},
        {[](canvas& c) { c.outtextxy(0, 0, "L"); c.settextstyle(text_direction::vertical); c.outtextxy(8, -8, "L "); },
         {"####............",
          ".##.........###.",
          ".##..........##.",
          ".##...........#.",
          ".##...#.#.....#.",
          ".##..##.#######.",
          "#######.#######.",
          "........#.....#."}},
    };
    // clang-format on
    for (const auto& [draw, expected] : cases)
        EXPECT_EQ(drawn(draw, expected.front().size(), expected.size()), expected);
}

TEST_F(graphics_mode, text_lies_at_its_point_as_it_is_justified)
{
    // Two characters take 16 by 8 pixels. Aligned left or top they start at 20, centred they run
    // from 20 - 8 = 12 to 27, and aligned right they run from 4 to 19, ending just before the
    // point.
    const struct {
        text_direction direction;
        horizontal across;
        vertical down;
        rect box;
    } cases[] = {
        {text_direction::horizontal, horizontal::left, vertical::top, {20, 20, 35, 27}},
        {text_direction::horizontal, horizontal::center, vertical::center, {12, 16, 27, 23}},
        {text_direction::horizontal, horizontal::right, vertical::bottom, {4, 12, 19, 19}},
        {text_direction::vertical, horizontal::center, vertical::top, {16, 20, 23, 35}},
        {text_direction::vertical, horizontal::left, vertical::bottom, {20, 4, 27, 19}},
        {text_direction::vertical, horizontal::right, vertical::center, {12, 12, 19, 27}},
    };
    for (const auto& test : cases) {
        const auto two_blocks = [&](canvas& c) {
            c.setcolor(color::red);
            c.settextstyle(test.direction);
            c.settextjustify(test.across, test.down);
            // Full blocks fill their cells completely, so the text in red must equal a red bar
            // over the expected box.
            c.outtextxy(20, 20, std::string(2, box::full_block));
        };
        const auto box = [&](canvas& c) { c.bar(test.box.x1, test.box.y1, test.box.x2, test.box.y2); };
        EXPECT_EQ(drawn(two_blocks, 40, 40), drawn(box, 40, 40)) << &test - cases;
    }
}

TEST_F(graphics_mode, wild_coordinates_are_clipped_and_keep_their_geometry)
{
    // The differences between these ends do not fit into an int, yet the diagonal still has to
    // pass through 0, 0.
    EXPECT_THAT(drawn([](canvas& c) { c.line(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, 3, 3),
                ElementsAre("#..", ".#.", "..#"));
    // The top of the circle lies at INT_MAX - (INT_MAX - 1) = 1, and with such a radius it is flat
    // across three columns.
    EXPECT_THAT(drawn([](canvas& c) { c.circle(1, INT_MAX, INT_MAX - 1); }, 3, 3),
                ElementsAre("...", "###", "..."));

    auto paper = initgraph();
    paper.setlinestyle(line_style::dotted, line_width::thick);
    paper.settextjustify(horizontal::right, vertical::bottom);
    // Nothing is compared here; the calls only have to return, whatever mix of extreme corners,
    // angles and radii they get.
    for (const int a : {INT_MIN, -1, xmax, INT_MAX}) {
        for (const int b : {INT_MIN, ymax + 1, INT_MAX}) {
            paper.bar3d(a, b, b, a, b, true);
            paper.fillpoly(std::vector<point>{{a, b}, {b, a}, {0, 0}});
            paper.pieslice(a, b, a, b, b);
            paper.outtextxy(a, b, "far away");
        }
    }
    // A polygon without points is accepted as well.
    paper.fillpoly({});
}

} // namespace
} // namespace services
