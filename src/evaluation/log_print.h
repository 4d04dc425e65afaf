#pragma once

#include "evaluation/workspace.h"

namespace evaluation {

/// Prints the summary sheet and the log of a band that the operator chooses, on a printer or into a file.
void do_logprint(workspace& work);

} // namespace evaluation
