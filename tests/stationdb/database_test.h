/*
 * Provides the fixture for tests that work on real database files: it writes a small prefix table,
 * stores stations, builds their indexes by running the reorganisation and reads the results back.
 */
#pragma once

#include "stationdb/reorganisation.h"
#include "support/pc_test.h"
#include "support/sample_log.h"
#include "support/sample_stations.h"

namespace stationdb {

using call = support::fake_disk::call;
using support::german_stations;

class database_test : public support::pc_test {
protected:
    database_test() { files.write("PREFIXES.QX", support::few_prefixes); }

    void store(const std::vector<core::callinfo>& stations) const { write_stations(files, stations); }

    /// Stores the stations with their indexes, keeping the implausible ones.
    void store_indexed(const std::vector<core::callinfo>& stations)
    {
        store(stations);
        start([&] { reorganisation(setup, no_purge); });
        // The reorganisation may ask about any number of stations. Each question gets "n", which
        // keeps the station, until the final report with "Status" is closed by Return and the run
        // ends.
        while (running())
            type(screen.text().find("Status") == std::string::npos ? "n" : "\r");
    }

    /// Those of the table in its order, a deleted one behind a '*'.
    std::string stored_calls() const
    {
        // A deleted G4ABC followed by DL1ABC gives "*G4ABC DL1ABC".
        std::string calls;
        for (const auto& station : read_stations(files))
            calls += std::string(calls.empty() ? "" : " ") + (station.del == '*' ? "*" : "") +
                     station.call.c_str();
        return calls;
    }

    std::vector<std::string> all_five_files() const
    {
        return {files.read("STATIONS.DBF"), files.read("STATIONS.NFO"), files.read("STATIONS.DEX"),
                files.read("MULTIS.DEX"), files.read("LOCATORS.DEX")};
    }

    settings setup{.def_call = "DL0TST", .def_loc = "JO31AB"};
};

} // namespace stationdb
