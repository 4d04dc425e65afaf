#pragma once

// The list of logged QSOs, which fills the logging screen from its ninth row down to the status row.

#include "logger/workspace.h"

namespace logger {

constexpr int first_list_row = 9;

void print_empty_line(int y);
void print_qso_line(const core::qso& contact, int y);

/// Makes the pattern the band's filter and lists the newest QSOs whose callsign matches it or, unless
/// `call_only`, whose locator does.
void print_qso(workspace& work, std::string_view pattern, bool call_only = false);

/// Shows the filter in the row of the totals.
void show_pattern(std::string_view pattern);

} // namespace logger
