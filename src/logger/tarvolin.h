#pragma once

#include "platform/process.h"

namespace logger {

/// TARVOLIN [contest.DES] [-NOSVGA] [-NOBASE] [-NOMAP]. The exit code: 0, or 1 if it could not start.
int run(const platform::arguments& words);

} // namespace logger
