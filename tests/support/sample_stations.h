#pragma once

#include "core/station_record.h"
#include "support/station_directory.h"

#include <vector>

namespace support {

/// Writes STATIONS.DBF, dated 13 April 1996, and STATIONS.NFO, but no index.
void write_stations(const station_directory& files, const std::vector<core::callinfo>& stations);

/// The records of STATIONS.DBF, deleted ones too.
std::vector<core::callinfo> read_stations(const station_directory& files);

/// So many different German stations in JO31, DL0AAA, DL0AAB and so on, each with all its fields filled.
std::vector<core::callinfo> german_stations(std::size_t count);

} // namespace support
