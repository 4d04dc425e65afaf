#pragma once

#include "logger/settings.h"

#include <string_view>

namespace logger {

enum class signal { success, alarm, dupe };

/// Sounds it to its end, as a tone, as a WAV file or not at all.
void give_signal(const settings& config, signal kind);

/// The signal, and for an operator who has asked for explanations a box.
void warn(const settings& config, signal kind, std::string_view title, std::string_view text);

/// Says that a key or an item was refused.
void beep();

} // namespace logger
