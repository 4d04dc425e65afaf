#pragma once

#include "evaluation/workspace.h"

namespace evaluation {

/// Lets the operator put a report on the loaded band together, look at it and write it to a file.
void do_report(const workspace& work, const core::definition& band, const core::band_log& log);

} // namespace evaluation
