#pragma once

// Ways through the programs in the sound station. They carry what was read from a file onto the screens and
// into the printouts, and they are where the random keys start from.

#include "platform/process.h"

#include <initializer_list>

namespace fuzz {

using program = int (*)(const platform::arguments&);

struct tour {
    program run;
    /// A script for encode_keys(), or a command-line program's standard input.
    std::string_view keys;
    platform::arguments words;
};

using tour_list = std::vector<tour>;

tour_list joined(std::initializer_list<tour_list> lists);

namespace tours {

extern const tour_list logging, corrections, logger_tables, logger_charts, logger_maps, logger_rest;
extern const tour_list creation, resolva_tables, resolva_charts, resolva_maps, prediction, printing, labels,
    exports, resolva_stations;
extern const tour_list browsing, station_maps, reorganising;

} // namespace tours
} // namespace fuzz
