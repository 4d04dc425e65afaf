/*
 * Starts an X server and a program on it, sends the program input and reads its window back as
 * text. The desktop runs Xvfb in a terminal session and keeps an Xlib connection for finding,
 * moving and photographing the window, while keys come from xdotool. The program has a second
 * terminal session, whose wait_until also drives the waiting for window contents. Text is
 * recovered by comparing each cell's pixels with the glyphs of the font.
 */
#include "support/window_session.h"

#include "platform/encoding.h"
#include "platform/font.h"
#include "support/programs.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <sstream>

namespace support {
namespace {

constexpr int columns = 80;
constexpr int rows = 25;
constexpr int cell_height = 16;
constexpr int text_width = columns * platform::glyph_width;
constexpr int text_height = rows * cell_height;

using cell_rows = std::array<std::uint8_t, cell_height>;
using screenshot = std::unique_ptr<XImage, int (*)(XImage*)>;

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "Failed to %s.\n", what);
        std::abort();
    }
}

/// The glyphs of the font, either way round. Where two look alike, ASCII wins.
std::map<cell_rows, char> known_glyphs()
{
    std::map<cell_rows, char> known;
    for (int i = 0; i < 256; ++i) {
        // Runs from 32 to 255 and then, wrapping round, from 0 to 31. As emplace keeps the first
        // entry, the order decides which code a shared shape gets.
        const auto code = static_cast<std::uint8_t>(' ' + i);
        cell_rows glyph;
        std::ranges::copy(platform::glyph_8x16(code), glyph.begin());
        known.emplace(glyph, code);
        for (auto& row : glyph)
            row ^= 0xFF;
        known.emplace(glyph, code);
    }
    return known;
}

char read_cell(XImage& image, int column, int row)
{
    // The largest whole scale at which the text fits, with the margins split evenly. At height 900
    // and scale 2 the 400 rows of pixels take 800, so the text begins at 50, and text row 3 at 50
    // + 3 * 32 = 146.
    const int scale = std::min(image.width / text_width, image.height / text_height);
    const int left = (image.width - text_width * scale) / 2 + column * platform::glyph_width * scale;
    const int top = (image.height - text_height * scale) / 2 + row * cell_height * scale;
    const auto corner = XGetPixel(&image, left, top);

    // Colours are unknown here, so the corner pixel passes for background. Where the corner
    // belongs to the glyph, the pattern comes out inverted, which is why known_glyphs holds both
    // forms. At scale 2, x 6 and 7 both set bit 0x80 >> 3.
    cell_rows seen{};
    for (int y = 0; y < cell_height * scale; ++y)
        for (int x = 0; x < platform::glyph_width * scale; ++x)
            if (XGetPixel(&image, left + x, top + y) != corner)
                seen[y / scale] |= 0x80 >> x / scale;

    static const auto known = known_glyphs();
    const auto found = known.find(seen);
    return found != known.end() ? found->second : '?';
}

} // namespace

struct window_session::desktop {
    desktop()
    {
        // Xvfb writes its display number and a line end once it is ready. A cursor below row 0
        // means that the whole number has arrived, not just its first digit.
        require(server.wait_until([&] { return server.screen.cursor().second > 0; }), "start Xvfb");
        name = ':' + server.screen.row(0);
        connection = XOpenDisplay(name.c_str());
        require(connection != nullptr, "reach Xvfb");
        // The window may go at any moment, and an error would end the test without a word.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }

    ~desktop()
    {
        // The connection must go before the server does, since Xlib ends the process when it loses
        // its server.
        XCloseDisplay(connection);
        server.signal(SIGTERM);
        server.wait_for_exit();
    }

    void run(const command_line& command) const
    {
        require(run_command(command, {.environment = {{"DISPLAY", name}}}).status == 0, "run an X client");
    }

    bool find_window()
    {
        Window other = 0;
        Window* children = nullptr;
        unsigned count = 0;
        XQueryTree(connection, XDefaultRootWindow(connection), &other, &other, &children, &count);
        // With no window manager, the program's window is a direct child of the root. Children
        // come from bottom to top, so the topmost viewable one is kept.
        for (const Window child : std::span(children, count))
            if (attributes_of(child).map_state == IsViewable)
                window = child;
        XFree(children);
        return window != 0;
    }

    XWindowAttributes attributes_of(Window which) const
    {
        // Stays zero if the window has gone, which reads as not viewable and as an empty size.
        XWindowAttributes attributes{};
        XGetWindowAttributes(connection, which, &attributes);
        return attributes;
    }

    /// Null once the window has gone.
    screenshot look() const
    {
        const auto size = attributes_of(window);
        // XDestroyImage is a macro, so it needs a function around it to serve as the deleter.
        return {XGetImage(connection, window, 0, 0, size.width, size.height, AllPlanes, ZPixmap),
                [](XImage* image) { return XDestroyImage(image); }};
    }

    // Through exec, Xvfb takes the place of the shell, so the SIGTERM above reaches it directly.
    // Its messages are discarded to leave row 0 to the display number.
    terminal_session server{{"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1400x900x24 2>/dev/null"}};
    std::string name;
    Display* connection = nullptr;
    Window window = 0;
};

// The desktop comes first because the program needs its display name. Destruction runs the other
// way, so the program's session goes while the server is still up.
window_session::window_session(const command_line& command)
    : desktop_(std::make_unique<desktop>()),
      shell_(std::make_unique<terminal_session>(
          command, terminal_setup{.environment = {{"DISPLAY", desktop_->name}, {"SDL_VIDEODRIVER", ""}}}))
{
    require(shell_->wait_until([&] { return desktop_->find_window(); }), "open the window");
    // No window manager hands out the focus, and key events go to the window that has it. The
    // window must be viewable for this, as find_window has checked.
    XSetInputFocus(desktop_->connection, desktop_->window, RevertToParent, CurrentTime);
    XSync(desktop_->connection, False);
}

// Defined here, where desktop is a complete type, as unique_ptr needs to delete it.
window_session::~window_session() = default;

void window_session::press(const std::string& keys)
{
    command_line command{"xdotool", "key"};
    std::istringstream names(keys);
    for (std::string name; names >> name;)
        command.push_back(name);
    desktop_->run(command);
}

void window_session::type(const std::string& text)
{
    desktop_->run({"xdotool", "type", text});
}

void window_session::set_layout(const std::string& name)
{
    // The first faked key brings its keyboard's own layout with it.
    press("Shift_L");
    desktop_->run({"setxkbmap", name});
}

void window_session::place(int x, int y, int width, int height)
{
    XMoveResizeWindow(desktop_->connection, desktop_->window, x, y, width, height);
    XSync(desktop_->connection, False);
}

void window_session::close()
{
    auto* const connection = desktop_->connection;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = desktop_->window;
    event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // This is the request a window manager sends; the program itself decides whether to end.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    XSendEvent(connection, desktop_->window, False, NoEventMask, &event);
    XSync(connection, False);
}

std::uint32_t window_session::pixel(int x, int y) const
{
    const auto image = desktop_->look();
    // Without an image, or right of or below it, the answer is 0. The mask drops what lies above
    // the 24 colour bits.
    return image && x < image->width && y < image->height ? XGetPixel(image.get(), x, y) & 0xFFFFFF : 0;
}

std::string window_session::text() const
{
    // One image serves all rows, so they show the same moment. Without one the text is empty.
    const auto image = desktop_->look();
    std::string lines;
    for (int row = 0; image && row < rows; ++row) {
        std::string line;
        for (int column = 0; column < columns; ++column)
            line += read_cell(*image, column, row);
        lines += platform::utf8(line) + '\n';
    }
    return lines;
}

bool window_session::wait_for(std::string_view wanted)
{
    // Waiting through the shell also takes the program's terminal output, so it cannot block on a
    // full line, and notices if the program ends.
    const bool found = shell_->wait_until([&] { return text().find(wanted) != std::string::npos; });
    if (!found)
        std::fprintf(stderr, "Its window shows:\n%s", text().c_str());
    return found;
}

} // namespace support
