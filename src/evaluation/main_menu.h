#pragma once

#include "evaluation/workspace.h"

namespace evaluation {

/// Runs until the operator quits, or runs the one entry that the command line names. Returns the exit code.
int run_main_menu(workspace& work, const platform::arguments& words);

} // namespace evaluation
