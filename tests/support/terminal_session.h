#pragma once

#include "platform/keyboard.h"
#include "support/child_process.h"
#include "support/terminal_emulator.h"

#include <functional>
#include <memory>

namespace support {

struct terminal_setup {
    int columns = 80;
    int rows = 25;
    std::string term = "xterm-256color";
    variables environment;
    /// Empty for the current one.
    std::string directory;
    bool alternate_screen = true;
};

/// A real program on a real pseudo-terminal, and the operator in front of it.
///
/// The program runs at its own pace, and `screen` moves on only while the test types or waits. So wait for
/// each thing that must appear. A wait that runs out of patience prints the screen and returns false.
class terminal_session {
public:
    explicit terminal_session(const command_line& command, const terminal_setup& setup = {});
    ~terminal_session();
    terminal_session(const terminal_session&) = delete;
    terminal_session& operator=(const terminal_session&) = delete;

    /// UTF-8; '\r' is Enter, '\t' Tab, '\b' Backspace and '\x1B' the Esc key, whatever follows it.
    /// Keys other than text and Enter need the screen to be taken: wait for it first.
    void type(std::string_view text);
    void press(platform::key pressed, int times = 1);
    /// Bytes as they are.
    void send(std::string_view bytes);

    [[nodiscard]] bool wait_for(std::string_view text);
    [[nodiscard]] bool wait_for_row(int y, std::string_view text);
    [[nodiscard]] bool wait_until_gone(std::string_view text);
    /// The condition may be about anything, files too.
    [[nodiscard]] bool wait_until(const std::function<bool()>& condition);
    /// The exit status, or killed_by() a signal; -1 if it does not end. `screen` then shows what it left.
    int wait_for_exit();

    /// Waits for output and returns it unseen by `screen`, which would cost a benchmark time.
    std::string receive();

    void resize(int columns, int rows);
    void signal(int number);
    /// As when the terminal's window is closed or the line drops.
    void hang_up();

    /// Whether the line's modes and the screen are as the program found them.
    bool is_restored() const;
    pid_t process_id() const { return child_->id(); }

    terminal_emulator screen;

private:
    std::string read_output();
    void await(short events, std::chrono::milliseconds timeout) const;
    std::vector<unsigned> line_modes() const;

    int master_;
    std::vector<unsigned> modes_at_start_;
    std::unique_ptr<child_process> child_;
};

} // namespace support
