/*
 * Plays tones and wave files through the real speaker while SDL's disk driver writes the samples
 * to a file, then works out pitch and length from that recording. The fixture puts the speaker and
 * the clock into the PC, environment variables steer SDL, and captured() boils the recording down
 * to the two numbers that the tests compare. The variables have to be set before SDL starts its
 * audio.
 */
#include "platform/console/audio.h"
#include "services/wave.h"
#include "support/pc_test.h"
#include "support/sample_wave.h"
#include "support/scoped_variable.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr double sample_rate = 48000;

/// The real speaker and the real clock, with SDL writing to a file what it would play.
class audio : public support::pc_test {
protected:
    struct heard {
        double hertz;
        double milliseconds;
    };

    // The members below are initialised before this body runs, so SDL's variables are set by the
    // time the speaker is asked for.
    audio()
    {
        pc().speaker = &audio_speaker();
        pc().clock = &host_timer();
    }

    heard captured() const
    {
        const auto bytes = files.read("audio.raw");
        std::vector<std::int16_t> samples(bytes.size() / 2);
        bytes.copy(reinterpret_cast<char*>(samples.data()), samples.size() * 2);
        const auto is_sound = [](std::int16_t sample) { return sample != 0; };
        // The base() of the reverse search lies just past the last sound, so only trailing silence
        // is cut; a wholly silent recording ends up empty.
        samples.erase(std::find_if(samples.rbegin(), samples.rend(), is_sound).base(), samples.end());
        samples.erase(samples.begin(), std::ranges::find_if(samples, is_sound));

        // One fall below zero counts as one period: 1200 Hz for 250 ms leaves 12000 samples with
        // 300 falls, and 300 / 0.25 s gives 1200 again.
        int periods = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            periods += samples[i - 1] >= 0 && samples[i] < 0 ? 1 : 0;
        const double seconds = static_cast<double>(samples.size()) / sample_rate;
        return {periods / seconds, seconds * 1000};
    }

    const support::scoped_variable driver{"SDL_AUDIODRIVER", "disk"};
    const support::scoped_variable capture{"SDL_DISKAUDIOFILE", files.path("audio.raw")};
    /// Well ahead of the clock, so that a loaded machine does not lose the end.
    const support::scoped_variable pace{"SDL_DISKAUDIODELAY", "1"};
};

std::string sine(int hertz, int rate, int milliseconds)
{
    std::string samples;
    // Unsigned 8-bit samples around 128, from 28 to 228; 400 ms at a rate of 11025 makes 4410 of
    // them.
    for (int i = 0; i < rate * milliseconds / 1000; ++i)
        samples +=
            static_cast<char>(128 + std::lround(100 * std::sin(2 * std::numbers::pi * hertz * i / rate)));
    return samples;
}

TEST_F(audio, a_tone_has_its_pitch_and_length)
{
    for (const auto& [hertz, milliseconds] : {std::pair(1200, 250), std::pair(100, 600)}) {
        const auto began = uptime();
        sound(hertz, milliseconds);
        EXPECT_GE((uptime() - began).count(), milliseconds);
        EXPECT_NEAR(captured().hertz, hertz, hertz * 0.01);
        EXPECT_NEAR(captured().milliseconds, milliseconds, 1);
    }
}

TEST_F(audio, a_wav_file_has_its_pitch_and_length_at_any_rate)
{
    for (const int rate : {11025, 22050, 44100}) {
        files.write("A.WAV", support::wave_file(rate, sine(440, rate, 400)));
        services::play_whole_wave("A.WAV");
        EXPECT_NEAR(captured().hertz, 440, 5) << rate;
        EXPECT_NEAR(captured().milliseconds, 400, 4) << rate;
    }
}

TEST_F(audio, without_a_device_a_sound_takes_its_time_and_ends)
{
    const support::scoped_variable none("SDL_AUDIODRIVER", "none");
    files.write("A.WAV", support::wave_file(22050, sine(440, 22050, 100)));
    const auto began = uptime();
    services::play_whole_wave("A.WAV");
    sound(200, 100);
    // 100 ms of wave and then 100 ms of tone, each waited out in full.
    EXPECT_GE((uptime() - began).count(), 200);
}

} // namespace
} // namespace platform
