#pragma once

#include "evaluation/workspace.h"

namespace evaluation {

/// Writes the QSOs of one band into an SDF or CSV file.
void do_import_export(workspace& work);

} // namespace evaluation
