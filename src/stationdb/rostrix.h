#pragma once

#include "platform/process.h"

namespace stationdb {

/// ROSTRIX, from its banner to its exit code.
int run(const platform::arguments& words);

} // namespace stationdb
