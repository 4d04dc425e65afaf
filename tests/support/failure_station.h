#pragma once

// The station that the tests of every failing write start from.

#include "support/station_directory.h"

namespace support {

/// Settings with a call and a locator, a few countries, label measures, and LOGS/TEST.DES and LOGS/OTHER.DES,
/// each a contest of one band whose log is TEST01.CNT, which is left to the test.
void lay_out_failure_station(const station_directory& files);

} // namespace support
