#pragma once

#include "evaluation/workspace.h"

namespace evaluation {

/// Asks for a new contest, writes its .DES file and goes on to its first band.
void make_contest_file(workspace& work);

} // namespace evaluation
