#pragma once

#include "evaluation/workspace.h"

namespace evaluation {

/// Asks for a further band of the current contest, writes its empty log and names it in the .DES file.
void new_band(workspace& work);

} // namespace evaluation
