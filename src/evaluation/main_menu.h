#pragma once

#include "evaluation/workspace.h"

namespace evaluation {

/// Returns when the operator quits.
void run_main_menu(workspace& work);

} // namespace evaluation
