/*
 * Collects measurements while static objects are being constructed and runs them later from main,
 * which prints a line for each chosen one and turns a missed target into the exit code.
 * Constructing a figure only stores its closure, so nothing is measured before main begins. A
 * failed require ends the whole run with code 2, distinct from the 1 of a missed target.
 */
#include "bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bench {
namespace {

struct entry {
    std::string name;
    double target;
    std::string unit;
    std::function<double()> measure;
};

std::vector<entry>& entries()
{
    // A local static is built at its first use, so figures in other source files can register
    // whatever the order in which the files are initialised.
    static std::vector<entry> all;
    return all;
}

/// Whether the target is met.
bool report(const entry& measured)
{
    const double value = measured.measure();
    const bool is_met = value <= measured.target;
    std::printf("%-64s %10.3f %10g  %s%s\n", measured.name.c_str(), value, measured.target,
                measured.unit.c_str(), is_met ? "" : "  MISSED");
    std::fflush(stdout);
    return is_met;
}

} // namespace

figure::figure(std::string name, double target, std::string unit, std::function<double()> measure)
{
    entries().push_back({std::move(name), target, std::move(unit), std::move(measure)});
}

double time_ms(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(int runs, const std::function<double()>& sample)
{
    // At least one run is needed, as an empty vector has no middle. An even number of runs yields
    // the upper middle sample: index 2 of 4.
    std::vector<double> samples(runs);
    std::ranges::generate(samples, sample);
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

double median_ms(int runs, const std::function<void()>& work)
{
    return median(runs, [&] { return time_ms(work); });
}

void require(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "The benchmark failed: %s\n", what);
    std::exit(2);
}

} // namespace bench

/// An argument chooses the figures whose names contain it. The exit code is 1 if a target is missed.
int main(int argc, char** argv)
{
    // The usual temporary directory may be in memory, where a sync costs nothing.
    setenv("TMPDIR", SCRATCH_DIRECTORY, 0);

    // An empty filter is found in every name, so without an argument all figures run.
    const std::string filter = argc > 1 ? argv[1] : "";
    std::printf("%-64s %10s %10s\n", "", "measured", "target");
    bool all_met = true;
    for (const auto& each : bench::entries())
        if (each.name.find(filter) != std::string::npos)
            all_met &= bench::report(each);
    return all_met ? 0 : 1;
}
