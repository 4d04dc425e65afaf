// A file that is there but can't be read gets one answer at each place that tells it from a missing one,
// whatever form it has: a file that may not be read, a directory, or a link that leads nowhere. None of them
// is taken for a missing file, and none is made anew.

#include "evaluation/resolva.h"
#include "logger/tarvolin.h"
#include "support/file_place.h"
#include "support/menu_keys.h"
#include "support/sample_log.h"
#include "support/sample_stations.h"
#include "utilities/programs.h"

#include <variant>

namespace {

namespace fs = std::filesystem;
using support::fake_pc;
using support::keys;
using support::menus;

// The rows that run REORG or ROSTRIX start from these station files, for those programs need
// stations to work on before they come to the file that is tried.
void with_stations(fake_pc& pc)
{
    write_stations(pc.files, support::german_stations(3));
}

// The log has the base name of X.DES, the file that this row puts out of reach, so renovix finds a
// log whose description is there but unreadable.
void with_old_log(fake_pc& pc)
{
    pc.files.write("X.CNT", support::file_of(support::sample_log({{"G4XY", "IO91WM"}})));
}

// Unscoped on purpose: the names turn into plain numbers and can stand beside them in one list, as
// in menus({statistics, 8}). The value 3 is left out because no row here uses it.
enum main_menu { load = 0, create = 1, new_band = 2, statistics = 4, print_log = 5, qsl_labels = 6 };

constexpr auto tarvolin = logger::run;
constexpr auto resolva = evaluation::run;

// clang-format off
const support::file_place places[] = {
    {"the_voxlist_table", utilities::voxlist, {"-A", "LOGS/TEST01.CNT", "970501", "2m"}, {}, "VOXLIST.DBF",
     "Could not read file VOXLIST\\.DBF!"},
    {"the_old_station_list", utilities::renovix, {}, {}, "STATIONS.QX", "STATIONS\\.QX\\.\\.\\.Nicht lesbar!"},
    {"the_description_of_an_old_log", utilities::renovix, {}, {}, "X.DES",
     "Datei X\\.DES kann nicht gelesen werden!", with_old_log},
    {"the_label_measures_in_qsl", utilities::qsl, {"-TEST"}, {}, "PRINTER.QX",
     "Datei PRINTER\\.QX kann nicht gelesen werden!"},
    {"the_label_measures_in_resolva", resolva, {}, menus({qsl_labels}), "PRINTER.QX",
     "\\\\PRINTER\\.QX cannot be read!"},
    {"the_summary_sheet_entries", resolva, {}, menus({print_log, 0, 0}, {"\r"}), "LOGS/TEST01.DAT",
     "\\\\LOGS\\\\TEST01\\.DAT cannot be read!"},
    {"a_contest_to_load", resolva, {}, menus({load}, {"\\logs\\other", "\r"}), "LOGS/OTHER.DES",
     "\\\\LOGS\\\\OTHER\\.DES cannot be read!"},
    {"a_new_contest", resolva, {}, menus({create}, {"\r\r\r\r\r\\logs\\new\r", "\r"}), "LOGS/NEW.DES",
     "NEW already existing!"},
    {"a_new_band", resolva, {}, menus({new_band}, {"\r3\r\r\r\r\r", "\r"}), "LOGS/TEST03.CNT",
     "\\\\LOGS\\\\TEST03\\.CNT already existing!"},
    {"the_prefix_table_at_the_logger_start", tarvolin, {}, {}, "PREFIXES.QX", "\\\\PREFIXES\\.QX cannot be read!"},
    {"the_prefix_table_of_a_reorganisation", resolva, {"REORG"}, {}, "PREFIXES.QX",
     "\\\\PREFIXES\\.QX cannot be read!", with_stations},
    {"the_prediction_base", resolva, {}, menus({statistics, 8}), "STNDATA.QX", "\\\\STNDATA\\.QX cannot be read!"},
    {"the_station_table", resolva, {"REORG"}, {}, "STATIONS.DBF", "\\\\STATIONS\\.DBF cannot be read!",
     with_stations},
    {"the_station_notes", resolva, {"REORG"}, {}, "STATIONS.NFO", "\\\\STATIONS\\.NFO cannot be read!",
     with_stations},
    {"the_index_of_calls", resolva, {"ROSTRIX"}, {}, "STATIONS.DEX", "\\\\STATIONS\\.DEX cannot be read!",
     with_stations, " Reorganize to make it anew."},
    {"the_index_of_locators", resolva, {"ROSTRIX"}, {}, "LOCATORS.DEX", "\\\\LOCATORS\\.DEX cannot be read!",
     with_stations, " Reorganize to make it anew."},
    {"the_log_voxlist_adds", utilities::voxlist, {"-A", "LOGS/TEST01.CNT", "970501", "2m"}, {}, "LOGS/TEST01.CNT",
     "Could not read file LOGS/TEST01\\.CNT!\n exit 1"},
    {"the_station_list_migralo_converts", utilities::migralo, {}, {}, "STATIONS.QX",
     "Could not read file STATIONS\\.QX!\n exit 1"},
    {"the_log_of_qsl", utilities::qsl, {"LOGS/TEST01"}, {}, "LOGS/TEST01.CNT",
     "Datei LOGS/TEST01\\.CNT kann nicht gelesen werden!\n\n exit 1"},
    {"the_log_tabulox_exports", utilities::tabulox, {"LOGS/TEST01"}, {}, "LOGS/TEST01.CNT",
     "Datei LOGS/TEST01\\.CNT kann nicht gelesen werden!\n exit 2"},
    {"the_last_contest_at_the_logger_start", tarvolin, {}, {}, "LASTCONT.QX", "LASTCONT\\.QX cannot be read!"},
    {"the_settings_at_the_logger_start", tarvolin, {}, {}, "CONFIG.QX", "CONFIG\\.QX cannot be read!"},
    {"the_contest_at_the_logger_start", tarvolin, {}, {}, "LOGS/TEST.DES",
     "\\\\LOGS\\\\TEST\\.DES cannot be read!"},
};
// clang-format on

class a_file_that_cannot_be_read : public support::file_place_test {
protected:
    /// The same answer as `said`, though without the promise, and the form left as it was put there.
    void expect_answer(const char* form, const std::string& said, void (*put_in_place)(const fs::path&),
                       bool (*is_left)(const fs::path&))
    {
        // The place is filled in the given form and the program is run again, so this answer owes
        // nothing to the earlier forms.
        const auto answer = answer_with(put_in_place);
        // With no promise in the row, the whole answer must be the same as for the forbidden file,
        // not merely match the pattern. With one, the texts differ by the promise and by the width
        // of the box, so only the pattern can be compared.
        if (*tried.promise == '\0') {
            EXPECT_EQ(answer, said) << form;
        } else {
            // A box without the promise is narrower.
            EXPECT_THAT(answer, testing::ContainsRegex(tried.answer)) << form;
            // The offer to make the file anew belongs to the forbidden file alone. A directory or
            // a dead link must be refused without it.
            EXPECT_THAT(answer, testing::Not(testing::HasSubstr(tried.promise))) << form;
        }
        // Looked at after the run, as a program that replaced the directory or wrote through the
        // link would do so while running.
        EXPECT_TRUE(is_left(files.path(tried.path))) << form;
    }
};

// Known contents, compared after the run to show that nothing was written over the file that could
// not be read.
constexpr std::string_view kept_bytes = "Kept as it is\r\n";

// The forbidden file comes first because its answer is the measure for the other two forms. The
// missing file comes last, as the counter-check.
TEST_P(a_file_that_cannot_be_read, gets_one_answer_in_every_form_and_is_left_as_it_is)
{
    // The file is written before reading is forbidden, so there are bytes to keep. This lambda
    // captures the fixture, while those handed to expect_answer() capture nothing and so can
    // become plain function pointers.
    const auto said = answer_with([&](const fs::path& place) {
        files.write(tried.path, kept_bytes);
        disk.forbid_reading(place);
    });
    EXPECT_THAT(said, testing::ContainsRegex(tried.answer));
    // An empty promise is found in any text, so this holds of itself for rows that have none.
    EXPECT_THAT(said, testing::HasSubstr(tried.promise));
    EXPECT_EQ(files.read(tried.path), kept_bytes);
    expect_answer(
        "a directory", said, [](const fs::path& place) { fs::create_directory(place); },
        [](const fs::path& place) { return fs::is_directory(place); });
    // The target is relative to the folder of the link. is_symlink() looks at the link itself and
    // exists() follows it, so both a replaced link and a GONE created through it are noticed.
    expect_answer(
        "a link that leads nowhere", said, [](const fs::path& place) { fs::create_symlink("GONE", place); },
        [](const fs::path& place) { return fs::is_symlink(place) && !fs::exists(place); });
    // Nothing is put in place here. If a missing file gave the same answer, the checks above would
    // not show that the program tells the two apart.
    EXPECT_THAT(answer_with([](const fs::path&) {}), testing::Not(testing::ContainsRegex(tried.answer)))
        << "missing";
}

INSTANTIATE_TEST_SUITE_P(, a_file_that_cannot_be_read, testing::ValuesIn(places),
                         testing::PrintToStringParamName());

} // namespace
