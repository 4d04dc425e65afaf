/*
 * Puts something of the caller's choosing where a program expects its file and collects what the
 * program says about it. The constructor lays out the station and records it once. Each answer
 * first restores that record, so one test can ask for several answers in turn.
 */
#include "support/file_place.h"

#include "support/failure_station.h"
#include "support/sample_log.h"

#include <algorithm>
#include <variant>

namespace support {

namespace fs = std::filesystem;

void PrintTo(const file_place& tried, std::ostream* out)
{
    *out << tried.name;
}

file_place_test::file_place_test()
{
    lay_out_failure_station(files);
    const auto log = file_of(sample_log({{"G4XY", "IO91WM"}, {"DL1ABC", "JO62QM"}}));
    files.write("LOGS/TEST01.CNT", log);
    files.write("LOGS/OTHER.CNT", log);
    at_first_ = files.snapshot();
}

std::string file_place_test::answer_with(const std::function<void(const fs::path&)>& put_in_place)
{
    stop();
    disk.mend();
    int exit_code = 0;
    const auto launch = [&] { start([&] { exit_code = tried.program(tried.words); }); };
    const fs::path path = files.path(tried.path);
    fs::remove_all(path);
    files.reset_to(at_first_);
    tried.arrange(*this);
    // Only output beyond this length counts as the answer, which keeps out text printed before
    // this run.
    const auto printed_before = output().size();
    const auto put = [&] {
        fs::remove_all(path);
        put_in_place(path);
    };
    // With keys to type, all strokes but the last meet the ordinary file. This test also keeps
    // end() - 1 below from being taken on an empty list.
    if (tried.typed.empty()) {
        put();
        launch();
    } else {
        launch();
        std::for_each(tried.typed.begin(), tried.typed.end() - 1, [&](const auto& each) { strike(each); });
        put();
        strike(tried.typed.back());
    }
    // This has to be read before stop(), since running() decides between the box on screen and the
    // printed text.
    const auto said = running() ? screen.row(6) + screen.row(8) : output().substr(printed_before);
    stop();
    return said + " exit " + std::to_string(exit_code);
}

void file_place_test::strike(const keys::value_type& stroke)
{
    if (const auto* text = std::get_if<std::string>(&stroke))
        type(*text);
    else
        press(std::get<platform::key>(stroke));
}

} // namespace support
