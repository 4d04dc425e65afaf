// A named pipe where a program reads or writes a file of its own gets the answer that a directory in its
// place gets, at once, and stays as it is.

#include "evaluation/resolva.h"
#include "logger/tarvolin.h"
#include "support/file_place.h"
#include "support/menu_keys.h"
#include "support/older_files.h"
#include "support/sample_log.h"
#include "support/sample_stations.h"
#include "utilities/programs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>
#include <variant>

namespace {

namespace fs = std::filesystem;
using support::fake_pc;
using support::keys;
using support::logger_menu;
using support::menus;

/// Opens the pipe after a while and reads whatever comes, so that a program that waits for the other end goes
/// on and the test ends.
class late_reader {
public:
    explicit late_reader(fs::path pipe)
        : thread_([this, pipe = std::move(pipe)](const std::stop_token& stop) { serve(pipe, stop); })
    {
    }

    bool was_needed() const { return needed_; }

private:
    void serve(const fs::path& pipe, const std::stop_token& stop)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!stop.stop_requested() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (stop.stop_requested())
            return;
        needed_ = true;
        // Both ends at once, so neither a reader nor a writer waits for the other any longer.
        const int end = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        for (std::array<char, 4096> buffer{}; end >= 0 && !stop.stop_requested();)
            if (::read(end, buffer.data(), buffer.size()) <= 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (end >= 0)
            ::close(end);
    }

    std::atomic<bool> needed_ = false;
    std::jthread thread_;
};

void with_maps(fake_pc& pc)
{
    pc.files.install("EU_MAP.QX");
    pc.files.install("EU_BORD.QX");
}

void with_stations(fake_pc& pc)
{
    write_stations(pc.files, support::german_stations(3));
}

void with_station_list(fake_pc& pc)
{
    pc.files.write("STATIONS.QX", support::sys_list({{"DL1ABC", "JO62QM", "Uwe"}}));
    utilities::renovix({});
}

enum main_menu { load, statistics = 4 };

constexpr auto tarvolin = logger::run;
constexpr auto resolva = evaluation::run;

// clang-format off
const support::file_place written[] = {
    {"the_outline_map_cache", tarvolin, {}, {}, "EU_MAP.FST", "EU_MAP.FST cannot be written!", with_maps},
    {"the_border_map_cache", tarvolin, {}, {}, "EU_BORD.FST", "EU_BORD.FST cannot be written!", with_maps},
    {"the_clock", tarvolin, {}, logger_menu(9, {"9\r\r", "\r"}), "CLOCK.QX", "CLOCK.QX cannot be written!"},
    {"a_band_on_save", tarvolin, {}, {"\rOE3XY 59001 JN78DD\r", "\r"}, "LOGS/TEST01.CNT",
     "TEST01.CNT cannot be written!"},
    {"the_last_contest", resolva, {}, menus({load}, {"\\logs\\other", "\r"}), "LASTCONT.QX",
     "LASTCONT.QX cannot be written!"},
    // The base is read before it is added to, and a thing there that is no file can't be read.
    {"the_prediction_base", resolva, {}, menus({statistics, 8}), "STNDATA.QX", "STNDATA.QX cannot be read!"},
    {"an_index_of_the_stations", resolva, {"REORG"}, {}, "MULTIS.DEX", "MULTIS.DEX cannot be written!",
     with_stations},
    {"the_station_table", utilities::migralo, {}, {}, "STATIONS.NFO", "Could not open file STATIONS.NFO!",
     with_station_list},
    {"the_label_parameters", utilities::qsl, {"-SET"}, {}, "PRINTER.QX", "PRINTER.QX kann nicht geschrieben werden!",
     [](fake_pc& pc) { pc.input.pending = "216\n10\n20\n30\n40\n50\n60\n890\n400\n25\n"; }},
    // The table too is read before it is added to.
    {"the_voxlist_table", utilities::voxlist, {"-A", "LOGS/TEST01.CNT", "970501", "2m"}, {}, "VOXLIST.DBF",
     "Could not read file VOXLIST.DBF!"},
};

const support::file_place read[] = {
    {"a_band_at_the_logger_start", tarvolin, {}, {}, "LOGS/TEST01.CNT", nullptr},
    {"a_contest_to_load", resolva, {}, menus({load}, {"\\logs\\other", "\r"}), "LOGS/OTHER.DES", nullptr},
    {"a_log_to_export", utilities::tabulox, {"LOGS/OTHER"}, {}, "LOGS/OTHER.CNT", nullptr},
    {"the_settings", resolva, {}, {}, "CONFIG.QX", nullptr},
};
// clang-format on

class not_a_file : public support::file_place_test {
protected:
    static void make_directory(const fs::path& path) { fs::create_directory(path); }
    static void make_pipe(const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }
};

using a_pipe_in_place_of_a_written_file = not_a_file;

TEST_P(a_pipe_in_place_of_a_written_file, cannot_be_written_as_a_directory_cannot)
{
    const auto for_a_directory = answer_with(make_directory);
    EXPECT_THAT(for_a_directory, testing::ContainsRegex(tried.answer));
    const auto with_a_directory = files.snapshot();

    const late_reader reader(files.path(tried.path));
    EXPECT_EQ(answer_with(make_pipe), for_a_directory);
    EXPECT_FALSE(reader.was_needed()) << "waited for a reader";
    EXPECT_TRUE(fs::is_fifo(files.path(tried.path)));
    EXPECT_EQ(files.snapshot(), with_a_directory);
}

INSTANTIATE_TEST_SUITE_P(, a_pipe_in_place_of_a_written_file, testing::ValuesIn(written),
                         testing::PrintToStringParamName());

using a_link_in_place_of_a_written_file = not_a_file;

TEST_P(a_link_in_place_of_a_written_file, leads_to_a_kept_file_only_of_its_own_name)
{
    const auto contest = files.path("LOGS/OTHER.DES");
    const auto link_to_the_contest = [&](const fs::path& path) { fs::create_symlink(contest, path); };
    // A file that is read before it is written finds the contest to be none of its kind.
    EXPECT_THAT(answer_with(link_to_the_contest),
                testing::AnyOf(testing::ContainsRegex(tried.answer), HasSubstr("damaged")));
    EXPECT_EQ(files.read("LOGS/OTHER.DES"), files.read("LOGS/TEST.DES"));
    EXPECT_TRUE(fs::is_symlink(files.path(tried.path)));
    EXPECT_EQ(fs::read_symlink(files.path(tried.path)), contest);
}

INSTANTIATE_TEST_SUITE_P(, a_link_in_place_of_a_written_file, testing::ValuesIn(written),
                         testing::PrintToStringParamName());

using a_pipe_in_place_of_a_read_file = not_a_file;

TEST_P(a_pipe_in_place_of_a_read_file, cannot_be_read_as_a_directory_cannot)
{
    const auto for_a_directory = answer_with(make_directory);
    const auto with_a_directory = files.snapshot();

    const late_reader reader(files.path(tried.path));
    EXPECT_EQ(answer_with(make_pipe), for_a_directory);
    EXPECT_FALSE(reader.was_needed()) << "waited for a writer";
    EXPECT_TRUE(fs::is_fifo(files.path(tried.path)));
    EXPECT_EQ(files.snapshot(), with_a_directory);
}

INSTANTIATE_TEST_SUITE_P(, a_pipe_in_place_of_a_read_file, testing::ValuesIn(read),
                         testing::PrintToStringParamName());

} // namespace
