#pragma once

// The time and the reports of the QSO being entered.

#include "logger/entry_state.h"

#include <string_view>

namespace logger {

/// A typed time holds, whatever the clock says. An impossible one changes nothing.
void do_time(entry_state& entry, std::string_view item);

/// The received report also takes the QSO's time from the clock, unless one was typed.
/// The item must pass valid_rst().
void do_rst(entry_state& entry, std::string_view item);

/// Goes on to the next mode, and to its default report.
void next_mode(entry_state& entry);

} // namespace logger
