#pragma once

#include "platform/console/sdl.h"
#include "platform/video.h"

namespace platform {

/// Keeps a picture in the middle of a window, as many whole times its size as will fit.
class window_painter {
public:
    window_painter(const sdl_library& sdl, SDL_Window* window) : sdl_(sdl), window_(window) {}

    /// Sends only the rows that have changed.
    void paint(pixel_plane picture);
    /// For a window that was uncovered or resized.
    void repaint();

private:
    /// Grows the window if the picture needs it, and then moves it as far as it must to stay on the desktop.
    void make_room();

    /// Returns the part of the surface that it has drawn on. The end is not one of the rows.
    SDL_Rect draw_rows(SDL_Surface& surface, int begin, int end);

    const sdl_library& sdl_;
    SDL_Window* window_;
    pixel_plane shown_;
};

} // namespace platform
