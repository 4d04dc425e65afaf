#pragma once

#include "evaluation/workspace.h"

namespace evaluation {

/// The statistics menu of the band that the operator chooses. A log without QSOs has none.
void do_stat(const workspace& work);

} // namespace evaluation
