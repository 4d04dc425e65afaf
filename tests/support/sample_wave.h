/*
 * Builds a WAV file in memory by writing the header fields in their fixed order, followed by the
 * samples.
 */
#pragma once

#include "core/bytes.h"

namespace support {

/// A WAV file of 8-bit mono samples.
inline std::string wave_file(std::uint32_t rate, std::string_view samples)
{
    core::byte_writer file;
    file.put("RIFF");
    // Counts the bytes after this field: 100 samples give 136.
    file.u32(static_cast<std::uint32_t>(36 + samples.size()));
    file.put("WAVEfmt ");
    file.u32(16);
    file.u16(1);
    file.u16(1);
    file.u32(rate);
    // Bytes per second, equal to the rate at one byte per sample.
    file.u32(rate);
    file.u16(1);
    file.u16(8);
    file.put("data");
    file.u32(static_cast<std::uint32_t>(samples.size()));
    file.put(samples);
    return file.bytes();
}

} // namespace support
