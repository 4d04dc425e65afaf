#pragma once

#include "evaluation/workspace.h"

namespace evaluation {

/// The statistics menu of the band that the operator chooses. A log without QSOs has none.
void do_stat(workspace& work);

} // namespace evaluation
