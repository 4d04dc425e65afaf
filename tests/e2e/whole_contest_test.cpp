// One contest from its creation to its labels. The expected figures are worked out here, with nothing from
// the programs' own code.

#include "support/logger_session.h"
#include "support/programs.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <regex>
#include <set>

namespace support {
namespace {

using platform::key;
using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;

// The constructor writes this locator into the configuration too. Expected and printed distances
// agree only while both start from the same place.
const std::string home = "JO31AB";

/// By the haversine formula, between south-west corners. Within one subsquare a contact counts 3 km.
int kilometres_to(const std::string& locator)
{
    constexpr double radians = std::numbers::pi / 180;
    constexpr double earth_radius = 111.2 / radians;
    // Counts subsquares, a twelfth of a degree wide, from the corner of JJ00AA at 0 degrees.
    // JO31AB gives 3 * 24 = 72, so 6 degrees east; IO91WM gives -2, just west of zero.
    const auto east = [](const std::string& at) {
        return ((at[0] - 'J') * 240 + (at[2] - '0') * 24 + (at[4] - 'A')) * radians / 12;
    };
    // Subsquares are a twenty-fourth of a degree high. JO31AB gives 5 * 240 + 24 + 1 = 1225, about
    // 51.04 degrees north.
    const auto north = [](const std::string& at) {
        return ((at[1] - 'J') * 240 + (at[3] - '0') * 24 + (at[5] - 'A')) * radians / 24;
    };
    const auto haversine = [](double angle) { return std::pow(std::sin(angle / 2), 2); };
    // JO62QM lies 7.33 degrees east and 1.46 degrees north of home, which comes to 529.76 km and
    // rounds to 530.
    const double h = haversine(north(locator) - north(home)) +
                     std::cos(north(home)) * std::cos(north(locator)) * haversine(east(locator) - east(home));
    return locator == home ? 3 : static_cast<int>(std::lround(2 * earth_radius * std::asin(std::sqrt(h))));
}

struct contact {
    std::string call;
    std::string locator;
    // False for a repeated or deleted contact, which stays in the export with 0 points but gets no
    // label.
    bool scores = true;

    int points() const { return scores ? kilometres_to(locator) : 0; }
};

/// A band as it must stand at the end.
struct band {
    int place_in_menu;
    std::string file;
    std::vector<contact> contacts;
};

// What operate() must leave on 144 MHz, in log order. DL1ABC/M and DK2XY repeat DL1ABC and
// OE/DK2XY/P, SM5FAR is deleted, and the other seven score. EA1BAD is absent because deleting the
// last entry removes it altogether.
const band two_metres{0,
                      "TEST01",
                      {{"DL1ABC", "JO62QM"},
                       {"OE/DK2XY/P", "JN78DD"},
                       {"G4XYZ/P", "IO91WM"},
                       {"DL1ABC/M", "JO62QM", false},
                       {"DK2XY", "JN78DD", false},
                       {"DK0TU", "JO32CD"},
                       {"DF1NB", home},
                       {"F5ABD", "JN19EU"},
                       {"SM5FAR", "JO89XX", false},
                       {"OK1KIM", "JO60RN"}}};
// DL1ABC scores again, as repeats are judged band by band.
const band seventy_centimetres{
    1, "TEST03", {{"DL1ABC", "JO62QM"}, {"PA0XYZ", "JO22KJ"}, {"PA0XYZ/P", "JO22KJ", false}}};

/// For each match, its groups with a blank between them.
std::vector<std::string> matches(const std::string& text, const std::string& pattern)
{
    const std::regex wanted(pattern);
    std::vector<std::string> found;
    for (std::sregex_iterator match(text.begin(), text.end(), wanted), end; match != end; ++match) {
        found.push_back(match->str(1));
        // Group 1 is already in place. A line of the export comes out like 1 DL1ABC JO62QM 530.
        for (std::size_t group = 2; group < match->size(); ++group)
            found.back() += ' ' + match->str(group);
    }
    return found;
}

// Keeps one station directory for the whole contest and one RESOLVA session at a time. The checks
// read what create() and then operate() have left in that directory.
class whole_contest : public testing::Test {
protected:
    whole_contest()
    {
        install_station(files);
        files.write("CONFIG.QX",
                    "SOUND=0\r\nDEFAULTCALL=DL0TST\r\nDEFAULTLOC=" + home + "\r\n" + files.read("CONFIG.QX"));
    }

    /// Starts RESOLVA and runs the entry so many rows down its main menu.
    void run_resolva(int rows_down)
    {
        // Replaces the session before it, so that the rows are counted from a freshly opened menu.
        resolva.emplace(command_line{"./resolva"});
        EXPECT_TRUE(resolva->wait_for("Create new contest"));
        pick(rows_down);
    }

    void pick(int rows_down)
    {
        resolva->press(key::down, rows_down);
        resolva->type("\r");
    }

    std::string once_written(const std::string& name, const std::string& ending)
    {
        // The file may appear before it is complete, so this waits for the ending that closes the
        // output. ASSERT_TRUE can't stand in a function that returns a value.
        EXPECT_TRUE(resolva->wait_until([&] { return files.read(name).ends_with(ending); })) << name;
        return files.read(name);
    }

    void create()
    {
        run_resolva(1);
        // The backslash puts the contest in the root directory, and section 1 turns TEST into
        // TEST01.
        resolva->type("\r\r\r\rField day\r\\TEST\r\r\r1\r\r\r\r\r\r");
        ASSERT_TRUE(resolva->wait_for("144 MHz :"));
        pick(1);
        resolva->type("\r3\r\r\r\r\r\r");
        ASSERT_TRUE(resolva->wait_for("432 MHz :"));
    }

    static void operate()
    {
        terminal_session logger({"./tarvolin"});
        ASSERT_TRUE(pass_welcome(logger));
        // Two returns end an entry. Locators may be shortened and the parts may change places:
        // 78dd becomes JN78DD, and 2cd becomes JO32CD.
        const auto work = [&](std::initializer_list<std::string> lines) {
            for (const auto& line : lines)
                logger.type(line + "\r\r");
        };
        work({"dl1abc 59001 jo62qm", "78dd 57002 oe/dk2xy/p", "g4xyz# 55\r59003\r91wm"});
        logger.press(key::ctrl_down);
        work({"dl1abc 59001 62qm", "pa0xyz 59002 22kj", "pa0xyz /p 59003 jo22kj"});
        logger.press(key::ctrl_up);
        work({"dl1abc/m 59004 jo62qm", "dk2xy 59005 jn78dd", "dk0tu 59006 2cd", "df1nb 59007 jo31ab",
              "f5abc 59008 jn18eu", "sm5far 59009 jo89xx", "ea1bad 59010 in52aa"});

        // The last was never worked, the one before gave no report, and the one before that was misheard.
        logger.press(key::f9);
        logger.press(key::del);
        logger.type("y\x1B");
        // Logged before SM5FAR is deleted, so that SM5FAR is no longer the last entry and stays in
        // the log without points.
        work({"ok1kim 59011 60rn"});
        logger.press(key::f9);
        logger.press(key::up);
        logger.press(key::del);
        logger.type("y");
        logger.press(key::up);
        logger.type("\r\rf5abd\r\r\rjn19eu\r\r");
        logger.press(key::alt_x);
        logger.type("y");
        ASSERT_EQ(logger.wait_for_exit(), 0);
    }

    void check_summary_sheet(const band& worked)
    {
        run_resolva(5);
        for (const int rows_down : {worked.place_in_menu, 0, 0})
            pick(rows_down);
        resolva->type(worked.file + "\r");
        resolva->press(key::shift_tab, 2);
        resolva->type("\r");
        const auto sheet = once_written(worked.file + ".ASC", "\f");

        int score = 0;
        int valid = 0;
        int longest = 0;
        std::set<std::string> squares;
        for (const auto& each : worked.contacts) {
            score += each.points();
            longest = std::max(longest, each.points());
            valid += each.scores;
            if (each.scores)
                squares.insert(each.locator.substr(0, 4));
        }
        // Comparing with a vector of one element also demands that the labelled figure occurs just
        // once. The integer division cuts the average instead of rounding it.
        for (const auto& [label, figure] : {std::pair<std::string, int>{"Claimed score", score},
                                            {"Valid contacts", valid},
                                            {"Points per QSO", score / valid},
                                            {"Longest QRB", longest},
                                            {"Worked squares", static_cast<int>(squares.size())}})
            EXPECT_EQ(matches(sheet, label + " *: *(\\d+)"), std::vector{std::to_string(figure)}) << label;
    }

    void check_export(const band& worked)
    {
        run_resolva(7);
        for (const int rows_down : {1, worked.place_in_menu, 0, 0})
            pick(rows_down);

        std::vector<std::string> lines;
        for (const auto& each : worked.contacts)
            lines.push_back(std::to_string(lines.size() + 1) + ' ' + each.call + ' ' + each.locator + ' ' +
                            std::to_string(each.points()));
        // The leading line break keeps the first line of the file out of the matches.
        EXPECT_THAT(matches(once_written(worked.file + ".CSV", "\r\n"),
                            "\n(\\d+);\\d+;\\d+;([^;]+);[^;]+;[^;]+;(\\w+);(\\d+);"),
                    ElementsAreArray(lines));
    }

    void check_labels(const band& worked)
    {
        // Both bands print to this file. Left in place, the first band's output would already
        // satisfy the wait below.
        files.remove("LPT1.PRN");
        run_resolva(6);
        for (const int rows_down : {2, worked.place_in_menu, 0})
            pick(rows_down);
        resolva->press(key::shift_tab);
        resolva->type("\r");

        std::vector<std::string> labels;
        for (const auto& each : worked.contacts)
            if (each.scores)
                labels.push_back(each.call + ' ' + std::to_string(each.points()));
        // The lazy middle part also crosses line ends and pairs a call with the nearest distance
        // after it. The order of the labels is left open.
        EXPECT_THAT(matches(once_written("LPT1.PRN", "\xFF"), "\x1BW\x01([^\x1B]+)[^]*? (\\d+)km"),
                    UnorderedElementsAreArray(labels));
    }

    station_directory files;
    std::optional<terminal_session> resolva;
};

TEST_F(whole_contest, every_paper_claims_what_was_worked)
{
    // A failed ASSERT leaves only the function it stands in. These wrappers stop the test before
    // the checks meet an unfinished contest.
    ASSERT_NO_FATAL_FAILURE(create());
    ASSERT_NO_FATAL_FAILURE(operate());
    for (const auto& worked : {two_metres, seventy_centimetres}) {
        SCOPED_TRACE(worked.file);
        check_summary_sheet(worked);
        check_export(worked);
        check_labels(worked);
    }
}

} // namespace
} // namespace support
