#pragma once

// SDL brings some fifty libraries with it, which cost a program in a terminal more time and memory than all
// else it does. So it is not linked, but loaded when a window or a sound is wanted.

#include <SDL.h>

namespace platform {

/// The functions in use, under their names without "SDL_".
class sdl_library {
public:
    /// Null if SDL is not installed.
    static const sdl_library* load();

private:
    explicit sdl_library(void* handle) : handle_(handle) {}
    void* find(const char* name);

    void* handle_;
    bool complete_ = true;

public:
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is a name that is being declared.
#define FROM_SDL(name) decltype(&SDL_##name) name = reinterpret_cast<decltype(name)>(find("SDL_" #name))
    FROM_SDL(GetError);
    FROM_SDL(InitSubSystem);
    FROM_SDL(QuitSubSystem);
    FROM_SDL(SetHint);

    FROM_SDL(CreateWindow);
    FROM_SDL(GetCurrentVideoDriver);
    FROM_SDL(GetDisplayUsableBounds);
    FROM_SDL(GetWindowDisplayIndex);
    FROM_SDL(GetWindowPosition);
    FROM_SDL(GetWindowSize);
    FROM_SDL(HideWindow);
    FROM_SDL(SetWindowMinimumSize);
    FROM_SDL(SetWindowPosition);
    FROM_SDL(ShowWindow);
    FROM_SDL(VideoInit);
    FROM_SDL(VideoQuit);
    FROM_SDL(WaitEventTimeout);

    FROM_SDL(CreateRGBSurfaceWithFormatFrom);
    FROM_SDL(FillRect);
    FROM_SDL(FreeSurface);
    FROM_SDL(GetWindowSurface);
    FROM_SDL(UpdateWindowSurfaceRects);
    FROM_SDL(UpperBlitScaled);

    FROM_SDL(CloseAudioDevice);
    FROM_SDL(GetQueuedAudioSize);
    FROM_SDL(OpenAudioDevice);
    FROM_SDL(PauseAudioDevice);
    FROM_SDL(QueueAudio);
#undef FROM_SDL
};

/// While one exists, standard error leads nowhere. The libraries behind SDL complain there about every
/// device and server that they try in vain.
class muted_errors {
public:
    muted_errors();
    ~muted_errors();
    muted_errors(const muted_errors&) = delete;
    muted_errors& operator=(const muted_errors&) = delete;

private:
    int real_errors_;
};

} // namespace platform
