#include "platform/font.h"

namespace platform {
namespace {

// A PSF file: two magic bytes, a mode, the height of a glyph, and then the glyphs.

constexpr std::uint8_t psf_8x9[] = {
#include "default8x9.inc"
};

constexpr std::uint8_t psf_8x16[] = {
#include "default8x16.inc"
};

constexpr std::size_t height_offset = 3;
constexpr std::size_t header_size = 4;

constexpr bool is_font(std::span<const std::uint8_t> psf, std::size_t height)
{
    return psf.size() >= header_size + 256 * height && psf[height_offset] == height;
}

static_assert(is_font(psf_8x9, 9) && is_font(psf_8x16, 16));

std::span<const std::uint8_t> rows_from(std::span<const std::uint8_t> psf, std::size_t code)
{
    return psf.subspan(header_size + code * psf[height_offset]);
}

} // namespace

std::span<const std::uint8_t, 8> glyph_8x8(std::uint8_t code)
{
    return rows_from(psf_8x9, code).first<8>();
}

std::span<const std::uint8_t, 16> glyph_8x16(std::uint8_t code)
{
    return rows_from(psf_8x16, code).first<16>();
}

} // namespace platform
