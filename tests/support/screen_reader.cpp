/*
 * Looks into the PC's current video memory on every call and keeps no state, so each result shows
 * the screen as it is at that moment.
 */
#include "support/screen_reader.h"

#include "core/text.h"
#include "platform/video.h"

namespace support {

using platform::video;

std::string screen_reader::at(int x, int y, int length) const
{
    std::string characters;
    // Conversion waits until all cells are gathered. The length therefore counts cells, and the
    // UTF-8 result can have more bytes.
    for (int i = 0; i < length; ++i)
        characters += static_cast<char>(video().at(x + i, y).character);
    return platform::utf8(characters);
}

std::string screen_reader::row(int y) const
{
    return std::string(core::trim_right(at(0, y, video().columns)));
}

std::string screen_reader::text() const
{
    std::string rows;
    for (int y = 0; y < video().rows; ++y)
        rows += row(y) + '\n';
    return rows;
}

int screen_reader::attribute(int x, int y) const
{
    return video().at(x, y).attribute;
}

std::pair<int, int> screen_reader::cursor() const
{
    const auto& place = video().cursor;
    return video().contains(place.x, place.y) ? std::pair(place.x, place.y) : std::pair(-1, -1);
}

bool screen_reader::is_graphic() const
{
    return video().graphics.has_value();
}

int screen_reader::pixel(int x, int y) const
{
    // Throws in text mode, so a test should ask is_graphic() first. Pixels lie row after row: with
    // a width of 640, x = 5 and y = 2 is index 1285.
    const auto& plane = video().graphics.value();
    return plane.pixels.at(static_cast<std::size_t>(y) * plane.width + x);
}

} // namespace support
