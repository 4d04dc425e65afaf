#pragma once

#include "core/band_log.h"

namespace support {

/// Counts the records afresh, with no help from the programs, and expects the same totals in the header.
void expect_header_to_agree(const core::band_log& log);

} // namespace support
