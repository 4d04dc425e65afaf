/*
 * Gives the operator audible feedback in the way the settings choose, with a box on top for those
 * who want explanations.
 */
#include "logger/signals.h"

#include "platform/speaker.h"
#include "services/boxes.h"
#include "services/wave.h"

namespace logger {
namespace {

const std::string& file_of(const settings& config, signal kind)
{
    if (kind == signal::success)
        return config.success_file;
    // Whatever is neither success nor alarm gets the dupe's file.
    return kind == signal::alarm ? config.alarm_file : config.double_file;
}

} // namespace

void give_signal(const settings& config, signal kind)
{
    // As tones, an alarm and a dupe sound alike; only WAV files tell them apart.
    if (config.do_sound == sound_mode::wav)
        services::play_whole_wave(file_of(config, kind));
    else if (config.do_sound == sound_mode::tones)
        kind == signal::success ? platform::sound(1200, 250) : platform::sound(100, 600);
}

void warn(const settings& config, signal kind, std::string_view title, std::string_view text)
{
    // The sound comes first and is played out before the box opens.
    give_signal(config, kind);
    if (config.stupid_user)
        services::ok_box(title, text);
}

void beep()
{
    // Does not ask the settings, so it is heard even with the sound off.
    platform::sound(200, 100);
}

} // namespace logger
