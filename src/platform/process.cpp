#include "platform/process.h"

#include "platform/pc.h"
#include "platform/video.h"

#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

std::function<void()> closing_words;

/// What ends the program from outside unless it does something about it: TERM and HUP, and the rarer ones
/// such as USR1, ALRM and the real-time signals. The signals of its own faults are not among them.
const std::vector<int> ending = [] {
    std::vector<int> numbers{SIGTERM, SIGHUP,  SIGINT,  SIGQUIT, SIGUSR1, SIGUSR2,   SIGALRM, SIGVTALRM,
                             SIGPROF, SIGXCPU, SIGXFSZ, SIGSYS,  SIGPWR,  SIGSTKFLT, SIGIO};
    for (int number = SIGRTMIN; number <= SIGRTMAX; ++number)
        numbers.push_back(number);
    return numbers;
}();

const std::vector<int> deadly = [] {
    auto numbers = ending;
    numbers.insert(numbers.end(), {SIGPIPE, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP});
    return numbers;
}();

/// Made before it is needed, since a signal handler may need it.
const sigset_t waiting = [] {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int number : ending)
        sigaddset(&signals, number);
    sigaddset(&signals, SIGTSTP);
    return signals;
}();

std::string directory_of_program(std::string_view name)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const auto program = name.find('/') != std::string_view::npos ? fs::absolute(name, error)
                                                                  : fs::read_symlink("/proc/self/exe", error);
    const auto directory = fs::canonical(program.parent_path(), error);
    return error ? "./" : (directory / "").string();
}

} // namespace

arguments start_program(int argc, char** argv)
{
    // A file size limit must fail the write, which is reported, and not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    pc().program_directory = directory_of_program(argc > 0 ? argv[0] : "");
    return argc > 0 ? arguments(argv + 1, argv + argc) : arguments{};
}

std::optional<std::string> environment(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

void print(const char* format, ...)
{
    va_list values;
    va_start(values, format);
    std::vfprintf(pc().standard_output, format, values);
    va_end(values);
    std::fflush(pc().standard_output);
}

bool print_has_failed()
{
    return std::ferror(pc().standard_output) != 0;
}

void outlive_reader()
{
    std::signal(SIGPIPE, SIG_IGN);
}

void report_failure(std::string_view message)
{
    release_screen();
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

void on_window_closed(std::function<void()> farewell)
{
    closing_words = std::move(farewell);
}

void window_closed()
{
    release_screen();
    if (closing_words)
        closing_words();
    std::exit(0);
}

const std::vector<int>& deadly_signals()
{
    return deadly;
}

undisturbed::undisturbed()
{
    pthread_sigmask(SIG_BLOCK, &waiting, &blocked_before_);
}

undisturbed::~undisturbed()
{
    pthread_sigmask(SIG_SETMASK, &blocked_before_, nullptr);
}

} // namespace platform
