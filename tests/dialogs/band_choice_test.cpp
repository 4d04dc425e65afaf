/*
 * Drives the band menu by keys and reads the screen it draws. open starts select_band, the keys
 * move the bar, and chosen receives the result once the dialog returns.
 */
#include "core/text.h"
#include "dialogs/band_choice.h"
#include "services/colors.h"
#include "support/pc_test.h"

namespace dialogs {
namespace {

class band_choice : public support::pc_test {
protected:
    void open()
    {
        start([this] { chosen = select_band(current); });
    }

    core::contest current;
    std::optional<std::size_t> chosen;
};

TEST_F(band_choice, the_bar_goes_round_and_a_missing_band_is_shown_in_brackets)
{
    current.bands = {
        {.band = "144 MHz", .found = true}, {.band = "432 MHz", .found = true}, {.band = "10 GHz"}};
    // Up from the first of three bands goes round to index 2. Two steps down then lead over 0 to
    // 1, while none leaves the missing band chosen.
    for (const auto& [downs, index] : {std::pair(2, 1), std::pair(0, 2)}) {
        open();
        EXPECT_EQ(screen.at(60, 4, 16), "█▀ bands: ▀▀▀▀▀█");
        EXPECT_EQ(screen.at(60, 7, 16), "█(10 GHz)      █");

        press(key::up);
        EXPECT_EQ(screen.attribute(74, 7), services::menuinvcol);
        press(key::down, downs);
        type("\r");
        // The caller says why a missing one can't be worked on.
        EXPECT_EQ(chosen, index);
    }
}

TEST_F(band_choice, more_bands_than_rows_scroll)
{
    for (int band = 0; band < 40; ++band)
        current.bands.push_back({.band = core::format("Band %d", band), .found = true});
    open();
    // Going round to the last of 40 bands must scroll it into the bottom row.
    press(key::up);
    EXPECT_EQ(screen.at(60, 22, 16), "█Band 39       █");
    type("\r");
    EXPECT_EQ(chosen, 39);
}

TEST_F(band_choice, only_esc_leaves_an_empty_list)
{
    open();
    press(key::down);
    // Without a band there is nothing for Enter to choose, so the dialog has to stay open.
    type("\r");
    EXPECT_TRUE(running());
    type("\x1B");
    EXPECT_FALSE(running() || chosen);
}

} // namespace
} // namespace dialogs
