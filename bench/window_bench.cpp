// The window on an X server of its own, and the graphics layer.

#include "bench.h"
#include "services/canvas.h"
#include "services/egavga.h"
#include "support/programs.h"
#include "support/window_session.h"

#include <ctime>
#include <thread>

namespace bench {
namespace {

using namespace services;

// Processor time used so far by all threads of the process, in milliseconds: 1 s and 500,000,000
// ns give 1500. The clock is read only if its id was obtained.
double processor_ms(pid_t process)
{
    clockid_t clock{};
    timespec used{};
    require(clock_getcpuclockid(process, &clock) == 0 && clock_gettime(clock, &used) == 0,
            "timing a process");
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

double idle_percent()
{
    const pc station;
    support::install_station(station.files);
    station.files.write("LASTCONT.QX", "\\LOGS\\SAMPLE\\SAMPLE.DES");
    support::window_session logger({"./tarvolin"});
    require(logger.wait_for("Callsign"), "starting the logger");
    logger.press("Return Q Q");
    require(logger.wait_for(" QQ"), "reaching the entry line");

    // Processor time is divided by the measured wait, since a sleep may last longer than asked: 25
    // ms in 5,000 ms is 0.5 percent.
    const double before = processor_ms(logger.shell().process_id());
    const double waited = time_ms([] { std::this_thread::sleep_for(std::chrono::seconds(5)); });
    return 100 * (processor_ms(logger.shell().process_id()) - before) / waited;
}

/// More than any map or chart holds: a grid, a long coast, 2,000 paths, labels, bars, rings and a polygon.
void draw_busy_picture()
{
    auto picture = initgraph();
    // Spreads points without a random generator, so each run draws the same picture. The
    // remainders keep them inside it: at 800x600, n = 1 gives (719, 7).
    const auto scattered = [](int n) { return point{n * 7919 % (xmax + 1), n * 6007 % (ymax + 1)}; };
    picture.bar(0, 0, xmax, ymax);
    for (int step = 0; step <= xmax; step += 12)
        picture.rectangle(step, step, xmax, ymax);
    // Advances one column every 13 steps, up to 769, while the height jumps between 300 and 308.
    for (int n = 0; n < 10'000; ++n)
        picture.lineto(n / 13, 300 + n * 37 % 9);
    for (int n = 0; n < 2000; ++n)
        picture.line(xmax / 2, ymax / 2, scattered(n).x, scattered(n).y);
    std::vector<point> corners;
    for (int n = 0; n < 72; ++n) {
        // x and y are copies, so they do not depend on the vector's storage, which moves as it
        // grows.
        const auto [x, y] = corners.emplace_back(scattered(n));
        picture.outtextxy(x, y, "DL1ABC/P");
        picture.bar3d(x, y, x + 20, ymax, 4, true);
        picture.pieslice(x, y, 0, 360, 2);
    }
    picture.fillpoly(corners);
    // Ten rings, the largest of radius 290, which still fits into a height of 600.
    for (int radius = 29; radius < 300; radius += 29)
        picture.circle(xmax / 2, ymax / 2, radius);
}

double picture_ms()
{
    const pc station;
    patch_driver(0x6A);
    return median_ms(51, draw_busy_picture);
}

const figure figures[] = {
    {"window: idle logger", 0.5, "% of a core", idle_percent},
    {"window: draw a full 800x600 picture", 10, "ms", picture_ms},
};

} // namespace
} // namespace bench
