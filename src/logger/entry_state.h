#pragma once

#include "core/records.h"
#include "logger/mode.h"

#include <string_view>

namespace logger {

/// Stands for what is not known of a callsign yet: ???ABC, DL1???, ??????/P.
constexpr char placeholder = '?';

/// How much of the callsign has been typed.
enum class call_state { complete = 0, suffix_only = 1, prefix_only = 2, nothing = 3 };

enum class locator_source { none = 0, typed = 1, looked_up = 2, completed = 3 };

enum class time_source { follows_clock = 0, fixed_by_report = 1, typed = 2 };

/// The filter that lets every QSO into the list.
constexpr std::string_view all_qsos = "*";

/// The QSO being entered. Every band has its own, which waits while another band is active.
struct entry_state {
    explicit entry_state(mode start) : qso_mode(start)
    {
        actual_qso.rst_TX = traits_of(start).default_report;
    }

    core::qso actual_qso;
    call_state call_incomplete = call_state::nothing;
    locator_source locator_state = locator_source::none;
    time_source fixtime = time_source::follows_clock;
    mode qso_mode;
    /// The wildcard filter of the QSO list.
    core::fixed_text<21> pattern = all_qsos;

    /// Whether the QSO can be saved: it has a whole callsign, a received report and a locator.
    bool valid_qso() const
    {
        return call_incomplete == call_state::complete && !actual_qso.call.empty() &&
               actual_qso.call.view().find(placeholder) == std::string_view::npos &&
               !actual_qso.rst_RX.empty() && !actual_qso.locator.empty();
    }
};

} // namespace logger
