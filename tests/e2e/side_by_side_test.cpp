// The logger holds a band while the suite's other programs work on the same contest.

#include "core/log_format.h"
#include "support/logger_session.h"
#include "support/programs.h"
#include "support/sample_log.h"

#include <gmock/gmock.h>

#include <functional>

namespace support {
namespace {

using platform::key;
using testing::HasSubstr;
using testing::Not;

constexpr const char* band_file = "TEST01.CNT";

struct other_program {
    const char* name;
    /// RESOLVA's keys from its main menu to the band choice, and those after it up to the band's load.
    std::vector<key> to_band_choice;
    std::string after_choice;
    /// A utility instead, run to its end.
    command_line command = {};
    std::string input = {};
};

const std::vector<key> statistics(4, key::down);
const std::vector<key> print_log(5, key::down);
const std::vector<key> labels(6, key::down);
const std::vector<key> exports(7, key::down);

std::vector<key> then(std::vector<key> keys, const std::vector<key>& more)
{
    keys.push_back(key::enter);
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// Every job of RESOLVA loads the band where these lead; the report is made from the statistics' menu, after
// that load, and the summary sheet from the print menu's.
const other_program others[] = {
    {"statistics", statistics, ""},
    {"print log and summary sheet", print_log, ""},
    {"export SDF", then(exports, {}), "\r"},
    {"export CSV", then(exports, {key::down}), "\r"},
    {"PSE labels", then(labels, {key::down, key::down}), ""},
    {"TNX labels", then(labels, {key::down, key::down, key::down}), "\r"},
    {"qsl", {}, "", {"./qsl", band_file}, "\n\n\nN31\n5\n97\n144\n"},
    {"tabulox", {}, "", {"./tabulox", band_file, "OUT"}},
    {"voxlist", {}, "", {"./voxlist", "-A", band_file, "970501", "2m"}},
    {"renovix", {}, "", {"./renovix"}},
};

/// A station of another country in each round, and one of Germany, the country that stays.
const std::pair<const char*, const char*> foreign[] = {
    {"OK1ABC", "JO70AA"}, {"SP1ABC", "JO73AA"}, {"OE1ABC", "JN88AA"}, {"G4ABC", "IO91AA"},
    {"F6ABC", "JN18AA"},  {"HB9ABC", "JN47AA"}, {"PA3ABC", "JO22AA"}, {"ON4ABC", "JO20AA"},
    {"OZ1ABC", "JO55AA"}, {"SM5ABC", "JO89AA"}, {"LA1ABC", "JO59AA"},
};

class side_by_side : public testing::Test {
protected:
    void SetUp() override
    {
        install_station(files);
        files.write("CONFIG.QX",
                    "SOUND=0\r\nDEFAULTCALL=DL0TST\r\nDEFAULTLOC=JO31AB\r\n" + files.read("CONFIG.QX"));
        files.write("LASTCONT.QX", "\\TEST.DES");
        files.write("TEST.DES", "TITLE Side by side\r\n144 MHz = TEST01.CNT\r\n432 MHz = TEST03.CNT\r\n");
        files.write(band_file, file_of(sample_log({})));
        files.write("TEST03.CNT", file_of(sample_log({})));
    }

    core::band_log on_disk() const { return log_in(files.read(band_file)); }

    /// Logs the QSO, which must be saved.
    void log_qso(const std::string& call, const std::string& locator)
    {
        const auto qsos = on_disk().qsos.size();
        logger->type(call + " 59001 " + locator + "\r\r");
        ASSERT_TRUE(logger->wait_until([&] { return on_disk().qsos.size() == qsos + 1; })) << call;
        EXPECT_EQ(on_disk().qsos.back().call, call);
    }

    /// Takes the points away from the QSO before the newest, which must be written.
    void invalidate_the_one_before_the_newest()
    {
        const auto index = on_disk().qsos.size() - 2;
        logger->press(key::f9);
        logger->press(key::up);
        logger->press(key::del);
        logger->type("y");
        ASSERT_TRUE(logger->wait_until([&] { return on_disk().qsos.at(index).points == 0; }));
        logger->press(key::esc);
    }

    void run(const other_program& other)
    {
        if (!other.command.empty()) {
            EXPECT_EQ(run_command(other.command, {.input = other.input}).status, 0);
            return;
        }
        const auto before = files.read(band_file);
        terminal_session resolva({"./resolva"});
        ASSERT_TRUE(resolva.wait_for("Quit programme"));
        for (const auto pressed : other.to_band_choice)
            resolva.press(pressed);
        resolva.type("\r");
        ASSERT_TRUE(resolva.wait_for(" bands: "));
        resolva.type("\r" + other.after_choice);
        // Its load counts the country that the logger no longer counts, and writes that into the header.
        ASSERT_TRUE(resolva.wait_until([&] { return files.read(band_file) != before; }));
        EXPECT_EQ(on_disk().qsos, log_in(before).qsos);
        resolva.hang_up();
        resolva.wait_for_exit();
    }

    station_directory files;
    std::optional<terminal_session> logger;
};

TEST_F(side_by_side, the_logger_goes_on_saving_and_correcting_whatever_the_others_do_to_its_band)
{
    logger.emplace(command_line{"./tarvolin"});
    ASSERT_TRUE(pass_welcome(*logger));
    ASSERT_NO_FATAL_FAILURE(log_qso("DL1AAA", "JO62QM"));
    int round = 0;
    for (const auto& other : others) {
        SCOPED_TRACE(other.name);
        const auto [call, locator] = foreign[round];
        ASSERT_NO_FATAL_FAILURE(log_qso(call, locator));
        ASSERT_NO_FATAL_FAILURE(log_qso("DL" + std::to_string(round + 2) + "AAA", "JO62QM"));
        // The logger now counts one country less than a load does.
        ASSERT_NO_FATAL_FAILURE(invalidate_the_one_before_the_newest());
        if (round % 2 == 0) {
            logger->press(key::ctrl_down);
            logger->press(key::ctrl_up);
        }
        ASSERT_NO_FATAL_FAILURE(run(other));
        if (round % 2 == 1) {
            logger->press(key::ctrl_down);
            logger->press(key::ctrl_up);
        }
        ++round;
    }
    ASSERT_NO_FATAL_FAILURE(log_qso("DL9ZZZ", "JO62QM"));
    logger->press(key::f9);
    logger->press(key::del);
    logger->type("y");
    ASSERT_TRUE(logger->wait_until(
        [&] { return on_disk().qsos.back().call == "DL" + std::to_string(round + 1) + "AAA"; }));
    logger->press(key::esc);
    EXPECT_THAT(logger->screen.text(), Not(HasSubstr("cannot be written!")));
    EXPECT_EQ(on_disk().qsos.size(), 2 + 2 * round - 1);
}

} // namespace
} // namespace support
