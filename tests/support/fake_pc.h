#pragma once

#include "platform/file.h"
#include "platform/pc.h"
#include "support/fake_disk.h"
#include "support/fake_input.h"
#include "support/screen_reader.h"
#include "support/station_directory.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace support {

struct tone_heard {
    int hertz;
    int milliseconds;

    bool operator==(const tone_heard&) const = default;
};

/// Thrown out of a wait to end a program that would go on for ever.
struct power_off {};

/// A PC with scripted keys and a clock of its own, on real files in an empty station directory, which is also
/// the current directory. While it exists it is the process's PC. Every colour of its screen is different.
///
/// A program runs on a second thread, but never at the same time as the test: start(), type(), press() and
/// pass() return when it waits for a key again or has ended.
class fake_pc {
public:
    fake_pc();
    ~fake_pc();
    fake_pc(const fake_pc&) = delete;
    fake_pc& operator=(const fake_pc&) = delete;

    /// Ends the program that is still running, if any, and starts this one.
    void start(std::function<void()> program);
    /// Ends the running program in its wait, by throwing power_off. What it refers to must still exist.
    void stop();
    bool running() const { return running_; }

    /// UTF-8; '\r' is Enter, '\t' Tab, '\b' Backspace and '\x1B' Esc. Keys typed while no program runs wait
    /// for the next one, so a dialog can also be typed ahead and then simply called; if it wants more keys
    /// than there are, power_off is thrown.
    void type(std::string_view text);
    void press(platform::key pressed, int times = 1);

    /// Lets time go by; the program wakes as it asked to.
    void pass(std::chrono::milliseconds time);
    /// Sets the host's clock, as if the computer had been restarted. It starts on 7 September 2024 at
    /// 14:00:00.
    void set_time(const platform::date_time& time);

    /// Changes the adapter and starts the screen afresh. It is a VGA of 80x25 at first.
    void set_adapter(platform::adapter_kind kind, platform::video_mode mode = {});

    /// All that was printed on standard output.
    std::string output() const;
    bool screen_is_taken() const { return screen_taken_; }
    /// Whether the text was on any screen shown so far, however briefly.
    bool ever_showed(std::string_view text) const;

    station_directory files;
    fake_disk disk;
    fake_input input;
    screen_reader screen;
    std::vector<tone_heard> tones;
    /// With so many tones heard, the next throws power_off.
    std::size_t most_tones = SIZE_MAX;
    /// The WAV sounds that were started.
    std::vector<platform::pulse_train> waves;
    /// All that was put on the data lines, by port. Only LPT1 exists, unless TARVOLIN_LPT2 or 3 is set.
    std::map<int, std::vector<std::uint8_t>> line_states;
    bool ports_have_lines = true;
    /// How often a wait for a key has timed out.
    int wakeups = 0;
    /// What another program does while this one sleeps, waiting for its turn: run at the next sleep, once.
    std::function<void()> meanwhile;

    /// Another of the suite's programs in its turn at the file, until the result is let go; none if that
    /// can't be had.
    std::optional<platform::file> turn_of_another(std::string_view name) const;

private:
    struct devices;

    std::optional<platform::key> wait_key(std::optional<std::chrono::milliseconds> timeout);
    void hand_over(bool to_program);
    void let_program_run();

    std::unique_ptr<devices> devices_;
    platform::machine real_pc_;
    platform::adapter_kind adapter_ = platform::adapter_kind::vga;
    platform::video_mode mode_;
    bool screen_taken_ = false;
    std::deque<std::string> shown_;
    std::deque<platform::key> keys_;

    std::chrono::milliseconds epoch_{};
    std::chrono::milliseconds uptime_{};
    std::chrono::milliseconds time_to_pass_{};

    std::thread program_;
    std::mutex mutex_;
    std::condition_variable turn_changed_;
    bool programs_turn_ = false;
    bool running_ = false;
    bool stopping_ = false;
};

} // namespace support
