// libFuzzer's way into the target that FUZZ_TARGET names. Without one, the names are listed.
// An input is a byte each for the screen, the options and the trial, and then the trial's bytes.

#include "core/secmem.h"
#include "fuzz/station.h"
#include "fuzz/targets.h"
#include "platform/process.h"

#include <fstream>

namespace {

constexpr std::size_t head_size = 3;

fuzz::target chosen;

void write_seeds(const std::string& directory)
{
    int count = 0;
    for (std::size_t trial = 0; trial < chosen.size(); ++trial)
        for (const auto& seed : chosen[trial].seeds)
            for (const char options : {'\0', '\xFF'})
                std::ofstream(directory + "/seed" + std::to_string(++count), std::ios::binary)
                    << std::string{0, options, static_cast<char>(trial)} << seed;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    // A printer is written to past the fake disk, and this one might be real.
    for (const auto* port : {"TARVOLIN_LPT1", "TARVOLIN_LPT2", "TARVOLIN_LPT3"})
        unsetenv(port);

    const auto targets = fuzz::all_targets();
    const auto name = platform::environment("FUZZ_TARGET");
    if (!name || !targets.contains(*name)) {
        for (const auto& target : targets)
            std::puts(target.first.c_str());
        std::exit(name ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    chosen = targets.at(*name);
    if (const auto directory = platform::environment("FUZZ_SEEDS"))
        write_seeds(*directory);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < head_size)
        return 0;
    const auto blocks_before = core::alloc_cnt();
    support::fake_pc pc;
    pc.disk.confine_to(pc.files.path(""));
    fuzz::set_up(pc, data[0], data[1]);
    chosen[data[2] % chosen.size()].run(pc,
                                        {reinterpret_cast<const char*>(data) + head_size, size - head_size});
    // The heap's table points at every block, so the leak checker would never miss one.
    fuzz::require(core::alloc_cnt() == blocks_before, "the guarded heap gets all its blocks back");
    return 0;
}
