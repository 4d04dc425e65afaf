#pragma once

// The text screen. Columns and rows count from 0, and all drawing clips at the screen's edge.

#include "core/secmem.h"
#include "platform/video.h"
#include "services/colors.h"

#include <string_view>

namespace services {

/// The last column, despite its name.
inline int lastrow = 79;
/// The last row.
inline int lastline = 24;

/// Both corners belong to it.
struct rect {
    int x1;
    int y1;
    int x2;
    int y2;
};

rect whole_screen();
rect whole_row(int y);

/// Characters for drawing.
namespace box {
constexpr char shade = '\xB1';
constexpr char vertical = '\xB3';
constexpr char horizontal = '\xC4';
constexpr char full_block = '\xDB';
constexpr char lower_half = '\xDC';
constexpr char upper_half = '\xDF';
} // namespace box

/// Measures the screen. It is taken only when something is first shown.
void dstart();
/// Gives the screen back.
void dend();

void dfill(rect area, char ch, attribute attr);
void dclrscr(attribute attr);
/// Changes the colours and keeps the characters.
void dcolor(rect area, attribute attr);
/// A solid frame.
void dframe(rect area, attribute col);
/// Copies the area so that its top left corner lands on (xn, yn). The two may overlap.
void dmove(rect area, int xn, int yn);

/// The text is code page 437.
void dprint(int x, int y, attribute attr, std::string_view text);
/// Formats like core::format(), so the format may hold "│" or "°" as they look.
[[gnu::format(printf, 4, 5)]] void dprintf(int x, int y, attribute attr, const char* pattern, ...);

/// Blanks the status row and writes the hint, if any, at its second column.
void show_status(std::string_view hint = {});

struct save_block {
    rect area;
    core::guarded_vector<platform::cell> cells;
};

/// The number of cells in the area's save block.
std::size_t dcalcsize(rect area);

void drestore(const save_block& block);

/// What lay on a part of the screen. It comes back when this goes.
class [[nodiscard]] saved_screen {
public:
    explicit saved_screen(save_block block) : block_(std::move(block)) {}
    saved_screen(saved_screen&& other) noexcept = default;
    saved_screen& operator=(saved_screen&& other) = delete;
    ~saved_screen() { drestore(block_); }

private:
    save_block block_;
};

saved_screen dsave(rect area);

} // namespace services
