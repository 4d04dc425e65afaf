#include "services/wave.h"

#include "core/bytes.h"
#include "core/system.h"
#include "platform/file.h"
#include "platform/pc.h"

#include <algorithm>
#include <array>
#include <limits>

namespace services {
namespace {

// The three pieces of the header, which must follow each other directly. Only their marks, the sample rate
// and the number of samples are heeded.

struct riffchunk {
    std::string_view id;
    std::uint32_t size;
    std::string_view data;
};

struct waveformat_tag {
    std::string_view id;
    std::uint32_t size;
    std::uint16_t formattag;
    std::uint16_t channels;
    std::uint32_t samples_per_sec;
    std::uint32_t bytes_per_sec;
    std::uint16_t block_align;
    std::uint8_t bit;
    std::uint8_t dummy;
};

struct wavedata_tag {
    std::string_view id;
    std::uint32_t size;
};

constexpr std::size_t mark_size = 4;
constexpr std::size_t header_size = 44;

/// All the memory that DOS has. A longer sound is cut.
constexpr std::size_t most_samples = std::size_t{640} * 1024;

/// An alert holds up the logger while it sounds; a slow sound as long as the memory would take hours, and
/// the speaker would spend them making it ready.
constexpr std::chrono::seconds longest_alert{5};

/// Pulses that come more slowly would be heard as a whistle.
constexpr int lowest_single_rate = 20000;

struct recording {
    std::uint16_t rate;
    std::string samples;
};

/// The uptime at which the speaker's last sample has been played.
std::chrono::milliseconds sound_ends;

std::optional<recording> read_wave(std::string_view fname)
{
    const auto file = platform::file::open_for_reading(fname);
    const auto header = file ? file->read(0, header_size) : std::nullopt;
    if (!header || header->size() < header_size)
        return std::nullopt;

    core::byte_reader in(*header);
    const riffchunk riff{in.take(mark_size), in.u32(), in.take(mark_size)};
    const waveformat_tag format{in.take(mark_size), in.u32(), in.u16(), in.u16(), in.u32(),
                                in.u32(),           in.u16(), in.u8(),  in.u8()};
    const wavedata_tag data{in.take(mark_size), in.u32()};
    if (riff.id != "RIFF" || riff.data != "WAVE" || format.id != "fmt " || data.id != "data")
        return std::nullopt;

    const auto len = std::min<std::size_t>(data.size, most_samples);
    auto samples = file->read(header_size, len);
    if (!samples)
        return std::nullopt;
    return recording{static_cast<std::uint16_t>(format.samples_per_sec), std::move(*samples)};
}

/// The pulse for every tick of the timer. None if the timer can't tick at the sound's rate.
std::optional<platform::pulse_train> player(const recording& sound)
{
    // "Double": every sample is held for two ticks.
    const bool doppel = sound.rate < lowest_single_rate;
    const int ticks_per_sample = doppel ? 2 : 1;
    // "Factor": the timer's divisor, and so the length of a tick.
    const int faktor = sound.rate > 0 ? platform::timer_hertz / (sound.rate * ticks_per_sample) : 0;
    if (faktor == 0 || faktor > std::numeric_limits<std::uint16_t>::max())
        return std::nullopt;

    // The pulse for each value of a sample.
    std::array<std::uint16_t, 256> tab{};
    for (std::size_t value = 0; value < tab.size(); ++value)
        tab[value] = static_cast<std::uint16_t>((value + 1) * faktor / tab.size());

    const auto ticks_per_second = static_cast<std::size_t>(platform::timer_hertz / faktor);
    const auto played =
        std::string_view(sound.samples)
            .substr(0, static_cast<std::size_t>(longest_alert.count()) * ticks_per_second / ticks_per_sample);
    platform::pulse_train train{.period = static_cast<std::uint16_t>(faktor)};
    train.pulses.reserve(played.size() * ticks_per_sample);
    for (const char sample : played)
        train.pulses.insert(train.pulses.end(), ticks_per_sample, tab[static_cast<std::uint8_t>(sample)]);
    return train;
}

} // namespace

void play_whole_wave(std::string_view fname)
{
    platform::flush_screen();
    if (!playwave(fname))
        return;
    while (!play_end())
        platform::delay(sound_ends - platform::uptime());
    end_wave();
}

bool playwave(std::string_view fname)
{
    const auto sound = core::is_windows() || core::is_os2() ? std::nullopt : read_wave(fname);
    const auto train = sound ? player(*sound) : std::nullopt;
    if (!train)
        return false;
    platform::pc().speaker->start(*train);
    sound_ends = platform::uptime() + train->duration();
    return true;
}

bool play_end()
{
    return platform::uptime() >= sound_ends;
}

void end_wave()
{
    platform::pc().speaker->stop();
    sound_ends = {};
}

} // namespace services
