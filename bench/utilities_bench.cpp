#include "bench.h"
#include "support/programs.h"
#include "support/sample_log.h"

namespace {

/// The real program from its start to its end, on a log of 65,000 stations.
double run_ms(const support::command_line& command)
{
    const bench::pc pc;
    support::install_programs(pc.files);
    pc.files.write("BIG.CNT", support::file_of(support::sample_log(support::many_stations(65'000))));
    return bench::median_ms(
        7, [&] { bench::require(support::run_command(command).status == 0, command.front().c_str()); });
}

const bench::figure sdf("tabulox: 65,000 QSOs as SDF", 200, "ms", [] {
    return run_ms({"./tabulox", "BIG"});
});

const bench::figure csv("tabulox: 65,000 QSOs as CSV", 200, "ms", [] {
    return run_ms({"./tabulox", "-CSV", "BIG"});
});

// All runs but the first find every station in the table.
const bench::figure merging("voxlist: 65,000 QSOs into as many records", 200, "ms", [] {
    return run_ms({"./voxlist", "-a", "BIG.CNT", "970501", "2m"});
});

} // namespace
