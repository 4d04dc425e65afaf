/*
 * Keeps the one video memory and hands it to the monitor on a flush; each flush notes its time,
 * which holds back the timed ones.
 */
#include "platform/video.h"

#include "platform/clock.h"
#include "platform/pc.h"

namespace platform {
namespace {

constexpr std::chrono::milliseconds frame_time{40};
std::chrono::milliseconds last_flush;

} // namespace

video_memory& video()
{
    static video_memory memory;
    return memory;
}

// Blinking and the program's own glyphs survive this. References from at() do not, as the cells
// may move.
void set_text_mode(int columns, int rows)
{
    auto& memory = video();
    memory.columns = columns;
    memory.rows = rows;
    memory.cells.assign(static_cast<std::size_t>(columns) * rows, cell{});
    memory.cursor = {};
    memory.graphics.reset();
}

void flush_screen()
{
    pc().monitor->show(video());
    last_flush = uptime();
}

void flush_screen_now_and_then()
{
    if (uptime() - last_flush >= frame_time)
        flush_screen();
}

void release_screen()
{
    pc().monitor->release();
}

} // namespace platform
