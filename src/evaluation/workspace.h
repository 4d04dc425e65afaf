#pragma once

#include "core/multibnd.h"
#include "dialogs/screen.h"
#include "maps/map.h"

#include <string>

namespace evaluation {

constexpr const char* program_name = "Resolva/Evaluation";
constexpr const char* program_version = "v1.50a";
constexpr const char* program_date = "960413";

/// RESOLVA's keys of CONFIG.QX.
struct settings {
    dialogs::screen_settings screen;
    /// The own call and locator that new contests and bands propose.
    core::fixed_text<14> def_call;
    core::fixed_text<7> def_loc;
    /// Where contests are kept, without a last separator.
    std::string logdir;
    /// Whether the printed log repeats date and hour on every line.
    bool always_date = true;
    bool always_hour = true;
};

settings read_settings(const platform::arguments& words);

/// What RESOLVA works on. A band's QSOs are not here: whoever needs them calls enable_band().
struct workspace {
    settings config;
    core::contest current;
    /// Loaded around each graphic map only, but kept so that a map file's failure is said once a run.
    maps::map_state map{.style = maps::map_style::grid_only};
};

/// The contest of the .DES file with its bands marked as found or not; no contest if that can't be read.
core::contest open_contest(std::string_view defname);

/// The active band, `act_def`: the only one found, or the operator's choice of several. Null for none, and
/// for a chosen one that was not found and whose file still can't be read, which a box says as its load
/// would; one whose file can be read by now is marked found.
const core::definition* choose_band(workspace& work);

/// Loads the chosen band from its contest file, for as long as the result is kept. None, and said, if that
/// file can't be opened or is no contest file: nothing is then to be shown or written of the band.
std::optional<core::band_log> enable_band(const core::definition& act_def);

/// The path with a root: one that has none lies under the program directory.
std::string with_root(const std::string& path);

/// Makes it the contest that RESOLVA and the logger start with.
void remember_contest(std::string_view defname);

} // namespace evaluation
