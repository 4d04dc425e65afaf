/*
 * Checks how WAV files become timer pulses, which files are refused, and that playing takes no
 * longer than five seconds. playwave starts a sound and play_end tells whether it is over, while
 * play_whole_wave goes through to the end and also puts up with a file that can't be played. What
 * was started is collected in waves, with its period and pulses.
 */
#include "services/wave.h"
#include "support/pc_test.h"
#include "support/sample_wave.h"
#include "support/scoped_variable.h"

#include <sys/stat.h>

#include <filesystem>

namespace services {
namespace {

using namespace std::chrono_literals;
using support::wave_file;
using wave = support::pc_test;

TEST_F(wave, samples_become_pulses_and_slow_ones_are_held_for_two_ticks)
{
    // The period is the PC timer's 1,193,180 Hz divided by the rate, and a pulse is (sample + 1) *
    // period / 256, both cut to whole numbers. At 8000 each sample is held for two ticks, so the
    // period is 1193180 / 16000 = 74 and the sample 0x7F gives 128 * 74 / 256 = 37. Of the rate
    // only the low 16 bits count: 65536 + 2000 plays as 2000.
    const struct {
        std::uint32_t rate;
        int period;
        std::vector<std::uint16_t> pulses;
    } cases[] = {
        {8000, 74, {0, 0, 37, 37, 74, 74}},
        {11025, 54, {0, 0, 27, 27, 54, 54}},
        {22050, 54, {0, 27, 54}},
        {20000, 59, {0, 29, 59}},
        {44100, 27, {0, 13, 27}},
        {65536 + 2000, 298, {1, 1, 149, 149, 298, 298}},
        {10, 59659, {233, 233, 29829, 29829, 59659, 59659}},
    };
    for (const auto& test : cases) {
        // The length is given because the samples begin with a zero byte. "LIST" stands behind the
        // data and must not be played.
        files.write("A.WAV", wave_file(test.rate, {"\x00\x7F\xFF", 3}) + "LIST");
        play_whole_wave("A.WAV");
        ASSERT_EQ(waves.size(), 1U) << test.rate;
        EXPECT_EQ(waves.back().period, test.period);
        EXPECT_EQ(waves.back().pulses, test.pulses);
        waves.clear();
    }
}

TEST_F(wave, an_unsuitable_file_is_refused)
{
    const auto good = wave_file(8000, "abc");
    const auto spoilt_at = [&](std::size_t offset) { return std::string(good).replace(offset, 1, "?"); };
    // The header takes 44 bytes, and the data mark has to be at offset 36, so two bytes put in
    // there spoil the file. 65536 has 0 in its low 16 bits. At 9 the period would be 1193180 / 18
    // = 66287, too long for 16 bits, while 10 still fits.
    const std::string cases[] = {
        "",
        good.substr(0, 43),
        spoilt_at(0),
        spoilt_at(8),
        spoilt_at(12),
        std::string(good).insert(36, 2, '\0'),
        wave_file(0, "abc"),
        wave_file(65536, "abc"),
        wave_file(9, "abc"),
    };
    for (const auto& contents : cases) {
        files.write("A.WAV", contents);
        EXPECT_FALSE(playwave("A.WAV")) << &contents - cases;
    }
    EXPECT_FALSE(playwave("MISSING.WAV"));

    files.write("A.WAV", good);
    const support::scoped_variable windows("windir", "C:\\WINDOWS");
    EXPECT_FALSE(playwave("A.WAV"));
    EXPECT_THAT(waves, IsEmpty());
}

TEST_F(wave, no_more_is_played_than_the_file_holds_and_five_seconds_last)
{
    // At 22050 the period is 54, which is really 22095 pulses a second, and five seconds of them
    // are 110475. The length field at offset 40 claims far more than the file holds.
    for (const auto& [held, played] : {std::pair(0, 0), std::pair(100, 100), std::pair(700'000, 110'475)}) {
        files.write("A.WAV", wave_file(22050, std::string(held, 'x')).replace(40, 4, "\xFF\xFF\xFF\xFF"));
        ASSERT_TRUE(playwave("A.WAV"));
        EXPECT_EQ(std::ssize(waves.back().pulses), played);
        EXPECT_EQ(play_end(), played == 0);
        end_wave();
        EXPECT_TRUE(play_end());
    }
}

TEST_F(wave, the_clock_goes_on_and_keys_are_kept_while_it_plays)
{
    // At 22095 pulses a second this lasts just over three seconds.
    files.write("A.WAV", wave_file(22050, std::string(66'300, 'x')));
    type("k");
    play_whole_wave("A.WAV");
    EXPECT_EQ(platform::now().second, 3);
    EXPECT_EQ(platform::read_key(0ms), platform::character_key('k'));
}

TEST_F(wave, a_file_of_any_kind_is_passed_over_or_played_in_a_few_seconds_at_most)
{
    namespace fs = std::filesystem;
    const auto good = wave_file(22050, std::string(1000, 'x'));
    // Puts a 32-bit number into a copy of the good header, low byte first.
    const auto with = [&](std::size_t offset, std::uint32_t number) {
        auto bytes = good;
        for (std::size_t at = 0; at < 4; ++at)
            bytes[offset + at] = static_cast<char>(number >> (8 * at));
        return bytes;
    };
    const auto path = files.path("A.WAV");
    // A count of 0 means that nothing was started. The slow file reaches the limit: at 10 samples
    // a second, each held for two ticks, five seconds make 100 pulses. In the cases with 7 and 0
    // bits the upper half of the number at offset 32 is the sample width, which is not checked.
    const struct {
        const char* kind;
        std::function<void()> make;
        std::size_t pulses;
    } cases[] = {
        {"missing", [] {}, 0},
        {"a directory", [&] { fs::create_directory(path); }, 0},
        {"unreadable",
         [&] {
             files.write("A.WAV", good);
             disk.forbid_reading(path);
         },
         0},
        {"empty", [&] { files.write("A.WAV", ""); }, 0},
        {"one byte", [&] { files.write("A.WAV", "R"); }, 0},
        {"cut in the header", [&] { files.write("A.WAV", good.substr(0, 30)); }, 0},
        {"cut in the data", [&] { files.write("A.WAV", good.substr(0, 544)); }, 500},
        {"text", [&] { files.write("A.WAV", "RIFF and WAVE are words of this text\r\n"); }, 0},
        {"random after the marks",
         [&] { files.write("A.WAV", good.substr(0, 12) + std::string(1000, '\x9d')); }, 0},
        {"rate 0", [&] { files.write("A.WAV", with(24, 0)); }, 0},
        {"rate beyond 16 bits", [&] { files.write("A.WAV", with(24, 0xFFFF'FFFF)); }, 1000},
        {"no format and no channels", [&] { files.write("A.WAV", with(20, 0)); }, 1000},
        {"7 bits", [&] { files.write("A.WAV", with(32, 0x0007'0000)); }, 1000},
        {"0 bits", [&] { files.write("A.WAV", with(32, 0)); }, 1000},
        {"data beyond the file", [&] { files.write("A.WAV", with(40, 0xFFFF'FFFF)); }, 1000},
        {"chunk sizes that overflow",
         [&] { files.write("A.WAV", with(16, 0xFFFF'FFFF).replace(4, 4, "\xFF\xFF\xFF\xFF")); }, 1000},
        {"slow and as long as the memory",
         [&] { files.write("A.WAV", wave_file(10, std::string(700'000, 'x'))); }, 2 * 50},
        {"a link that leads nowhere", [&] { fs::create_symlink("GONE.WAV", path); }, 0},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, 0},
    };
    for (const auto& [kind, make, pulses] : cases) {
        // The path may be a directory, a link or a pipe from the round before, and reading may
        // still be forbidden.
        fs::remove_all(path);
        disk.mend();
        make();
        waves.clear();
        const auto started = platform::uptime();
        play_whole_wave("A.WAV");
        EXPECT_LE(platform::uptime() - started, 5s) << kind;
        EXPECT_TRUE(waves.empty() || waves.back().duration() <= 5s) << kind;
        EXPECT_EQ(waves.empty() ? 0 : waves.back().pulses.size(), pulses) << kind;
    }
}

TEST_F(wave, the_stations_own_sounds_play)
{
    for (const auto* name : {"SUCCESS.WAV", "DUPE.WAV", "ALARM.WAV"}) {
        files.install(name);
        play_whole_wave(name);
    }
    EXPECT_EQ(waves.size(), 3U);
}

} // namespace
} // namespace services
