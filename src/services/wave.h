#pragma once

// WAV files of 8-bit mono samples on the PC speaker.

#include <string_view>

namespace services {

/// Shows the screen and plays the file to its end, asleep. Keys typed meanwhile are kept.
/// Where playwave() refuses, nothing is heard.
void play_whole_wave(std::string_view fname);

/// Starts the sound, cut after five seconds; end_wave() must follow. False, and nothing has changed, in a DOS
/// box of Windows or OS/2, and for a file that is missing, is no plain WAV file or has a sample rate that the
/// timer can't keep.
[[nodiscard]] bool playwave(std::string_view fname);

/// Whether all samples have been played.
bool play_end();

/// Frees the speaker, whether the sound has ended or not.
void end_wave();

} // namespace services
