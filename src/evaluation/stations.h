#pragma once

#include "evaluation/workspace.h"

#include <optional>

namespace evaluation {

/// The sub-menu of the station database.
void do_stations(workspace& work);

/// Runs what a first word REORG or ROSTRIX asks for, and returns the exit code. None for any other word.
std::optional<int> run_station_command(const workspace& work, const platform::arguments& words);

} // namespace evaluation
