/*
 * Tests the boxes for the bands a station is active on and the chooser for the default band,
 * through keys, cursor positions and returned values.
 */
#include "stationdb/qrv_bands.h"
#include "support/pc_test.h"

namespace stationdb {
namespace {

using qrv_bands = support::pc_test;
using services::edit_result;

TEST_F(qrv_bands, the_cursor_goes_round_the_boxes_and_space_turns_a_flag_over)
{
    // Too short and with a character that is no flag: the result must still have 15 flags, each X
    // or N.
    core::fixed_text<16> flags = "X?";
    auto result = edit_result::esc;
    start([&] { result = do_qrv_on(flags); });
    // Three columns by five rows, starting at the top left. F1 does not move, so that box is
    // turned over twice and ends unset.
    const std::pair<key, std::pair<int, int>> steps[] = {
        {key::left, {61, 15}}, {key::down, {61, 11}},  {key::left, {46, 11}},  {key::up, {46, 15}},
        {key::f1, {46, 15}},   {key::right, {61, 15}}, {key::right, {31, 11}},
    };
    for (const auto& [pressed, cursor] : steps) {
        press(pressed);
        EXPECT_EQ(screen.cursor(), cursor);
        type(" ");
    }
    EXPECT_EQ(screen.at(30, 11, 41), "[ ]  50 MHz    [X]  70 MHz    [X] 144 MHz");
    press(key::shift_tab);
    EXPECT_EQ(result, edit_result::shift_tab);
    EXPECT_EQ(flags, "NXXNNNNNNNNNNNN");
}

TEST_F(qrv_bands, the_chooser_starts_on_the_default_and_keeps_it_for_esc)
{
    std::size_t chosen = 0;
    start([&] { chosen = select_def_band(15); });
    EXPECT_EQ(screen.at(61, 19, 9), "     --- ");
    // From entry 15, the last, the bar wraps round to 0, 1 and 2.
    press(key::down, 3);
    type("\r");
    EXPECT_EQ(chosen, 2U);

    // These keys wait for the call below, which must return 4 although the bar has moved.
    press(key::up);
    type("\x1B");
    EXPECT_EQ(select_def_band(4), 4U);
}

} // namespace
} // namespace stationdb
