#pragma once

#include "platform/process.h"

namespace evaluation {

/// RESOLVA, from its banner to its exit code.
int run(const platform::arguments& words);

} // namespace evaluation
