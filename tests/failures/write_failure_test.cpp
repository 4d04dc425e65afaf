// Every operation of the suite that writes a file, with each of its disk calls failing in turn.

#include "evaluation/resolva.h"
#include "logger/tarvolin.h"
#include "platform/files.h"
#include "stationdb/database.h"
#include "support/disk_sweep.h"
#include "support/failure_station.h"
#include "support/menu_keys.h"
#include "support/older_files.h"
#include "support/pc_test.h"
#include "support/sample_log.h"
#include "support/sample_stations.h"
#include "utilities/programs.h"

#include <set>
#include <variant>

namespace {

using support::fake_pc;
using support::file_set;
using support::keys;
using support::logger_menu;
using support::menus;

// Serves both as the path in the station's directory and as the word on the command line of qsl,
// tabulox and voxlist.
constexpr const char* band_file = "LOGS/TEST01.CNT";
constexpr const char* printer_file = "LPT1.PRN";

/// What a failure may leave of an operation.
enum class leaves {
    no_change,
    /// It writes several files in turn: each is the old one or the new one.
    whole_files,
    /// The station files are all old or, once the database has been opened again, all new.
    whole_database,
    /// An empty temporary file, if it is its removal that fails.
    empty_temporary,
};

// One row of the table. The arrangement is made first, then the program is started with its words
// and given the strokes; the last stroke, or the start itself if there are none, is the step
// during which the disk fails.
struct operation {
    const char* name;
    int (*program)(const platform::arguments&);
    platform::arguments words = {};
    /// The disk fails only during the last of these; without any, from the program's start.
    keys typed = {};
    /// A regular expression for the message.
    const char* complaint;
    // The strictest demand is the default: after a failure that is reported, the files must be
    // just as they were before the tried step.
    leaves remains = leaves::no_change;
    // Does nothing by default, so prepare() can call it without asking. It runs anew for the trial
    // run and again in the sweep, and so must not count on what an earlier run left.
    void (*arrange)(fake_pc&) = [](fake_pc&) {};
};

// GoogleTest builds the test's name from this output, so the names in the table must be unique and
// made of letters, digits and underscores.
void PrintTo(const operation& tried, std::ostream* out)
{
    *out << tried.name;
}

// A function and not a constant, so that callers get a log of their own to spoil.
const auto sample = [] { return support::sample_log({{"G4XY", "IO91WM"}, {"DL1ABC", "JO62QM"}}); };

// Only the header is changed: it counts one QSO fewer than the sample's while the records stay,
// and the logger has to count again at its start.
void with_stale_totals(fake_pc& pc)
{
    auto log = sample();
    --log.h.qso_cnt;
    pc.files.write(band_file, support::file_of(log));
}

void with_wrong_countries(fake_pc& pc)
{
    auto log = sample();
    ++log.h.countries;
    pc.files.write(band_file, support::file_of(log));
}

// The row that makes a QSO valid types the same keys as the one that makes it invalid. Only this
// arrangement turns the deed round.
void with_invalid_qso(fake_pc& pc)
{
    auto log = sample();
    // std::exchange() sets the QSO's points to 0 and hands back the old value, which is taken off
    // the total in the same step. If the QSO had 300 of 1000 points, the header is left with 700,
    // so header and records still agree.
    log.h.points -= std::exchange(log.qsos.front().points, 0);
    log.h.invalid = 1;
    pc.files.write(band_file, support::file_of(log));
}

void with_maps(fake_pc& pc)
{
    pc.files.install("EU_MAP.QX");
    pc.files.install("EU_BORD.QX");
}

// With the file gone, opening the label menu is itself what writes the defaults, and so the step
// that can fail.
void without_label_parameters(fake_pc& pc)
{
    pc.files.remove("PRINTER.QX");
}

void with_stations(fake_pc& pc)
{
    write_stations(pc.files, support::german_stations(3));
}

// The stations must be written before REORG runs over them. The program is started on the fake PC,
// which is why prepare() stops it before it launches the tried one.
void with_indexed_stations(fake_pc& pc)
{
    with_stations(pc);
    pc.start([] { evaluation::run({"REORG"}); });
}

// The old log is made from the band file, which the fixture's constructor has written by then.
void with_older_files(fake_pc& pc)
{
    pc.files.write("STATIONS.QX", support::sys_list({{"DL1ABC", "JO62QM", "Uwe"}}));
    pc.files.write("SEP94.CNT", support::first_version_of(pc.files.read(band_file)));
}

// renovix is run here with a working disk, after the older files are in place, so that migralo
// starts from what it makes of them.
void with_station_list(fake_pc& pc)
{
    with_stations(pc);
    with_older_files(pc);
    utilities::renovix({});
}

// An earlier run from another log gives the tried one a list to add to, and so something that a
// failure could spoil.
void with_voxlist(fake_pc& pc)
{
    pc.files.write("OLD.CNT", support::file_of(support::sample_log({{"OE3XY", "JN78DD"}})));
    utilities::voxlist({"-A", "OLD.CNT", "960501", "2m"});
}

// Numbering goes on from the last value given: statistics is 4, so print_log, labels, exports and
// stations are 5 to 8.
enum main_menu { load, create, new_band, statistics = 4, print_log, labels, exports, stations };

constexpr auto tarvolin = logger::run;
constexpr auto resolva = evaluation::run;
constexpr const char* band_complaint = "TEST01.CNT cannot be written!";
constexpr const char* printer_complaint = "Can't print on LPT1!";
// Which of these files is named depends on which disk call fails, so one pattern has to cover them
// all.
constexpr const char* database_complaint = "(STATIONS|MULTIS|LOCATORS|SWAP)\\.\\w+ cannot be written!";

// clang-format off
const operation operations[] = {
    {"saving_a_qso", tarvolin, {}, {"\rOE3XY 59001 JN78DD\r", "\r"}, band_complaint},
    {"editing_a_qso", tarvolin, {}, {"\r", key::f9, "\r\rOE3XY\r\r\rJN78DD\r", "\r"}, band_complaint},
    {"making_a_qso_invalid", tarvolin, {}, {"\r", key::f9, key::up, key::del, "y"}, band_complaint},
    {"making_a_qso_valid", tarvolin, {}, {"\r", key::f9, key::up, key::del, "y"}, band_complaint,
     leaves::no_change, with_invalid_qso},
    {"deleting_a_qso", tarvolin, {}, {"\r", key::f9, key::del, "y"}, band_complaint},
    {"recounting_after_a_crash", tarvolin, {}, {}, band_complaint, leaves::no_change, with_stale_totals},
    {"repairing_a_header_for_logging", tarvolin, {}, {}, band_complaint, leaves::no_change, with_wrong_countries},
    {"caching_the_maps", tarvolin, {}, {}, "FST cannot be written!", leaves::whole_files, with_maps},
    {"setting_the_clock", tarvolin, {}, logger_menu(9, {"9\r\r", "\r"}), "CLOCK.QX cannot be written!"},

    {"loading_a_contest", resolva, {}, menus({load}, {"\\logs\\other", "\r"}), "LASTCONT.QX cannot be written!"},
    {"creating_a_contest", resolva, {}, menus({create}, {"\r\r\r\r\r\\new\\may\r", "\r"}),
     "Error while creating MAY|LASTCONT.QX cannot be written!", leaves::whole_files},
    {"adding_a_band", resolva, {}, menus({new_band}, {"\r3\r\r\r\r\r", "\r"}), "(CNT|DES) cannot be written!"},
    {"repairing_a_header_for_evaluation", resolva, {}, menus({statistics}), band_complaint,
     leaves::no_change, with_wrong_countries},
    {"adding_to_the_prediction_base", resolva, {}, menus({statistics, 8}), "STNDATA.QX cannot be written!"},
    {"printing_a_chart", resolva, {}, menus({statistics, 5}, {"p\x1B"}), printer_complaint},
    {"writing_a_report", resolva, {}, menus({statistics, 6}, {key::up, key::up, key::up, "\rearlier.txt", "\r"}),
     "EARLIER.TXT cannot be written!"},
    {"previewing_a_report", resolva, {}, menus({statistics, 6}, {key::up, key::up, "\r"}),
     "Temporary file cannot be created!", leaves::empty_temporary},
    {"printing_the_log", resolva, {}, menus({print_log, 1, 0, 0}), printer_complaint},
    {"printing_the_log_to_a_file", resolva, {}, menus({print_log, 1, 0}, {"\\earlier.txt", "\r"}),
     "EARLIER.TXT cannot be written!"},
    {"printing_the_summary_sheet_to_a_file", resolva, {},
     menus({print_log, 0, 0}, {"\\earlier.txt\r", key::shift_tab, key::shift_tab, "\r"}),
     "(TEST01.DAT|EARLIER.TXT) cannot be written!", leaves::whole_files},
    {"exporting", resolva, {}, menus({exports, 1}, {"\\earlier.txt\r", "\r"}), "EARLIER.TXT cannot be written!"},
    {"keeping_default_label_parameters", resolva, {}, menus({labels}), "PRINTER.QX cannot be written!",
     leaves::no_change, without_label_parameters},
    {"changing_label_parameters", resolva, {}, menus({labels, 0}, {"\r254\r", "\x1B"}),
     "PRINTER.QX cannot be written!"},
    {"printing_test_labels", resolva, {}, menus({labels, 1}), printer_complaint},
    {"printing_pse_labels", resolva, {}, menus({labels, 2, 0}, {key::shift_tab, "\r"}), printer_complaint},
    {"printing_a_tnx_label", resolva, {}, menus({labels, 3, 0}, {"g4xy", "\r"}), printer_complaint},
    {"ending_the_tnx_labels", resolva, {}, menus({labels, 3, 0}, {"\x1B"}), printer_complaint},

    {"reorganising_the_stations", resolva, {"REORG"}, {}, database_complaint, leaves::whole_database, with_stations},
    {"purging_stations", resolva, {}, menus({stations, 2}, {"\r\r", "\r"}), database_complaint,
     leaves::whole_database, with_indexed_stations},
    {"deleting_a_station", resolva, {"ROSTRIX"}, {key::del, "j"}, database_complaint,
     leaves::whole_files, with_indexed_stations},

    {"migralo", utilities::migralo, {}, {}, "Could not open file ", leaves::whole_database, with_station_list},
    {"qsl_labels", utilities::qsl, {band_file}, {}, "Ausgabe auf den Drucker fehlgeschlagen!", leaves::no_change,
     [](fake_pc& pc) { pc.input.pending = "\n\n\nN31\n5\n97\n144\n"; }},
    {"qsl_parameters", utilities::qsl, {"-SET"}, {}, "PRINTER.QX kann nicht geschrieben werden!", leaves::no_change,
     [](fake_pc& pc) { pc.input.pending = "216\n10\n20\n30\n40\n50\n60\n890\n400\n25\n"; }},
    {"renovix", utilities::renovix, {}, {}, "kann nicht geschrieben werden!", leaves::whole_files, with_older_files},
    {"tabulox", utilities::tabulox, {band_file, "EARLIER"}, {}, "EARLIER.SDF kann nicht erzeugt werden!"},
    {"voxlist", utilities::voxlist, {"-A", band_file, "970501", "2m"}, {}, "Could not write file VOXLIST",
     leaves::whole_files, with_voxlist},
};
// clang-format on

/// The files that are new, gone or different.
std::set<std::string> changes(const file_set& from, const file_set& to)
{
    file_set differing;
    // Whole pairs of name and bytes are compared. If B holds 2 on one side and 3 on the other,
    // both pairs are left over, yet the name B is reported once; a file that is on one side only
    // is reported too.
    std::ranges::set_symmetric_difference(from, to, std::inserter(differing, differing.end()));
    std::set<std::string> names;
    for (const auto& [name, bytes] : differing)
        names.insert(name);
    return names;
}

// Splits an operation into prepare(), with a working disk, and perform(), the step that is tried.
// The snapshot taken between them is what check_remains() measures the damage against.
class write_failure : public support::pc_test, public testing::WithParamInterface<operation> {
protected:
    write_failure()
    {
        support::lay_out_failure_station(files);
        files.write(band_file, support::file_of(sample()));
        // The files that output will go to exist already, so a failure that lost their former
        // contents shows up as a change.
        for (const char* name : {"EARLIER.TXT", "EARLIER.SDF", printer_file})
            files.write(name, "earlier");
    }

    void strike(const keys::value_type& stroke)
    {
        if (const auto* text = std::get_if<std::string>(&stroke))
            type(*text);
        else
            press(std::get<key>(stroke));
    }

    void launch()
    {
        // The output may still hold what earlier runs said. The mark is set before the start, so
        // an old message is not taken for this run's complaint.
        printed_before = output().size();
        start([this] { exit_code = tried.program(tried.words); });
    }

    void prepare()
    {
        tried.arrange(*this);
        // An arrangement may have started a program of its own, which has to end before the tried
        // one can begin.
        stop();
        // Without strokes the start is itself the tried step, so it is left to perform().
        if (!tried.typed.empty()) {
            launch();
            // All strokes but the last. For saving_a_qso the QSO is typed here, and the final "\r"
            // that saves it is kept for perform().
            std::for_each(tried.typed.begin(), tried.typed.end() - 1,
                          [&](const auto& each) { strike(each); });
        }
        // Taken after the arrangement and the earlier strokes, so that what they wrote does not
        // count as harm.
        before = files.snapshot();
    }

    void perform() { tried.typed.empty() ? launch() : strike(tried.typed.back()); }

    /// In a box that waits for a key, or on standard output with an exit code to match.
    bool has_complained() const
    {
        // A program that still runs has its message in a box on the screen. One that has ended
        // counts as complaining only with an exit code other than 0; otherwise the text is empty
        // and no complaint is found in it.
        const auto said = running() ? screen.row(8) : exit_code != 0 ? output().substr(printed_before) : "";
        // Only asks and records no failure, since silence can be right too.
        return testing::Value(said, testing::ContainsRegex(tried.complaint));
    }

    // Takes the files as they are after an undisturbed run, to tell a file that is finished from
    // one that is spoilt.
    void check_remains(const file_set& after)
    {
        // Opening the database may bring a half-made change to its end, so the files are judged
        // only afterwards. If all are new, that is enough; if not, the checks below demand that
        // all are old. The program is stopped first, so that it is no longer at work on them.
        if (tried.remains == leaves::whole_database) {
            stop();
            ASSERT_TRUE(stationdb::database::open(false));
            if (files.snapshot() == after)
                return;
        }
        const auto now = files.snapshot();
        auto harmed = changes(before, now);
        // Takes out the files that are already as they should become. If A and B were to go from 1
        // to 2 and only A did, A differs from before but not from after, and is forgiven.
        // Half-written bytes differ from both and stay in the set.
        if (tried.remains == leaves::whole_files)
            std::erase_if(harmed, [&](const auto& name) { return !changes(after, now).contains(name); });
        // Only an empty temporary file is forgiven. One with bytes in it still counts as harm.
        if (tried.remains == leaves::empty_temporary && files.read(platform::temporary_file_name).empty())
            harmed.erase(std::string(platform::temporary_file_name));
        EXPECT_THAT(harmed, IsEmpty());
    }

    const operation& tried = GetParam();
    file_set before;
    std::size_t printed_before = 0;
    int exit_code = 0;
};

TEST_P(write_failure, is_said_and_harms_no_file)
{
    // Taken before the arrangement, since prepare() makes that anew in the sweep.
    const auto at_first = files.snapshot();
    prepare();
    perform();
    // If the pattern matched a run without failures, it could not tell a complaint from success.
    ASSERT_FALSE(has_complained());
    const auto after = files.snapshot();
    stop();
    // Puts back the files from before the undisturbed run; otherwise the sweep would start with
    // the work already done.
    files.reset_to(at_first);

    // Silence is right only where the failure did not matter, as with a lock that could not be made.
    int complaints = 0;
    const auto check = [&] {
        if (has_complained()) {
            ++complaints;
            check_remains(after);
        } else {
            // Without a complaint the operation must have done its whole work, so the files have
            // to be those of the undisturbed run.
            EXPECT_THAT(changes(after, files.snapshot()), IsEmpty()) << screen.text() << output();
            EXPECT_THAT(screen.row(6), Not(HasSubstr("Error")));
        }
    };
    // prepare() is a step apart from perform(), so that failures fall on the tried step and not on
    // the way to it.
    sweep_disk(*this, support::outage::passing, {[&] { prepare(); }, [&] { perform(); }, check});
    // Without this, a row whose tried step met no failing disk call would pass without having
    // shown anything.
    EXPECT_GT(complaints, 0);
}

INSTANTIATE_TEST_SUITE_P(, write_failure, testing::ValuesIn(operations), testing::PrintToStringParamName());

} // namespace
