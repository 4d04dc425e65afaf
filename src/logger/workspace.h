#pragma once

#include "core/locator.h"
#include "core/multibnd.h"
#include "logger/entry_state.h"
#include "logger/items.h"
#include "logger/settings.h"
#include "maps/map.h"
#include "maps/prediction_base.h"

#include <vector>

namespace logger {

/// Post-time is logging from paper, with typed times.
enum class log_mode { real_time = 1, post_time = 2 };

/// What the logger keeps of each band of the contest beside its log.
struct band_state {
    /// The QSO being entered there.
    entry_state entry;
    /// Whether the operator has been told that its header is left as it was. Once is enough.
    bool header_failure_shown = false;
    /// The header that the logger last read from its file or left there. A file that holds another one,
    /// but for the counts that another program's load repairs, has been changed from outside since, and is
    /// no longer the one in memory.
    core::header header_left;
};

/// All that the logger works on.
struct workspace {
    settings config;
    maps::map_state map;
    maps::prediction_base prediction;
    core::contest contest;
    /// One for each band of the contest.
    std::vector<band_state> band_states;
    /// The index of the active band, the only one whose QSOs are in memory.
    std::size_t actual_def = 0;
    /// How the last QSO was logged, on whichever band.
    log_mode input_mode = log_mode::real_time;
    /// The minute that the clock on the screen was last brought up to.
    std::optional<time_of_day> shown_time;
    bool shutdown = false;

    core::definition& band() { return contest.bands[actual_def]; }
    const core::definition& band() const { return contest.bands[actual_def]; }
    core::band_log& log() { return band().log; }
    const core::band_log& log() const { return band().log; }
    entry_state& entry() { return band_states[actual_def].entry; }
    const entry_state& entry() const { return band_states[actual_def].entry; }
    core::header& header_left() { return band_states[actual_def].header_left; }

    /// The active band's log as the logger last left it on its file.
    core::log_as_left log_left() const { return {band_states[actual_def].header_left, log().qsos}; }

    /// The path of the active band's contest file.
    const std::string& cntname() const { return band().fname; }

    /// What a QSO with a station in that locator counts on this band.
    core::score score_of(std::string_view locator) const
    {
        const auto [own_east, own_north] = core::loc2coord(log().h.ownloc);
        return core::score_between({own_east, own_north}, core::loc2coord(locator));
    }

    /// The country of the QSO being entered; null if there is none or its callsign is not complete.
    const core::countryinfo* actual_prefix() const
    {
        const bool complete = entry().call_incomplete == call_state::complete;
        return complete ? log().countries.country_of(entry().actual_qso.call) : nullptr;
    }

    /// Its square; null if that has not been worked.
    const core::squareinfo* actual_square() const { return log().find_square(entry().actual_qso.locator); }
};

} // namespace logger
