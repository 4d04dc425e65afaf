/*
 * Times the station database at its largest: reorganising it, opening its browser and searching
 * it. full_database writes shuffled stations and reorganises them once, off the clock, so each
 * figure starts from a reorganised database. The steps check the screen, so a run that failed
 * cannot pass for a quick one.
 */
#include "bench.h"
#include "services/egavga.h"
#include "stationdb/browser.h"
#include "stationdb/reorganisation.h"
#include "stationdb/station_index.h"
#include "support/sample_stations.h"

#include <algorithm>
#include <random>

namespace {

using platform::key;

/// As many stations as the database can hold, in no order.
class full_database : public bench::pc {
public:
    full_database()
    {
        for (const char* name : {"PREFIXES.QX", "EU_MAP.QX", "EU_BORD.QX"})
            files.install(name);
        services::get_graphics();
        auto stations = support::german_stations(stationdb::most_stations);
        // Taken before the shuffle, after which the back of the list is an arbitrary station.
        last_call = stations.back().call.view();
        // The fixed seed gives the same order at each run, which keeps the results comparable.
        std::shuffle(stations.begin(), stations.end(), std::mt19937(1));
        write_stations(files, stations);
        reorganise();
    }

    void reorganise()
    {
        start([] { stationdb::reorganisation({}, stationdb::no_purge); });
        expect("OK:65535");
    }

    void browse()
    {
        start([] { stationdb::do_browse_stations({.def_loc = "JO31AB"}); });
        expect("65535 calls");
    }

    void expect(const char* text) const
    {
        bench::require(screen.text().find(text) != std::string::npos, text);
    }

    std::string last_call;
};

const bench::figure reorganising("rostrix: reorganise 65,535 stations", 1000, "ms", [] {
    full_database pc;
    return bench::median_ms(5, [&] { pc.reorganise(); });
});

const bench::figure opening("rostrix: open the browser on 65,535 stations", 100, "ms", [] {
    full_database pc;
    return bench::median_ms(21, [&] { pc.browse(); });
});

const bench::figure searching("rostrix: search 65,535 stations", 5, "ms", [] {
    full_database pc;
    pc.browse();
    return bench::median(21, [&] {
        pc.press(key::home);
        pc.press(key::ins);
        pc.type(pc.last_call);
        // Only the Enter that starts the search is timed, not the typing of the call.
        const double time = bench::time_ms([&] { pc.type("\r"); });
        pc.expect("Station 65534");
        return time;
    });
});

} // namespace
