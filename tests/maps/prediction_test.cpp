/*
 * Adds contests to the base of prediction in STNDATA.QX, through the add_stn_data screen or
 * directly through prediction_base, and checks the stored shares, the messages and what is left on
 * the disk. The base holds a count of contests and, for 48 half hours from 14:00, the share of
 * points and of QSOs reached by then, with 65535 for the whole. The tests of failures first store
 * a good base, then compare the file before and after.
 */
#include "maps/maps_test.h"
#include "maps/prediction_base.h"
#include "maps/prediction_screens.h"
#include "support/disk_sweep.h"

#include <filesystem>
#include <functional>

namespace maps {
namespace {

class prediction : public maps_test {
protected:
    /// What the box said.
    std::string add(const core::band_log& log)
    {
        start([&] { add_stn_data(log); });
        // The rows must be read before Enter is typed, because that key closes the box.
        auto said = screen.row(6) + screen.row(8);
        type("\r");
        EXPECT_FALSE(running());
        return said;
    }

    // Four QSOs with 800 points in all. The times lie on both sides of the half hour and in the
    // last minute of the contest, and the one without points still counts as a QSO.
    const core::band_log contest = log_of({{100, 14, 29}, {0, 14, 30}, {100, 0, 0}, {600, 13, 59}});
};

TEST_F(prediction, the_first_contest_becomes_the_base)
{
    EXPECT_THAT(add(contest), HasSubstr("The contest has been added to the base of prediction!"));
    const auto file = files.read("STNDATA.QX");
    ASSERT_EQ(file.size(), 194U);
    // The 194 bytes are 97 words: the count at 0, the points from 1 to 48 and the QSOs from 49 to
    // 96.
    const auto word = [&](std::size_t index) { return core::byte_reader(file.substr(2 * index)).u16(); };
    EXPECT_EQ(word(0), 1);

    // Shares add up from slot to slot. 14:29 falls in slot 0 with 100 of 800 points, 8191, and 1
    // of 4 QSOs, 16383. 14:30 raises only the QSOs of slot 1, midnight is slot 20 and 13:59 is
    // slot 47, where both reach the whole.
    const struct {
        std::size_t slot;
        int points;
        int qsos;
    } cases[] = {{0, 8191, 16383},   {1, 8191, 32767},   {19, 8191, 32767},
                 {20, 16383, 49151}, {46, 16383, 49151}, {47, 65535, 65535}};
    for (const auto& [slot, points, qsos] : cases) {
        EXPECT_EQ(word(1 + slot), points) << slot;
        EXPECT_EQ(word(49 + slot), qsos) << slot;
    }
}

TEST_F(prediction, every_contest_weighs_the_same)
{
    // The new log has its one QSO at 14:00, so its share is 65535 from slot 0 on. With two
    // contests stored the mean is (2 * 30000 + 65535) / 3 = 41845. With none, the stored 123 has
    // no weight, and a count of 65535 stays there instead of wrapping to 0.
    const struct {
        std::uint16_t contests;
        std::uint16_t stored;
        int averaged;
        int contests_after;
    } cases[] = {{0, 123, 65535, 1}, {1, 32767, 49151, 2}, {2, 30000, 41845, 3}, {65535, 0, 0, 65535}};
    for (const auto& test : cases) {
        ASSERT_TRUE(write_prediction_base({test.contests, {test.stored}, {test.stored}}));
        add(log_of({{100}}));
        const auto base = read_prediction_base().value();
        EXPECT_EQ(base.pred_cnt, test.contests_after);
        EXPECT_EQ(base.point_data[0], test.averaged);
        EXPECT_EQ(base.qso_data[0], test.averaged);
    }
}

TEST_F(prediction, shares_stop_at_the_whole_and_a_damaged_minute_counts_at_the_end_of_its_hour)
{
    auto log = log_of({{100, 99, 0}, {100, 14, 60}, {100, 15, 0}, {100, 15, 0}});
    // The header now admits one QSO and one point against four QSOs in the list, so the shares
    // would pass the whole if they were not capped.
    log.h = {.qso_cnt = 1, .points = 1};
    prediction_base base;
    base.add(log);
    EXPECT_EQ(base.qso_data[0] + base.point_data[0], 0);
    EXPECT_EQ(base.qso_data[1], full_share);
    EXPECT_EQ(base.point_data[47], full_share);

    log.h = {.qso_cnt = 4, .points = 400};
    base = {};
    base.add(log);
    // The QSO at hour 99 gets no slot, so the curve ends at 3 of 4, 49151. 14:60 counts in slot 1,
    // not with 15:00 in slot 2.
    for (const auto& [slot, share] : {std::pair{1, 16383}, {2, 49151}, {47, 49151}})
        EXPECT_EQ(base.qso_data[slot], share) << slot;

    base = {};
    // 13:00 is slot 46, so 75 minutes taken as two half hours would point to slot 48, behind the
    // last one.
    base.add(log_of({{100, 13, 75}}));
    EXPECT_EQ(base.qso_data[46], 0);
    EXPECT_EQ(base.qso_data[47], full_share);
}

TEST_F(prediction, two_programs_adding_at_once_take_turns_and_both_contests_count)
{
    ASSERT_TRUE(write_prediction_base({1, {65535}, {65535}}));
    auto others_turn = turn_of_another("STNDATA.QX");
    ASSERT_TRUE(others_turn);
    // Runs while add() waits for its turn. The other program raises the count from 1 to 2 before
    // it lets go, so add() reaches 3 only if it reads the base after getting the turn.
    meanwhile = [&] {
        auto base = read_prediction_base().value();
        base.add(contest);
        ASSERT_TRUE(write_prediction_base(base));
        others_turn.reset();
    };
    EXPECT_THAT(add(contest), HasSubstr("The contest has been added to the base of prediction!"));
    EXPECT_EQ(read_prediction_base().value().pred_cnt, 3);
}

TEST_F(prediction, a_base_that_another_program_keeps_in_its_turn_is_left_alone)
{
    add(contest);
    const auto before = files.read("STNDATA.QX");
    const auto held = turn_of_another("STNDATA.QX");
    EXPECT_THAT(add(contest), HasSubstr("\\STNDATA.QX is in use by another program!"));
    EXPECT_EQ(files.read("STNDATA.QX"), before);
}

TEST_F(prediction, the_base_stays_as_it_was_whatever_goes_wrong)
{
    add(contest);
    const auto good = files.read("STNDATA.QX");
    for (const auto& empty : {log_of({}), log_of({{0}})})
        EXPECT_THAT(add(empty), HasSubstr("without points"));

    std::string said;
    const auto check = [&] {
        EXPECT_THAT(said, HasSubstr("\\STNDATA.QX cannot be written!"));
        EXPECT_EQ(files.read("STNDATA.QX"), good);
    };
    EXPECT_EQ(files.read("STNDATA.QX"), good);
    // The message is kept in said because check gets no argument of its own.
    sweep_disk(*this, support::outage::passing, {.perform = [&] { said = add(contest); }, .check = check});

    // Only exactly 194 bytes make a base: nothing, one byte less and one byte more are all
    // refused.
    for (const auto& damaged : {std::string(), good.substr(0, 193), good + "x"}) {
        files.write("STNDATA.QX", damaged);
        EXPECT_THAT(add(contest), HasSubstr("\\STNDATA.QX is damaged!"));
        EXPECT_EQ(files.read("STNDATA.QX"), damaged);
        start(disp_stn_data);
        EXPECT_THAT(screen.text(), HasSubstr("\\STNDATA.QX is damaged!"));
    }
}

TEST_F(prediction, a_base_that_cannot_be_read_is_not_called_damaged_and_is_left_as_it_is)
{
    namespace fs = std::filesystem;
    add(contest);
    const auto good = files.read("STNDATA.QX");
    const auto path = files.path("STNDATA.QX");
    const auto state = [&] {
        // The link is asked for first, since is_directory follows links and would report the link
        // to OLD as a directory.
        if (fs::is_symlink(path))
            return "link to " + fs::read_symlink(path).string();
        return fs::is_directory(path) ? "directory" : files.read("STNDATA.QX");
    };

    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] {
             files.write("STNDATA.QX", good);
             disk.forbid_reading(path);
         },
         "\\STNDATA.QX cannot be read!"},
        {[&] { fs::create_directory(path); }, "\\STNDATA.QX cannot be read!"},
        {[&] { fs::create_symlink("GONE.QX", path); }, "\\STNDATA.QX cannot be read!"},
        {[&] {
             fs::create_directories(files.path("OLD"));
             fs::create_symlink("OLD", path);
         },
         "\\STNDATA.QX cannot be read!"},
        {[&] { files.write("STNDATA.QX", "Prediction base\r\n"); }, "\\STNDATA.QX is damaged!"},
    };
    for (const auto& [make, message] : cases) {
        // What the last case left may be a file, a directory or a link; remove_all takes away a
        // link without touching its target.
        fs::remove_all(path);
        disk.mend();
        make();
        const auto before = state();
        EXPECT_THAT(add(contest), HasSubstr(message)) << before;
        EXPECT_EQ(state(), before);
        start(disp_stn_data);
        EXPECT_THAT(screen.text(), HasSubstr(message)) << before;
        type("\r");
        EXPECT_FALSE(running());
        EXPECT_EQ(state(), before);
    }
}

TEST_F(prediction, a_link_of_the_base_is_written_through_only_to_a_base_of_its_name)
{
    namespace fs = std::filesystem;
    add(contest);
    const auto good = files.read("STNDATA.QX");
    const auto path = files.path("STNDATA.QX");
    for (const auto* kept_elsewhere : {"shared/STNDATA.QX", "shared/BASE.QX"}) {
        fs::remove(path);
        files.write(kept_elsewhere, good);
        fs::create_symlink(files.path(kept_elsewhere), path);
        const auto said = add(contest);
        const bool is_its_own = fs::path(kept_elsewhere).filename() == "STNDATA.QX";
        EXPECT_THAT(said, HasSubstr(is_its_own ? "has been added" : "\\STNDATA.QX cannot be written!"));
        // The file behind the link changes exactly when it bears the name STNDATA.QX, and the link
        // stays a link in both cases.
        EXPECT_EQ(files.read(kept_elsewhere) != good, is_its_own);
        EXPECT_TRUE(fs::is_symlink(path));
    }
}

TEST_F(prediction, the_chart_shows_both_curves_once_there_is_a_base)
{
    start(disp_stn_data);
    EXPECT_THAT(screen.text(), HasSubstr("There were no contest-infos gathered up to now!"));

    add(contest);
    start(disp_stn_data);
    EXPECT_TRUE(find_text("QSOs and points in one former contest"));
    EXPECT_EQ(screen.pixel(165, 386), mapcol);
    EXPECT_EQ(screen.pixel(165, 229), maptextcol);

    add(contest);
    start(disp_stn_data);
    EXPECT_TRUE(find_text("QSOs and points in 2 former contests"));
    type("x");
    EXPECT_FALSE(running());

    use_adapter(platform::adapter_kind::text_only);
    // Called without start(), so it has to return without waiting for a key.
    disp_stn_data();
}

} // namespace
} // namespace maps
