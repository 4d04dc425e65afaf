/*
 * Runs the dialog of query_qso_mask against a simulated screen and keyboard. The fixture starts
 * the query and keeps its answer in qm; the tests type keys, compare rows of the screen and then
 * check the fields of the mask.
 */
#include "dialogs/mask_dialog.h"
#include "support/pc_test.h"

namespace dialogs {
namespace {

class mask_dialog : public support::pc_test {
protected:
    void SetUp() override
    {
        start([this] { qm = query_qso_mask(); });
    }

    core::qso_mask qm;
};

TEST_F(mask_dialog, every_field_reaches_its_condition)
{
    EXPECT_EQ(screen.row(6),
              "  contest-number:        above   0     and below or equal MAX    (MAX=highest)");
    type("oe-*\rjo*\r5\r90\r20\r15\r2\r45\r100\r800\r45\r400\r");
    EXPECT_EQ(screen.row(8), "  Time:   later than  20 :15  , earlier than 02 :45");
    EXPECT_EQ(screen.row(12), "  Angle:  between  045  deg. and 360  deg.");
    type("x\r");
    // qm gets its values only when the query returns, so the dialog has to be over before they are
    // read.
    ASSERT_FALSE(running());
    EXPECT_EQ(qm.call + ' ' + qm.loc, "OE/* JO*");
    EXPECT_THAT((std::vector<int>{qm.min_nr, qm.max_nr, qm.min_hour, qm.min_minute, qm.max_hour,
                                  qm.max_minute, qm.min_qrb, qm.max_qrb, qm.min_deg, qm.max_deg}),
                ElementsAre(5, 90, 20, 15, 2, 45, 100, 800, 45, 360));
}

TEST_F(mask_dialog, impossible_times_are_refused_and_esc_drops_only_the_number_being_typed)
{
    type("G*\t\t\t90\t");
    press(key::shift_tab);
    // Hour 24 and minute 60 are both refused, so 14:00 stays. The focus is then on the second
    // hour, where the 9 is dropped by Esc and 13 remains.
    type("max\t24\t60\t");
    EXPECT_EQ(screen.row(8), "  Time:   later than  14 :00  , earlier than 13 :59");
    type("9\x1B");
    ASSERT_FALSE(running());
    EXPECT_EQ(qm.call, "G*");
    EXPECT_EQ(qm.max_nr, core::no_upper_limit);
    EXPECT_EQ(qm.max_hour, 13);
}

} // namespace
} // namespace dialogs
