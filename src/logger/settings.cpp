/*
 * Turns the configuration file into a `settings` value. read_config_file() opens the file once and
 * passes it to small readers, which replace missing or unusable values with defaults, so only a
 * missing file makes the whole call fail.
 */
#include "logger/settings.h"

#include "core/paths.h"
#include "core/system.h"
#include "core/text.h"
#include "platform/printer.h"

namespace logger {
namespace {

using services::config;

std::string text_of(const config& file, std::string_view key)
{
    return file.get_str(key).value_or("");
}

mode read_mode(const config& file)
{
    // Case does not matter. A missing or unknown name means SSB.
    const auto name = core::upper(text_of(file, "QSOMODE"));
    if (name == "CW")
        return mode::cw;
    return name == "AURORA" ? mode::aurora : mode::ssb;
}

sound_mode read_sound(const config& file)
{
    // A missing key counts as 2, which gives WAV files, or tones under Windows. Numbers other than
    // 1 and 2 turn the sound off.
    switch (file.get_int("SOUND", 2)) {
    case 1: return sound_mode::tones;
    case 2: return core::is_windows() ? sound_mode::tones : sound_mode::wav;
    default: return sound_mode::off;
    }
}

std::string read_wav_path(const config& file, std::string_view key)
{
    return core::program_file(text_of(file, key), ".WAV");
}

std::uint8_t read_rotor(const config& file)
{
    // The range is checked before the value is narrowed, as 257 would otherwise become port 1. A
    // port that is out of range means no rotor; whether a valid one is really installed is found
    // out later by set_up_ports().
    const auto port = file.get_int("ROTOR_INTERFACE", 0);
    return static_cast<std::uint8_t>(port <= platform::parallel_ports ? port : 0);
}

services::tnc_settings read_tnc(const config& file)
{
    return {
        .tnc_port = text_of(file, "TNC_PORT"),
        .tnc_baudrate = text_of(file, "TNC_BAUDRATE"),
        .tnc_channels = static_cast<std::int8_t>(file.get_int("TNC_CHANNELS", 4)),
        .tnc_channel_buf = file.get_int("TNC_CHANNEL_BUFFER", 100),
        .tnc_tx_buf = file.get_int("TNC_TX_BUFFER", 50),
        .tnc_mycall = text_of(file, "TNC_MYCALL"),
    };
}

} // namespace

std::optional<settings> read_config_file(const platform::arguments& words)
{
    const auto file = services::read_config(config_file);
    if (!file)
        return std::nullopt;
    // The initialisers must keep the order in which `settings` declares its members, or this does
    // not compile. The command line reaches only the screen settings.
    return settings{
        .screen = dialogs::read_screen_settings(*file, words),
        .qso_mode = read_mode(*file),
        .stupid_user = file->get_bool("NOTIFICATION", false),
        .qso_autosave = file->get_bool("QSOAUTOSAVE", false),
        .checkloc = file->get_int("CHECKLOCATOR", 0),
        .inact_time = file->get_int("BANNERTIME", 5),
        .scroll_text = text_of(*file, "BANNERTEXT"),
        .do_sound = read_sound(*file),
        .success_file = read_wav_path(*file, "SUCCESSSOUND"),
        .double_file = read_wav_path(*file, "DOUBLESOUND"),
        .alarm_file = read_wav_path(*file, "ALARMSOUND"),
        .rotor = read_rotor(*file),
        .rotor_ende = file->get_int("ROTOR_ENDPOSITION", 0),
        .tnc = read_tnc(*file),
    };
}

} // namespace logger
