/*
 * Shows a report full screen, line by line, after sending it through a temporary file.
 * do_preview() holds the text that came back, lines_of() cuts it into views, and scroll_through()
 * repaints them with show() after each key.
 */
#include "evaluation/report_preview.h"

#include "core/paths.h"
#include "core/text.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "services/boxes.h"
#include "services/prompt.h"

#include <algorithm>

namespace evaluation {

using namespace services;
using platform::key;

namespace {

using line_table = core::guarded_vector<std::string_view>;

/// What follows the last line end counts as a line too.
line_table lines_of(std::string_view report)
{
    // The entries are views into the report, so its text has to outlive the table.
    line_table lines;
    core::line_reader reader(report);
    while (const auto line = reader.next())
        lines.push_back(*line);
    lines.emplace_back();
    return lines;
}

void show(const line_table& lines, int top)
{
    const auto count = static_cast<int>(lines.size());
    dfill({2, 0, 50, 0}, ' ', titlecol);
    dprintf(2, 0, titlecol, "%3d/%3d lines", std::min(top + lastline + 1, count), count);
    dfill({0, 1, lastrow, lastline}, ' ', textcol);
    for (int row = 0; row < lastline && top + row < count; ++row)
        dprint(0, row + 1, textcol, lines[top + row]);
}

void scroll_through(const line_table& lines)
{
    const int last_top = static_cast<int>(lines.size()) - lastline - 1;
    const auto page = make_page({51, 0, "Cursor-keys, <ESC> = quit"}, titlecol, textcol);
    for (int top = 0;;) {
        show(lines, top);
        const key pressed = platform::read_key();
        if (pressed == key::esc)
            return;
        if (pressed == key::up && top > 0)
            --top;
        if (pressed == key::down && top < last_top)
            ++top;
    }
}

} // namespace

void do_preview(std::string_view report)
{
    const auto path = core::program_file(platform::temporary_file_name);
    if (const auto written = platform::pass_through_temporary_file(path, report))
        scroll_through(lines_of(*written));
    else
        ok_box("Error", "Temporary file cannot be created!");
}

} // namespace evaluation
