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

/// The three pieces of the header, which must follow each other directly.
constexpr std::size_t riffchunk_size = 12;
constexpr std::size_t waveformat_tag_size = 24;
constexpr std::size_t wavedata_tag_size = 8;
constexpr std::size_t header_size = riffchunk_size + waveformat_tag_size + wavedata_tag_size;

/// All the memory that DOS has. A longer sound is cut.
constexpr std::size_t most_samples = std::size_t{640} * 1024;

/// Pulses that come more slowly would be heard as a whistle.
constexpr int lowest_single_rate = 20000;

struct wave_format {
    std::uint16_t samples_per_sec;
    std::uint32_t len;
};

/// The uptime at which the speaker's last sample has been played.
std::chrono::milliseconds sound_ends;

std::optional<wave_format> parse_header(std::string_view header)
{
    if (header.size() < header_size)
        return std::nullopt;
    const auto riffchunk = header.substr(0, riffchunk_size);
    const auto waveformat_tag = header.substr(riffchunk_size, waveformat_tag_size);
    const auto wavedata_tag = header.substr(riffchunk_size + waveformat_tag_size);
    if (!riffchunk.starts_with("RIFF") || !riffchunk.ends_with("WAVE") ||
        !waveformat_tag.starts_with("fmt ") || !wavedata_tag.starts_with("data"))
        return std::nullopt;

    constexpr std::size_t rate_offset = 12;
    constexpr std::size_t size_offset = 4;
    return wave_format{core::byte_reader(waveformat_tag.substr(rate_offset)).u16(),
                       core::byte_reader(wavedata_tag.substr(size_offset)).u32()};
}

/// None if the timer can't tick at that rate.
std::optional<platform::pulse_train> modulate(std::string_view samples, int rate)
{
    // "Double": every sample is held for two ticks.
    const bool doppel = rate < lowest_single_rate;
    const int ticks_per_sample = doppel ? 2 : 1;
    // "Factor": the timer's divisor, and so the length of a tick.
    const int faktor = rate > 0 ? platform::timer_hertz / (rate * ticks_per_sample) : 0;
    if (faktor == 0 || faktor > std::numeric_limits<std::uint16_t>::max())
        return std::nullopt;

    // The pulse for each value of a sample.
    std::array<std::uint16_t, 256> tab{};
    for (std::size_t value = 0; value < tab.size(); ++value)
        tab[value] = static_cast<std::uint16_t>((value + 1) * faktor / tab.size());

    platform::pulse_train sound{.period = static_cast<std::uint16_t>(faktor)};
    sound.pulses.reserve(samples.size() * ticks_per_sample);
    for (const char sample : samples)
        sound.pulses.insert(sound.pulses.end(), ticks_per_sample, tab[static_cast<std::uint8_t>(sample)]);
    return sound;
}

std::optional<platform::pulse_train> load_wave(std::string_view fname)
{
    const auto file = platform::file::open_for_reading(fname);
    const auto format = file ? parse_header(file->read(0, header_size).value_or("")) : std::nullopt;
    if (!format)
        return std::nullopt;
    const auto samples = file->read(header_size, std::min<std::size_t>(format->len, most_samples));
    return samples ? modulate(*samples, format->samples_per_sec) : std::nullopt;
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
    const auto sound = core::is_windows() || core::is_os2() ? std::nullopt : load_wave(fname);
    if (!sound)
        return false;
    platform::pc().speaker->start(*sound);
    sound_ends = platform::uptime() + sound->duration();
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
