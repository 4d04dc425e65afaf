// The real logger is killed at random moments of its work. TEST_SEED repeats the operator's choices.

#include "core/locator.h"
#include "core/text.h"
#include "support/log_audit.h"
#include "support/logger_session.h"
#include "support/programs.h"
#include "support/sample_log.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <random>

namespace support {
namespace {

using namespace std::chrono_literals;
using platform::key;
using std::chrono::steady_clock;
using qso_list = std::vector<core::qso>;

constexpr const char* band_file = "TEST01.CNT";
// If a kill leaves this file with contents it did not have before, the round counts as a torn
// rewrite.
constexpr const char* temporary_file = "$$$$$$$$.QX";

/// The operator works on the newest QSOs, whose rows no dialog covers.
constexpr std::size_t in_sight = 8;
// A QSO stands one row higher for each step of age, so the eight in sight fill rows 16 to 23.
constexpr int newest_row = 23;

/// Spins, since the logger is through with its writes before a sleeper would have woken.
template <class Condition>
void spin_until(Condition condition, steady_clock::duration longest)
{
    // Running out of time is not reported, so callers go on either way. A condition that stays
    // false turns this into a plain delay.
    const auto end = steady_clock::now() + longest;
    while (!condition() && steady_clock::now() < end) {
    }
}

/// Tells when something is first done to a file of the current directory.
class file_watch {
public:
    explicit file_watch(std::uint32_t event) { inotify_add_watch(descriptor_, ".", event); }
    ~file_watch() { close(descriptor_); }
    file_watch(const file_watch&) = delete;
    file_watch& operator=(const file_watch&) = delete;

    bool has_happened() const
    {
        // The descriptor does not block: with no event waiting, read() gives -1. A read also takes
        // the events out of the queue, so a second call may answer false again.
        std::array<char, 1024> events;
        return read(descriptor_, events.data(), events.size()) > 0;
    }

private:
    int descriptor_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
};

/// A change that has been typed but for its last key.
struct pending_change {
    qso_list outcome;
    std::string last_key;
    /// The keys that lead back to the entry line once it is made.
    std::string way_back;
};

// Keeps the expected log in step with the real one. A change is typed up to its last key, then
// either completed or cut off by a kill.
class sudden_death : public testing::Test {
protected:
    sudden_death()
    {
        install_station(files);
        files.write("CONFIG.QX", "SOUND=0\r\n" + files.read("CONFIG.QX"));
        files.write("LASTCONT.QX", "\\TEST.DES");
        files.write("TEST.DES", "144 MHz = TEST01.CNT\r\n");

        // Sixteen QSOs to begin with, since shows() looks at the last eight and must find them.
        const auto log = sample_log({stations.begin(), stations.begin() + 2 * in_sight});
        files.write(band_file, file_of(log));
        logged.assign(log.qsos.begin(), log.qsos.end());
        next_station = logged.size();
    }

    std::size_t any_below(std::size_t limit) { return random() % limit; }

    // The QSO as it should stand in the file. Numbers count from 1, so index 16 gets nr 17.
    static core::qso record_of(const std::string& call, const std::string& locator, std::size_t index)
    {
        auto record = sample_log({{call, locator}}).qsos.front();
        record.nr = static_cast<std::uint16_t>(index + 1);
        return record;
    }

    // A round makes at most four changes, and a change takes at most one station: 150 rounds need
    // 600 beyond the first 16, well within the 2000, past which at() would throw.
    const worked& new_station() { return stations.at(next_station++); }

    pending_change begin_saving(bool dupe)
    {
        const auto& station = new_station();
        // A dupe repeats a logged call with a new locator, and is expected to stay in the log with
        // 0 points.
        const std::string call = dupe ? logged[any_below(logged.size())].call.c_str() : station.call;
        logger->type(call + " 59001 " + station.locator + " 1400\r");
        auto outcome = logged;
        outcome.push_back(record_of(call, station.locator, logged.size()));
        if (dupe)
            outcome.back().points = 0;
        return {outcome, "\r", ""};
    }

    // Goes up from the newest QSO: with 16 logged, index 13 takes two steps.
    void select(std::size_t index)
    {
        logger->press(key::f9);
        logger->press(key::up, static_cast<int>(logged.size() - 1 - index));
    }

    pending_change begin_editing(std::size_t index, bool moves)
    {
        const auto& station = new_station();
        const std::string locator = moves ? station.locator : logged[index].locator.c_str();
        select(index);
        logger->type("\r1400\r" + station.call + "\r\r\r" + locator + "\r");
        auto outcome = logged;
        outcome[index] = record_of(station.call, locator, index);
        return {outcome, "\r", "\x1B"};
    }

    /// Del removes the newest QSO, and makes any other invalid.
    pending_change begin_deleting(std::size_t index)
    {
        select(index);
        logger->press(key::del);
        auto outcome = logged;
        // An invalid QSO keeps its place, so the numbers of later ones still fit their index.
        outcome[index].points = 0;
        outcome[index].direction = core::no_direction;
        if (index + 1 == logged.size())
            outcome.pop_back();
        return {outcome, "y", "\x1B"};
    }

    // Choices 4 and 5, and any choice whose condition fails, end in a new QSO, on average one in
    // five of them a dupe. The newest is deleted only from a log of more than 16 QSOs, which
    // leaves shows() enough rows. Older QSOs with 0 points are not made invalid again, and none
    // with 0 points is edited.
    pending_change begin_any_change()
    {
        const auto newest = logged.size() - 1;
        const auto index = newest - any_below(in_sight);
        const auto choice = any_below(6);
        if (choice == 0 && logged.size() > 2 * in_sight)
            return begin_deleting(newest);
        if (choice == 1 && logged[index].points != 0 && index != newest)
            return begin_deleting(index);
        if ((choice == 2 || choice == 3) && logged[index].points != 0)
            return begin_editing(index, choice == 2);
        return begin_saving(any_below(5) == 0);
    }

    bool shows(const qso_list& qsos) const
    {
        for (std::size_t age = 0; age < in_sight; ++age) {
            const auto& contact = qsos[qsos.size() - 1 - age];
            // The padding keeps a call from matching the start of a longer one, and *** must be
            // there exactly when the points are 0.
            const auto row = logger->screen.row(newest_row - static_cast<int>(age));
            if (!core::contains(row, core::format("%-13s", contact.call.c_str())) ||
                !core::contains(row, contact.locator) || core::contains(row, "***") != (contact.points == 0))
                return false;
        }
        return true;
    }

    // The expected log is taken over once the screen has shown it; a failed wait leaves logged as
    // it was.
    void make_a_change()
    {
        const auto change = begin_any_change();
        logger->type(change.last_key);
        ASSERT_TRUE(logger->wait_until([&] { return shows(change.outcome); }));
        logger->type(change.way_back);
        logged = change.outcome;
    }

    /// The kill comes up to 4 ms after the logger has first opened, or first written, a file.
    void die_in(const pending_change& change)
    {
        // Must exist before the last key is typed, or the first event could be missed.
        const file_watch watch(any_below(2) == 0 ? IN_OPEN : IN_MODIFY);
        // The inner draw picks the range, from 1 to 4096 µs, so short delays are favoured: an
        // inner 3 gives 0 to 7 µs.
        const auto delay = 1us * any_below(std::size_t{1} << any_below(13));
        logger->type(change.last_key);
        spin_until([&] { return watch.has_happened(); }, 1s);
        spin_until([] { return false; }, delay);
        logger->signal(SIGKILL);
        ASSERT_EQ(logger->wait_for_exit(), killed_by(SIGKILL));
    }

    void die_and_restart()
    {
        const auto change = begin_any_change();
        // An earlier kill may have left a temporary file, which must not be counted again.
        const auto old_temporary = files.read(temporary_file);
        ASSERT_NO_FATAL_FAILURE(die_in(change));
        const bool was_shown = shows(change.outcome);
        // Read before the restart, while the file is as the kill left it. A header count that
        // differs from the records present is a save cut in two.
        const auto remains = log_in(files.read(band_file));
        torn_saves += remains.h.qso_cnt != remains.qsos.size();
        torn_rewrites += files.exists(temporary_file) && files.read(temporary_file) != old_temporary;

        ASSERT_NO_FATAL_FAILURE(start_logger());
        const auto log = log_in(files.read(band_file));
        // If the change was shown, the new log is the one acceptable result. If not, the old log
        // passes too, and the new one is expected just when the file differs from the old.
        if (was_shown || !std::ranges::equal(log.qsos, logged))
            logged = change.outcome;
        ASSERT_TRUE(std::ranges::equal(log.qsos, logged)) << "The last change was shown: " << was_shown;
        ASSERT_TRUE(logger->wait_until([&] { return shows(logged); }));
        expect_header_to_agree(log);
    }

    void start_logger()
    {
        logger.emplace(command_line{"./tarvolin"});
        ASSERT_TRUE(pass_welcome(*logger));
    }

    // Declared before the logger and so destroyed after it.
    station_directory files;
    std::optional<terminal_session> logger;
    std::mt19937 random;
    const std::vector<worked> stations = many_stations(2000);
    std::size_t next_station = 0;
    /// What the operator has been shown.
    qso_list logged;
    int torn_saves = 0;
    int torn_rewrites = 0;
};

TEST_F(sudden_death, what_was_shown_is_there_after_a_restart_and_the_header_agrees)
{
    const char* given_seed = std::getenv("TEST_SEED");
    const auto seed = given_seed != nullptr ? std::stoul(given_seed) : std::random_device()();
    // Puts the seed into the message of any failure below, from where it can be given back as
    // TEST_SEED.
    SCOPED_TRACE("TEST_SEED=" + std::to_string(seed));
    random.seed(seed);

    // On a crowded machine few kills are quick enough, so it may take longer to land one.
    constexpr int most_kills = 150;
    const auto began = steady_clock::now();
    // Asked anew before each round: the first torn write sets the limit to 15 s, counted from the
    // start.
    const auto time_allowed = [&] { return torn_saves + torn_rewrites > 0 ? 15s : patience; };
    int kills = 0;
    // A fatal failure in here does not end the test by itself; HasFailure() then keeps the loop
    // from running.
    start_logger();
    for (; kills < most_kills && steady_clock::now() < began + time_allowed() && !HasFailure(); ++kills) {
        for (auto changes = any_below(4); changes > 0; --changes)
            ASSERT_NO_FATAL_FAILURE(make_a_change());
        die_and_restart();
    }
    std::printf("%d kills: %d between record and header, %d inside a rewrite\n", kills, torn_saves,
                torn_rewrites);
    // Without a torn write the restarts would have had nothing to recover from, and the test would
    // prove little.
    EXPECT_GT(torn_saves + torn_rewrites, 0) << "No kill fell inside the writes";
}

} // namespace
} // namespace support
