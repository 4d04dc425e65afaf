/*
 * Draws on the fake PC's text screen and compares the cells afterwards: the screen's size,
 * clipping at its edges, overlapping moves, the glyphs loaded for each adapter and the progress
 * bar. The tests set the adapter or use the fixture's, draw through the library's functions and
 * read back either single rows or the whole video state.
 */
#include "services/dvideo.h"
#include "services/egavga.h"
#include "services/progress_bar.h"
#include "services/window.h"
#include "support/pc_test.h"

namespace services {
namespace {

using platform::adapter_kind;
using text_screen = support::pc_test;

TEST_F(text_screen, its_size_is_the_video_modes)
{
    // Mode 7 keeps 25 lines whatever the row count says, and a count of 0 also means 25. Note that
    // lastrow holds the last column and lastline the last line.
    const std::tuple<platform::video_mode, int, int> cases[] = {
        {{3, 80, 50}, 79, 49}, {{7, 80, 50}, 79, 24}, {{3, 80, 0}, 79, 24}, {{1, 40, 25}, 39, 24}};
    for (const auto& [mode, last_column, last_row] : cases) {
        set_adapter(adapter_kind::vga, mode);
        EXPECT_EQ(std::pair(lastrow, lastline), std::pair(last_column, last_row));
    }
}

TEST_F(text_screen, all_drawing_clips_at_the_edge)
{
    dprintf(77, 0, textcol, "%-500s", "abcdef");
    dprint(-2, 2, textcol, "abcdef");
    dprint(0, 25, textcol, "abcdef");
    EXPECT_EQ(screen.at(77, 0, 3) + screen.row(1) + screen.row(2), "abccdef");

    const auto before = platform::video();
    {
        // Destroyed last, this puts the whole screen back, so the moves, colours and button drawn
        // after it must leave no trace, and nothing may be touched outside the screen.
        const auto all = dsave({-5, -5, 200, 200});
        const auto window = make_win({70, 20, 100, 30}, menucol);
        const auto nothing = dsave({90, 30, 95, 35});
        dmove({-3, -3, 90, 30}, 40, 10);
        dcolor({-1, 24, 80, 25}, invcol);
        paint_but(75, 24, "OK", activebuttoncol, menucol);
    }
    EXPECT_EQ(platform::video(), before);
}

TEST_F(text_screen, a_move_may_overlap_its_source_in_any_direction)
{
    dprint(0, 0, textcol, "abc");
    dprint(0, 1, textcol, "def");
    // The target covers row 1, which is also a source: copied from the top down, "def" would be
    // lost before it is read. The next move goes up and needs the other order.
    dmove({0, 0, 2, 1}, 1, 1);
    EXPECT_EQ(screen.row(0) + '|' + screen.row(1) + '|' + screen.row(2), "abc|dabc| def");
    dmove({0, 1, lastrow, 2}, 0, 0);
    EXPECT_EQ(screen.row(0) + '|' + screen.row(1) + '|' + screen.row(2), "dabc| def| def");
}

TEST_F(text_screen, each_adapter_gets_the_glyphs_it_can_take)
{
    const std::tuple<adapter_kind, adapter, int, std::size_t> cases[] = {
        {adapter_kind::ibm8514, adapter::vga, 479, 16},      {adapter_kind::ega64, adapter::ega, 349, 14},
        {adapter_kind::hercules, adapter::hercules, 347, 0}, {adapter_kind::att400, adapter::att, 399, 0},
        {adapter_kind::mcga, adapter::none, 0, 0},
    };
    // The last y is the height less one, and a glyph has a byte for each row, so none means that
    // no font was loaded.
    for (const auto& [kind, found, last_y, glyph_rows] : cases) {
        set_adapter(kind);
        prepare_text_mode(false);
        EXPECT_EQ(std::pair(graphics, ymax), std::pair(found, last_y));
        EXPECT_EQ(platform::video().glyphs[20].size(), glyph_rows);
    }
}

TEST_F(text_screen, the_progress_bar_only_grows)
{
    // find counts bytes. The 15 cells before the bar take one byte each and a bar character three,
    // so the division turns the offset into cells. With no empty cell left, all 51 are filled.
    const auto filled = [this] {
        return screen.row(9).find("▒") == std::string::npos ? 51 : (screen.row(9).find("▒") - 15) / 3;
    };
    progress_bar bar;
    // A total of 0 must neither divide by zero nor fill anything.
    bar.init_bar(9, menucol, 0);
    bar.paint_bar(5);
    EXPECT_EQ(filled(), 0);
    for (const auto& [x, mark] : {std::pair{15, "┌"}, {27, "┬"}, {40, "┬"}, {52, "┬"}, {65, "┐"}})
        EXPECT_EQ(screen.at(x, 7, 1), mark);
    EXPECT_EQ(screen.at(26, 8, 3) + screen.at(39, 8, 3) + screen.at(51, 8, 3) + screen.at(62, 8, 4),
              "25%50%75%100%");

    bar.init_bar(9, menucol, 200);
    // Half of 51 cells shows as 26. The smaller value 10 takes nothing back, and 999 stops at the
    // full 51.
    for (const auto& [value, cells] : {std::pair{100, 26}, {10, 26}, {999, 51}}) {
        bar.paint_bar(value);
        EXPECT_EQ(filled(), cells);
    }
    EXPECT_EQ(screen.at(66, 9, 1), " ");
}

} // namespace
} // namespace services
