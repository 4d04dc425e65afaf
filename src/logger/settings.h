#pragma once

#include "core/fixed_text.h"
#include "dialogs/screen.h"
#include "logger/mode.h"
#include "services/comm.h"

#include <optional>
#include <string>

namespace logger {

enum class sound_mode { off = 0, tones = 1, wav = 2 };

/// The logger's keys of CONFIG.QX.
struct settings {
    dialogs::screen_settings screen;
    /// The mode in which every band starts.
    mode qso_mode = mode::ssb;
    /// Whether a warning about the QSO being entered also opens a box.
    bool stupid_user = false;
    bool qso_autosave = false;
    /// The distance in km from which a locator must be confirmed; 0 for never.
    std::uint16_t checkloc = 0;

    /// Minutes without a key until the banner comes.
    std::uint16_t inact_time = 0;
    core::fixed_text<81> scroll_text;

    sound_mode do_sound = sound_mode::off;
    std::string success_file;
    std::string double_file;
    std::string alarm_file;

    /// The rotor's LPT port; 0 for none.
    std::uint8_t rotor = 0;
    /// The bearing of its end stop ("Ende").
    std::uint16_t rotor_ende = 0;

    /// Only read: the logger never opens the link.
    services::tnc_settings tnc;

    bool do_scrolling() const { return inact_time != 0; }
};

constexpr const char* config_file = "CONFIG.QX";

/// Reads the file of the current directory and sets the screen's colours. None if it is missing.
std::optional<settings> read_config_file(const platform::arguments& words);

} // namespace logger
