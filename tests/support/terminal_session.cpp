/*
 * Runs a program on a pseudo-terminal and plays the terminal's part at the master end. Keys become
 * the bytes xterm would send, and the program's output goes through read_output into screen.
 * Nothing reads in the background: output is taken only inside calls such as send, the waits and
 * resize. The waits share wait_until, which alternates between reading, testing its condition and
 * a short sleep in await. The line's modes are recorded before the program starts, for is_restored
 * to compare with later.
 */
#include "support/terminal_session.h"

#include "platform/encoding.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace support {
namespace {

using platform::key;
using std::chrono::steady_clock;

/// How often a condition is looked at while the program is silent.
constexpr std::chrono::milliseconds glance{2};

/// As xterm sends it. Esc has the long form, which can't run together with the next key into Alt.
std::string bytes_of(key pressed)
{
    // The Esc that begins each of these is added below, so Alt+X is simply "x" here.
    static const std::map<key, std::string> sequences{
        {key::esc, "[27u"},      {key::shift_tab, "[Z"},  {key::alt_x, "x"},         {key::f1, "OP"},
        {key::f2, "OQ"},         {key::f3, "OR"},         {key::f4, "OS"},           {key::f5, "[15~"},
        {key::f6, "[17~"},       {key::f7, "[18~"},       {key::f8, "[19~"},         {key::f9, "[20~"},
        {key::f10, "[21~"},      {key::home, "[H"},       {key::up, "[A"},           {key::page_up, "[5~"},
        {key::left, "[D"},       {key::right, "[C"},      {key::end, "[F"},          {key::down, "[B"},
        {key::page_down, "[6~"}, {key::ins, "[2~"},       {key::del, "[3~"},         {key::alt_f1, "[1;3P"},
        {key::alt_f2, "[1;3Q"},  {key::ctrl_up, "[1;5A"}, {key::ctrl_down, "[1;5B"},
    };
    if (const auto found = sequences.find(pressed); found != sequences.end())
        return '\x1B' + found->second;
    const std::string character(1, pressed == key::backspace ? '\x7F' : platform::character_of(pressed));
    return (character.front() & 0x80) != 0 ? platform::utf8(character) : character;
}

void set_size(int master, int columns, int rows)
{
    const winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
    ioctl(master, TIOCSWINSZ, &size);
}

} // namespace

// O_NONBLOCK lets read_output stop when nothing is left, and O_CLOEXEC keeps the master out of the
// program, which could otherwise hold its own line open after hang_up.
terminal_session::terminal_session(const command_line& command, const terminal_setup& setup)
    : screen(setup.columns, setup.rows, setup.alternate_screen),
      master_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK))
{
    if (master_ < 0 || unlockpt(master_) != 0)
        std::abort();
    const int slave = open(ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    // Size and modes are settled before the program starts, so it finds the right size and cannot
    // have changed the modes yet.
    set_size(master_, setup.columns, setup.rows);
    modes_at_start_ = line_modes();

    auto environment = setup.environment;
    environment["TERM"] = setup.term;
    child_ = std::make_unique<child_process>(command, environment, setup.directory,
                                             std::array{slave, slave, slave});
    close(slave);
}

terminal_session::~terminal_session()
{
    hang_up();
}

void terminal_session::type(std::string_view text)
{
    std::string bytes;
    // Bytes of a multibyte UTF-8 character pass unchanged; ASCII goes by way of its key, so '\b'
    // is sent as 0x7F and '\x1B' as the long form of Esc.
    for (const char byte : text)
        bytes += (byte & 0x80) != 0 ? std::string(1, byte) : bytes_of(platform::character_key(byte));
    send(bytes);
}

void terminal_session::press(key pressed, int times)
{
    for (int i = 0; i < times; ++i)
        send(bytes_of(pressed));
}

void terminal_session::send(std::string_view bytes)
{
    for (auto end = steady_clock::now() + patience; !bytes.empty() && steady_clock::now() < end;) {
        if (const auto count = write(master_, bytes.data(), bytes.size()); count > 0) {
            bytes.remove_prefix(count);
            // Patience counts from the last progress, so a long text may take longer in all. When
            // it runs out, the rest is dropped.
            end = steady_clock::now() + patience;
        } else if (child_->exit_status()) {
            return;
        } else {
            // The program may not read on until its own output has been taken.
            await(POLLIN | POLLOUT, glance);
            screen.feed(read_output());
        }
    }
}

bool terminal_session::wait_for(std::string_view text)
{
    return wait_until([&] { return screen.text().find(text) != std::string::npos; });
}

bool terminal_session::wait_for_row(int y, std::string_view text)
{
    return wait_until([&] { return screen.row(y).find(text) != std::string::npos; });
}

bool terminal_session::wait_until_gone(std::string_view text)
{
    return wait_until([&] { return screen.text().find(text) == std::string::npos; });
}

bool terminal_session::wait_until(const std::function<bool()>& condition)
{
    const auto end = steady_clock::now() + patience;
    for (bool last_look = false; !last_look; await(POLLIN, glance)) {
        // Looked at before reading: if the program has ended by now, all it wrote is already
        // waiting, and the read below gets it before the last test of the condition.
        last_look = child_->exit_status() || steady_clock::now() >= end;
        screen.feed(read_output());
        if (condition())
            return true;
    }
    std::fprintf(stderr, "Waited in vain; the program %s, and its screen is:\n%s",
                 child_->exit_status() ? "has ended" : "still runs", screen.text().c_str());
    return false;
}

int terminal_session::wait_for_exit()
{
    if (!wait_until([&] { return child_->exit_status().has_value(); }))
        return -1;
    // The program may have written its last output and ended between the read and the test in
    // wait_until, so what is left is fetched here.
    screen.feed(read_output());
    return child_->exit_status().value_or(-1);
}

std::string terminal_session::receive()
{
    await(POLLIN, patience);
    return read_output();
}

void terminal_session::resize(int columns, int rows)
{
    // Output for the old size is taken first, and the program hears of the new size last.
    // Otherwise its redrawing could be read early and then blanked.
    screen.feed(read_output());
    screen.resize(columns, rows);
    set_size(master_, columns, rows);
}

void terminal_session::signal(int number)
{
    // Once the program has ended, its process id may be given to another process.
    if (!child_->exit_status())
        kill(child_->id(), number);
}

void terminal_session::hang_up()
{
    if (master_ >= 0)
        close(master_);
    // Makes a second call harmless, such as the destructor's after a test has hung up. poll passes
    // over a negative descriptor, so await still sleeps for its timeout.
    master_ = -1;
}

bool terminal_session::is_restored() const
{
    return screen.is_as_found() && line_modes() == modes_at_start_;
}

std::string terminal_session::read_output()
{
    std::string output;
    std::array<char, 4096> bytes;
    // Ends when nothing is waiting, and also on an error, as Linux reports once the program's end
    // is closed. Either way the output so far is returned.
    for (ssize_t count = 0; (count = read(master_, bytes.data(), bytes.size())) > 0;)
        output.append(bytes.data(), count);
    return output;
}

void terminal_session::await(short events, std::chrono::milliseconds timeout) const
{
    pollfd line{master_, events, 0};
    poll(&line, 1, static_cast<int>(timeout.count()));
}

std::vector<unsigned> terminal_session::line_modes() const
{
    termios modes{};
    tcgetattr(master_, &modes);
    return {modes.c_iflag, modes.c_oflag, modes.c_cflag, modes.c_lflag};
}

} // namespace support
