#include "platform/console/window.h"

#include "platform/console/deadline.h"
#include "platform/console/sdl.h"
#include "platform/console/vga_picture.h"
#include "platform/console/window_keys.h"
#include "platform/console/window_painter.h"
#include "platform/pc.h"
#include "platform/process.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace platform {
namespace {

using std::chrono::milliseconds;

/// The window opens with room for the standard graphics mode, so that a map need not resize it.
constexpr int vga_width = 640;
constexpr int vga_height = 480;
constexpr int title_bar_height = 40;

constexpr milliseconds blink_time{400};

class window final : public display {
public:
    window(const sdl_library& sdl, SDL_Window* handle) : sdl_(sdl), handle_(handle), painter_(sdl, handle) {}

    adapter_kind adapter() const override { return adapter_kind::vga; }
    video_mode mode() const override { return {}; }

    void show(const video_memory& memory) override
    {
        if (!shown_)
            sdl_.ShowWindow(handle_);
        // A long operation shows its progress but waits for no key. The window must answer all the same.
        handle_events(milliseconds::zero());
        if (shown_ == memory)
            return;
        shown_ = memory;
        if (!anything_blinks(memory)) {
            next_blink_.reset();
            phase_ = blink_phase::lit;
        } else if (!next_blink_) {
            next_blink_ = after(blink_time);
        }
        painter_.paint(vga_picture(memory, phase_));
    }

    std::optional<key> wait_key(std::optional<milliseconds> timeout) override
    {
        const auto end = after(timeout);
        while (!keys_.has_key()) {
            // Only now, so that all that was typed before has had its effect.
            if (closed_)
                window_closed();
            handle_events(time_until(earlier(end, next_blink_)));
            if (has_passed(next_blink_))
                blink();
            if (has_passed(end))
                break;
        }
        return keys_.take_key();
    }

    void bell() override
    {
        if (isatty(STDERR_FILENO) != 0)
            std::fputc('\a', stderr);
    }

    void release() override
    {
        sdl_.HideWindow(handle_);
        shown_.reset();
        next_blink_.reset();
    }

private:
    /// Waits for the first event, and then takes all that there are.
    void handle_events(std::optional<milliseconds> timeout)
    {
        constexpr int for_ever = -1;
        int patience =
            timeout ? static_cast<int>(std::clamp<std::int64_t>(timeout->count(), 0, INT_MAX)) : for_ever;
        bool disturbed = false;
        for (SDL_Event event; sdl_.WaitEventTimeout(&event, patience) != 0; patience = 0) {
            switch (event.type) {
            case SDL_KEYDOWN: keys_.press(event.key.keysym); break;
            case SDL_TEXTINPUT: keys_.type(event.text.text); break;
            case SDL_QUIT: closed_ = true; break;
            case SDL_WINDOWEVENT:
                disturbed = disturbed || event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
                break;
            default: break;
            }
        }
        if (disturbed)
            painter_.repaint();
    }

    void blink()
    {
        phase_ = phase_ == blink_phase::lit ? blink_phase::dark : blink_phase::lit;
        next_blink_ = after(blink_time);
        if (shown_)
            painter_.paint(vga_picture(*shown_, phase_));
    }

    const sdl_library& sdl_;
    SDL_Window* handle_;
    window_painter painter_;
    window_keys keys_;
    /// None while the window is hidden.
    std::optional<video_memory> shown_;
    blink_phase phase_ = blink_phase::lit;
    deadline next_blink_;
    bool closed_ = false;
};

/// The video drivers worth trying. Left to itself, SDL would end up with one that shows nothing.
std::vector<std::string> video_drivers()
{
    const auto value_of = [](const char* variable) { return environment(variable).value_or(""); };
    if (const auto wanted = value_of("SDL_VIDEODRIVER"); !wanted.empty())
        return {wanted};
    std::vector<std::string> drivers;
    if (!value_of("DISPLAY").empty())
        drivers.emplace_back("x11");
    if (!value_of("WAYLAND_DISPLAY").empty())
        drivers.emplace_back("wayland");
    return drivers;
}

/// As large as the desktop's height and two thirds of its width allow.
int first_scale(const sdl_library& sdl)
{
    SDL_Rect desktop{};
    sdl.GetDisplayUsableBounds(0, &desktop);
    return std::max(std::min(desktop.w * 2 / 3 / vga_width, (desktop.h - title_bar_height) / vga_height), 1);
}

/// Hidden as yet. Null if the driver can't open a window or can't draw in it.
SDL_Window* open_window(const sdl_library& sdl, const std::string& driver)
{
    const muted_errors muted;
    sdl.SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    sdl.SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (sdl.VideoInit(driver.c_str()) != 0)
        return nullptr;

    // X11 takes plain pixels, and OpenGL would only cost memory. Elsewhere SDL finds its own way.
    const bool is_x11 = std::string_view(sdl.GetCurrentVideoDriver()) == "x11";
    sdl.SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, is_x11 ? "0" : "1");

    const undisturbed starting_threads;
    const int scale = first_scale(sdl);
    auto* const handle =
        sdl.CreateWindow(program_invocation_short_name, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         vga_width * scale, vga_height * scale, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (handle != nullptr && sdl.GetWindowSurface(handle) != nullptr)
        return handle;
    sdl.VideoQuit();
    return nullptr;
}

} // namespace

std::optional<std::string> connect_window()
{
    const auto drivers = video_drivers();
    if (drivers.empty())
        return "There is no window system: neither DISPLAY nor WAYLAND_DISPLAY is set.";
    const auto* const sdl = sdl_library::load();
    if (sdl == nullptr)
        return "A window needs the library SDL2, which is not installed.";

    for (const auto& driver : drivers) {
        if (auto* const handle = open_window(*sdl, driver)) {
            static window instance(*sdl, handle);
            pc().monitor = &instance;
            return std::nullopt;
        }
    }
    return std::string("Can't open a window: ") + sdl->GetError();
}

} // namespace platform
