#include "platform/console/audio.h"

#include "platform/console/sdl.h"
#include "platform/pc.h"
#include "platform/process.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {
namespace {

using std::chrono::milliseconds;
using recording = std::vector<std::int16_t>;

constexpr int sample_rate = 48000;
constexpr int samples_per_buffer = 512;

/// A square wave is far louder than other sounds of its height.
constexpr std::int16_t tone_height = 6000;
constexpr double wave_height = 16000;

/// Silence behind a sound, so that it has left the device's buffers when the device is closed.
constexpr milliseconds run_out{30};
/// How far a device may lag behind the clock and still be waited for.
constexpr milliseconds longest_lag{250};
constexpr milliseconds lag_check_interval{5};

std::size_t samples_in(milliseconds duration)
{
    return static_cast<std::size_t>(std::max<std::int64_t>(duration.count(), 0)) * sample_rate / 1000;
}

recording square_wave(int hertz, milliseconds duration)
{
    recording samples(samples_in(duration));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const bool high = i * 2 * hertz / sample_rate % 2 == 0;
        samples[i] = high ? tone_height : -tone_height;
    }
    return samples;
}

/// The speaker's cone is too slow for single pulses. It follows their share of the period.
recording smoothed(const pulse_train& sound)
{
    const double pulses_per_sample = static_cast<double>(timer_hertz) / sound.period / sample_rate;
    recording samples(static_cast<std::size_t>(static_cast<double>(sound.pulses.size()) / pulses_per_sample));
    const auto pulse = [&](double index) -> double {
        return sound.pulses[std::min(static_cast<std::size_t>(index), sound.pulses.size() - 1)];
    };
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double place = static_cast<double>(i) * pulses_per_sample;
        const double share =
            std::lerp(pulse(place), pulse(place + 1), place - std::floor(place)) / sound.period;
        samples[i] = static_cast<std::int16_t>((2 * share - 1) * wave_height);
    }
    return samples;
}

/// The audio device, held for one sound only: an open one wakes the program a hundred times a second.
class playback {
public:
    playback(const sdl_library& sdl, recording samples) : sdl_(sdl)
    {
        // The threads that start here inherit this, and so never take a signal meant to wait for a file
        // write.
        const undisturbed starting_threads;
        const SDL_AudioSpec wanted{
            .freq = sample_rate, .format = AUDIO_S16SYS, .channels = 1, .samples = samples_per_buffer};
        has_driver_ = sdl_.InitSubSystem(SDL_INIT_AUDIO) == 0;
        device_ = has_driver_ ? sdl_.OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0) : 0;
        if (!is_audible())
            return;
        samples.resize(samples.size() + samples_in(run_out));
        sdl_.QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof samples[0]));
        sdl_.PauseAudioDevice(device_, 0);
    }

    ~playback()
    {
        if (is_audible())
            sdl_.CloseAudioDevice(device_);
        if (has_driver_)
            sdl_.QuitSubSystem(SDL_INIT_AUDIO);
    }

    playback(const playback&) = delete;
    playback& operator=(const playback&) = delete;

    bool is_audible() const { return device_ != 0; }

    /// Lets a sound that is nearly over end.
    void catch_up() const
    {
        if (samples_left() > samples_in(longest_lag))
            return;
        for (const auto end = uptime() + longest_lag; samples_left() > 0 && uptime() < end;)
            pc().clock->sleep(lag_check_interval);
    }

private:
    std::size_t samples_left() const { return sdl_.GetQueuedAudioSize(device_) / sizeof(std::int16_t); }

    const muted_errors muted_;
    const sdl_library& sdl_;
    bool has_driver_ = false;
    SDL_AudioDeviceID device_ = 0;
};

class speaker final : public loudspeaker {
public:
    void tone(int hertz, milliseconds duration) override
    {
        if (!play(square_wave(hertz, duration))) {
            bell_speaker().tone(hertz, duration);
            return;
        }
        pc().clock->sleep(duration);
        stop();
    }

    void start(const pulse_train& sound) override
    {
        if (!play(smoothed(sound)))
            bell_speaker().start(sound);
    }

    void stop() override
    {
        if (playing_)
            playing_->catch_up();
        playing_.reset();
    }

private:
    bool play(recording samples)
    {
        if (const auto* sdl = sdl_library::load();
            sdl && !playing_.emplace(*sdl, std::move(samples)).is_audible())
            playing_.reset();
        return playing_.has_value();
    }

    std::optional<playback> playing_;
};

} // namespace

loudspeaker& audio_speaker()
{
    static speaker instance;
    return instance;
}

} // namespace platform
