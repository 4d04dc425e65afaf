#pragma once

#include "logger/entry_line.h"
#include "logger/workspace.h"

namespace logger {

/// Draws the whole screen, with an empty entry line. If the callsign or the locator being entered is in the
/// log, it becomes the list's filter.
void repaint(workspace& work);

/// All that follows from the log: the next number, countries and squares, the totals, the last hour.
void show_totals(const workspace& work);

void show_mode(mode qso_mode);

/// "R E A L T I M E - L O G" or its opposite, starting at column x.
void show_log_mode(log_mode input_mode, int x);

/// Tells whether the QSO can be saved, behind its fields and in the status row.
void show_readiness(const entry_state& entry);

/// The line with its cursor, and the band's name beside it.
void show_entry_line(const workspace& work, const entry_line& line);

void show_clock();
void show_free_memory();

} // namespace logger
