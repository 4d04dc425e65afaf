/*
 * Plays the PC's display and its timer on a text terminal. Pictures go through the painter, which
 * turns them into bytes for the tty; typed bytes come back through the decoder as keys. Waiting
 * for a key and sleeping both run through listen(), which also takes the terminal again and
 * repaints it after a disturbance. The first show() or wait_key() takes the terminal, as does the
 * next one after release().
 */
#include "platform/console/terminal.h"

#include "platform/console/deadline.h"
#include "platform/console/key_decoder.h"
#include "platform/console/terminal_painter.h"
#include "platform/console/tty.h"
#include "platform/pc.h"
#include "platform/process.h"

#include <algorithm>

namespace platform {
namespace {

using std::chrono::milliseconds;

constexpr video_mode smallest{.columns = 80, .rows = 24};

video_mode present_size()
{
    // A terminal that won't tell its size counts as 80x24, so it passes the check in
    // connect_terminal().
    return tty::size().value_or(smallest);
}

/// It is the PC's timer too, to go on listening through every pause. Only the time between them tells an Esc
/// and a letter, typed during an alarm, from Alt with that letter.
class terminal final : public display, public timer {
public:
    explicit terminal(terminal_codes codes) : painter_(std::move(codes)) {}

    adapter_kind adapter() const override { return adapter_kind::text_only; }

    video_mode mode() const override
    {
        // A terminal of 132x50 gives 80x50. One shrunk to 100x20 after the start still gives
        // 80x24, and the painter leaves out the last four rows.
        return {.columns = smallest.columns, .rows = std::max(present_size().rows, smallest.rows)};
    }

    void show(const video_memory& memory) override
    {
        if (!in_use_ || tty::was_disturbed())
            take();
        tty::write(painter_.paint(memory));
    }

    std::optional<key> wait_key(std::optional<milliseconds> timeout) override
    {
        if (!in_use_)
            take();
        const auto end = after(timeout);
        while (!keys_.has_key()) {
            listen(end);
            // Asked only after listening, so that even a time-out of zero picks up what has been
            // typed.
            if (has_passed(end))
                break;
        }
        return keys_.take_key();
    }

    void bell() override { tty::write("\a"); }

    void release() override
    {
        in_use_ = false;
        tty::give_back();
    }

    milliseconds wall_time() const override { return host_timer().wall_time(); }
    milliseconds monotonic_time() const override { return host_timer().monotonic_time(); }

    void sleep(milliseconds duration) override
    {
        if (!in_use_) {
            host_timer().sleep(duration);
            return;
        }
        for (const auto end = after(duration); !has_passed(end);)
            listen(end);
    }

private:
    void take()
    {
        tty::take();
        in_use_ = true;
        // Measured after tty::take(), which clears the mark of a disturbance: a resize from then
        // on sets it again and is not missed.
        const auto size = present_size();
        painter_.start_afresh(size.columns, size.rows);
    }

    /// Returns at the end or as soon as anything has happened.
    void listen(deadline end)
    {
        if (tty::was_disturbed()) {
            take();
            tty::write(painter_.repaint());
        }
        if (const auto bytes = tty::read(time_until(earlier(end, rest_of_key_due_))); !bytes.empty()) {
            keys_.feed(bytes);
            // New bytes set the wait for the rest of a key anew. If nothing more comes by then,
            // the decoder is told to give up waiting.
            rest_of_key_due_ = after(keys_.patience());
        } else if (has_passed(rest_of_key_due_)) {
            keys_.give_up();
            rest_of_key_due_.reset();
        }
    }

    terminal_painter painter_;
    key_decoder keys_;
    deadline rest_of_key_due_;
    bool in_use_ = false;
};

std::string size_text(video_mode size)
{
    return std::to_string(size.columns) + "x" + std::to_string(size.rows);
}

} // namespace

std::optional<std::string> connect_terminal()
{
    if (!tty::open())
        return "This program needs a window system or a terminal.";
    if (const auto size = present_size(); size.columns < smallest.columns || size.rows < smallest.rows)
        return "This program needs a terminal of at least " + size_text(smallest) + "; this one is " +
               size_text(size) + ".";
    const auto codes = look_up_terminal(environment("TERM").value_or(""));
    if (!codes)
        return "This program needs a terminal that can place its cursor; check TERM.";

    tty::prepare(codes->enter, codes->leave);
    // Static, because pc() keeps pointers to it after this function has returned.
    static terminal instance(*codes);
    pc().monitor = &instance;
    pc().clock = &instance;
    return std::nullopt;
}

} // namespace platform
