#pragma once

#include "evaluation/workspace.h"

namespace evaluation {

/// Asks for a .DES file, by name or in the file chooser, and makes its contest the current one.
void do_load_contest(workspace& work);

} // namespace evaluation
