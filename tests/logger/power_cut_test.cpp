/*
 * Cuts the disk off at one call after another while a stored log is being changed, then restarts
 * the logger and looks at what is left. A change may be found complete or absent, but not in
 * between, and the header has to agree with the records. After each restart another QSO is logged
 * to show that the file can still grow.
 */
#include "logger/logger_test.h"
#include "support/disk_sweep.h"
#include "support/log_audit.h"

namespace logger {
namespace {

// The changes run in the order of their table and lean on each other: the ODX can be made valid
// again only after it was made invalid.
class power_cut : public logger_test {
protected:
    /// The farthest is the second. JO32AB and JO30AB are equally far.
    power_cut()
    {
        install_log({{"DK2XY", "JO32AB"}, {"G4XYZ", "IO70AA"}, {"DL1ABC", "JO32QM"}, {"OE3XY", "JN78DD"}});
    }

    // The same key toggles a QSO between valid and invalid, or removes it if it is the last of the
    // log, as index 3 is here.
    void press_del()
    {
        press(key::del);
        type("y");
    }

    void leave_editor_and_log(const std::string& items)
    {
        press(key::f9);
        log_qso(items);
    }
};

TEST_F(power_cut, at_any_disk_call_a_change_is_made_whole_or_not_at_all_and_logging_goes_on)
{
    // clang-format off
    const std::tuple<const char*, int, std::function<void()>> changes[] = {
        {"a new call for the ODX", 1, [&] { edit({"", "G4XYY"}); }},
        {"another square at the same distance", 0, [&] { edit({"", "", "", "", "JO30AB"}); }},
        {"a new call and locator", 2, [&] { edit({"", "OE/DK9LONG/P", "", "", "JN88AA"}); }},
        {"the ODX made invalid", 1, [&] { press_del(); }},
        {"the ODX made valid again", 1, [&] { press_del(); }},
        {"a deletion", 3, [&] { press_del(); }},
        {"a new ODX in a new square", 0, [&] { leave_editor_and_log("GM4AAA 59001 IO68AA"); }},
        {"a dupe", 0, [&] { leave_editor_and_log("DK2XY/P 59001 JO30AB"); }},
    };
    // clang-format on
    for (const auto& [name, index, change] : changes) {
        SCOPED_TRACE(name);
        const auto before = on_disk().qsos;
        // Collected first and compared after the sweep, since the finished state is not known
        // before. Each copy is taken ahead of DL9NEW, so that the extra QSO does not blur the
        // comparison.
        std::vector<core::band_log> survivors;
        const auto restart = [&] {
            EXPECT_THAT(screen.row(8), HasSubstr("TEST01.CNT cannot be written!"));
            start_logging();
            survivors.push_back(on_disk());
            support::expect_header_to_agree(on_disk());

            log_qso("DL9NEW 59001 JO40AA");
            EXPECT_EQ(on_disk().qsos.size(), survivors.back().qsos.size() + 1);
            EXPECT_EQ(on_disk().qsos.back().call, "DL9NEW");
            support::expect_header_to_agree(on_disk());
        };
        sweep_disk(*this, support::outage::lasting, {[this, at = index] { select(at); }, change, restart});

        const auto after = on_disk().qsos;
        EXPECT_NE(after, before);
        for (const auto& survivor : survivors)
            EXPECT_TRUE(survivor.qsos == before || survivor.qsos == after);
    }
}

TEST_F(power_cut, a_square_that_lost_its_only_qso_counts_again_with_the_next_after_a_restart)
{
    // G4XYZ is the only one in IO70, so the three squares drop to two. Its record stays in the
    // file, and the restart must not take IO70 as worked because of it.
    select(1);
    press_del();
    EXPECT_EQ(on_disk().h.squares, 2);

    start_logging();
    log_qso("G4ABC 59001 IO70BB");
    EXPECT_EQ(on_disk().h.squares, 3);
}

} // namespace
} // namespace logger
