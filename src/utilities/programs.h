#pragma once

// The command-line programs. Each takes the words of its command line, talks on standard output and returns
// its exit code.

#include "platform/process.h"

namespace utilities {

constexpr int success = 0;
constexpr int failure = 1;

/// Lists the contests of the current directory.
int logver23(const platform::arguments& words);

/// Turns the station list STATIONS.QX into the station database.
int migralo(const platform::arguments& words);

/// Prints QSL labels for the QSOs of one log.
int qsl(const platform::arguments& words);

/// Brings the station list and the logs of the current directory to their newer layouts.
int renovix(const platform::arguments& words);

/// Exports one log as SDF or CSV. Its failures have codes of their own, 1 to 4.
int tabulox(const platform::arguments& words);

/// Collects in VOXLIST.DBF who was worked on which bands and in which locators.
int voxlist(const platform::arguments& words);

/// Checks that the screen has 80 columns.
int widenix(const platform::arguments& words);

} // namespace utilities
