#pragma once

// The graphics mode: 16 colours, from (0, 0) at the top left to (xmax, ymax). All drawing clips, whatever the
// coordinates. Both ends of a line and both corners of a rectangle belong to it.

#include "services/colors.h"

#include <span>
#include <string_view>

namespace services {

struct point {
    int x;
    int y;

    bool operator==(const point&) const = default;
};

enum class line_style { solid, dotted };
enum class line_width { normal = 1, thick = 3 };
/// An empty fill is black.
enum class fill_style { empty, solid };
/// Vertical text reads upwards.
enum class text_direction { horizontal, vertical };
/// Which edge of a text, as it stands on the screen, lies at its point.
enum class horizontal { left, center, right };
enum class vertical { top, center, bottom };

enum class graph_status { ok = 0, no_driver = -3 };

/// While it is open, the screen shows its picture instead of the text, which is kept.
/// It starts black, with thin solid white lines, a solid white fill, and text justified left and top.
class [[nodiscard]] canvas {
public:
    canvas(canvas&& other) noexcept;
    canvas& operator=(canvas&& other) = delete;
    ~canvas() { closegraph(); }

    /// Whether initgraph() succeeded. If not, drawing does nothing.
    [[nodiscard]] graph_status graphresult() const;
    /// Back to the text, before the canvas goes.
    void closegraph();

    /// For lines, outlines and texts. Of any colour only the low four bits count.
    void setcolor(int colour);
    /// For straight lines and outlines; a circle is always thin and solid.
    void setlinestyle(line_style style, line_width width = line_width::normal);
    void setfillstyle(fill_style style, int colour);
    void settextstyle(text_direction direction);
    void settextjustify(horizontal across, vertical down);

    void line(int x1, int y1, int x2, int y2) const;
    void moveto(int x, int y);
    void lineto(int x, int y);
    void rectangle(int x1, int y1, int x2, int y2) const;
    void circle(int x, int y, int radius) const;

    /// Filled, without an outline.
    void bar(int x1, int y1, int x2, int y2) const;
    /// A filled and outlined front, with the edges of its right side and, if wanted, of its top.
    void bar3d(int x1, int y1, int x2, int y2, int depth, bool top) const;
    /// Filled and outlined. It closes itself, and may touch or cross itself.
    void fillpoly(std::span<const point> corners) const;
    /// Filled and outlined. Degrees run anticlockwise from the right; 0 to 360 is a disc.
    void pieslice(int x, int y, int start_angle, int end_angle, int radius) const;

    /// The text is code page 437, in a font of 8 by 8 pixels.
    void outtextxy(int x, int y, std::string_view text) const;
    /// Its length in pixels, in either direction.
    static int textwidth(std::string_view text);

private:
    friend canvas initgraph();
    explicit canvas(bool open) : open_(open) {}

    /// Lines, outlines and texts are drawn with it.
    struct pen_state {
        std::uint8_t colour = color::white;
        line_style style = line_style::solid;
        line_width width = line_width::normal;
        point position{};
        text_direction direction = text_direction::horizontal;
        horizontal across = horizontal::left;
        vertical down = vertical::top;
    };

    void stroke(double x1, double y1, double x2, double y2) const;

    bool open_;
    pen_state pen_;
    std::uint8_t fill_colour_ = color::white;
};

/// Switches to the adapter's graphics mode. There is a driver only for EGA and VGA.
canvas initgraph();

/// Shows the text again.
void restorecrtmode();

} // namespace services
