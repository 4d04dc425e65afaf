#include "platform/console/sdl.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <optional>

namespace platform {

const sdl_library* sdl_library::load()
{
    static const auto library = []() -> std::optional<sdl_library> {
        void* const handle = dlopen("libSDL2-2.0.so.0", RTLD_LAZY);
        if (handle == nullptr)
            return std::nullopt;
        const sdl_library sdl(handle);
        if (!sdl.complete_)
            return std::nullopt;
        // It would turn TERM into an event, which nobody reads in a terminal.
        sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        return sdl;
    }();
    return library ? &*library : nullptr;
}

void* sdl_library::find(const char* name)
{
    void* const function = dlsym(handle_, name);
    complete_ = complete_ && function != nullptr;
    return function;
}

muted_errors::muted_errors() : real_errors_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0))
{
    if (const int nowhere = real_errors_ >= 0 ? open("/dev/null", O_WRONLY | O_CLOEXEC) : -1; nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

muted_errors::~muted_errors()
{
    if (real_errors_ >= 0) {
        dup2(real_errors_, STDERR_FILENO);
        close(real_errors_);
    }
}

} // namespace platform

// Asked by LeakSanitizer. SDL's attempt to reach the desktop's message bus leaves a block behind.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libdbus-1";
}
