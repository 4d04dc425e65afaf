/*
 * Puts a scripted PC in place of the process's own, and lets the test and a program on a second
 * thread take turns. programs_turn_, guarded by mutex_, says whose turn it is; hand_over() gives
 * it away and waits until it comes back. The keys, the clock and the screens have no lock of their
 * own, as they rely on these turns. The program gives up its turn in wait_key(), when it has
 * neither keys nor time left, or by ending. Time is uptime_, which moves on without any real
 * waiting.
 */
#include "support/fake_pc.h"

#include "core/secmem.h"
#include "platform/encoding.h"
#include "services/boxes.h"
#include "services/dvideo.h"
#include "services/egavga.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace support {

using std::chrono::milliseconds;

namespace {

// Older screens are dropped, so ever_showed() searches the last 256.
constexpr std::size_t screens_remembered = 256;

// These colours are globals, and would otherwise carry over from one test to the next.
void reset_colors()
{
    using namespace services;
    textcol = 0x17;
    invcol = 0x70;
    titlecol = 0x30;
    menucol = 0x5F;
    menuinvcol = 0x2E;
    numbercol = 0x3E;
    activebuttoncol = 0x4F;
    passivebuttoncol = 0x60;
    mapcol = color::green;
    bordercol = color::cyan;
    maptextcol = color::white;
    gridcol = color::blue;
    gridinvcol = color::lightblue;
}

} // namespace

// One object plays four devices. As a nested type it can reach the private state of its fake_pc.
struct fake_pc::devices final : platform::display,
                                platform::timer,
                                platform::loudspeaker,
                                platform::data_lines {
    explicit devices(fake_pc& owner) : pc(owner) {}

    platform::adapter_kind adapter() const override { return pc.adapter_; }
    platform::video_mode mode() const override { return pc.mode_; }
    std::optional<platform::key> wait_key(std::optional<milliseconds> timeout) override
    {
        return pc.wait_key(timeout);
    }
    void bell() override {}
    void release() override { pc.screen_taken_ = false; }

    void show(const platform::video_memory& memory) override
    {
        pc.screen_taken_ = true;
        if (pc.shown_.size() == screens_remembered)
            pc.shown_.pop_front();
        // Only the characters are kept, one byte for each cell, without their colours.
        auto& characters = pc.shown_.emplace_back(memory.cells.size(), ' ');
        std::ranges::transform(memory.cells, characters.begin(), &platform::cell::character);
    }

    milliseconds wall_time() const override { return pc.epoch_ + pc.uptime_; }
    milliseconds monotonic_time() const override { return pc.uptime_; }
    void sleep(milliseconds duration) override
    {
        pc.uptime_ += duration;
        // Emptied before it is called, so a sleep inside it doesn't run it again.
        if (pc.meanwhile)
            std::exchange(pc.meanwhile, {})();
    }

    void tone(int hertz, milliseconds duration) override
    {
        // A program that only plays tones doesn't come to wait_key(), where stop() could end it.
        if (pc.tones.size() >= pc.most_tones)
            throw power_off{};
        pc.tones.push_back({hertz, static_cast<int>(duration.count())});
        pc.uptime_ += duration;
    }

    void start(const platform::pulse_train& sound) override { pc.waves.push_back(sound); }
    void stop() override {}

    bool write(int port, std::span<const std::uint8_t> states) override
    {
        if (pc.ports_have_lines)
            pc.line_states[port].insert(pc.line_states[port].end(), states.begin(), states.end());
        return pc.ports_have_lines;
    }

    fake_pc& pc;
};

// real_pc_ is copied here, before the body overwrites the devices, so that the destructor can put
// them back.
fake_pc::fake_pc() : devices_(std::make_unique<devices>(*this)), real_pc_(platform::pc())
{
    auto& pc = platform::pc();
    pc.monitor = devices_.get();
    pc.clock = devices_.get();
    pc.speaker = devices_.get();
    pc.lines = devices_.get();
    pc.disk = &disk;
    pc.standard_input = &input;
    pc.standard_output = std::tmpfile();
    pc.program_directory = files.path("");

    core::sec_start();
    services::y_means_yes = true;
    reset_colors();
    set_time({2024, 9, 7, 14, 0, 0});
    set_adapter(platform::adapter_kind::vga);
}

fake_pc::~fake_pc()
{
    // The program must have ended before its output is closed and its devices are replaced.
    stop();
    std::fclose(platform::pc().standard_output);
    platform::pc() = real_pc_;
}

void fake_pc::start(std::function<void()> program)
{
    stop();
    running_ = true;
    programs_turn_ = true;
    // Held until the wait below releases it, so the program can't hand back its turn before the
    // test is waiting for it.
    std::unique_lock lock(mutex_);
    program_ = std::thread([this, run = std::move(program)] {
        // Only power_off ends a program quietly. Any other exception would leave the thread and
        // terminate the process.
        try {
            run();
        } catch (const power_off&) {
        }
        const std::lock_guard ending(mutex_);
        running_ = programs_turn_ = false;
        turn_changed_.notify_all();
    });
    turn_changed_.wait(lock, [this] { return !programs_turn_; });
}

void fake_pc::stop()
{
    // The program wakes inside wait_key(), sees this flag and throws. It must be cleared again
    // before the next program starts.
    stopping_ = true;
    let_program_run();
    stopping_ = false;
    // A program that ended by itself must be joined too, since start() assigns a new thread and
    // that terminates the process if the old one is joinable.
    if (program_.joinable())
        program_.join();
}

void fake_pc::type(std::string_view text)
{
    // Converted first, so that a letter of several UTF-8 bytes becomes one key.
    for (const char character : platform::cp437(text))
        keys_.push_back(platform::character_key(character));
    let_program_run();
}

void fake_pc::press(platform::key pressed, int times)
{
    keys_.insert(keys_.end(), static_cast<std::size_t>(times), pressed);
    let_program_run();
}

void fake_pc::pass(milliseconds time)
{
    time_to_pass_ = time;
    let_program_run();
    // Time that the program didn't use, because it ended or none was running, still goes by.
    uptime_ += std::exchange(time_to_pass_, {});
}

void fake_pc::set_time(const platform::date_time& time)
{
    using namespace std::chrono;
    const sys_days date = year{time.year} / time.month / time.day;
    // wall_time() adds uptime_ again, so it is taken off here. The monotonic clock doesn't jump.
    epoch_ =
        date.time_since_epoch() + hours{time.hour} + minutes{time.minute} + seconds{time.second} - uptime_;
    // What the station directory keeps of a clock that was set still holds.
    platform::pc().clock_offset = {};
    platform::pc().clock_file_seen.clear();
}

void fake_pc::set_adapter(platform::adapter_kind kind, platform::video_mode mode)
{
    adapter_ = kind;
    mode_ = mode;
    platform::video() = {};
    services::dstart();
    services::get_graphics();
}

std::string fake_pc::output() const
{
    auto* const stream = platform::pc().standard_output;
    std::fseek(stream, 0, SEEK_END);
    std::string text(static_cast<std::size_t>(std::ftell(stream)), '\0');
    std::rewind(stream);
    // Cut to what was really read. The seek after it puts the next print at the end again, and is
    // also needed between reading and writing one stream.
    text.resize(std::fread(text.data(), 1, text.size(), stream));
    std::fseek(stream, 0, SEEK_END);
    return text;
}

std::optional<platform::file> fake_pc::turn_of_another(std::string_view name) const
{
    const std::filesystem::path file = files.path(name);
    // For LOGS/TEST.DES this is LOGS/.TEST.DES.turn. The lock is tried once without waiting, and a
    // refusal gives none.
    auto turn = platform::file::open_or_create(
        (file.parent_path() / ('.' + file.filename().string() + ".turn")).string());
    return turn && turn->lock(platform::file::lock_mode::at_once) ? std::move(turn) : std::nullopt;
}

bool fake_pc::ever_showed(std::string_view text) const
{
    const auto wanted = platform::cp437(text);
    return std::ranges::any_of(
        shown_, [&](const std::string& shown) { return shown.find(wanted) != std::string::npos; });
}

std::optional<platform::key> fake_pc::wait_key(std::optional<milliseconds> timeout)
{
    // Without a timeout the deadline is the largest value, which the clock doesn't reach.
    const auto deadline = timeout ? uptime_ + *timeout : milliseconds::max();
    while (keys_.empty()) {
        // A mere poll returns at once: it neither gives up the turn nor counts as a wakeup.
        if (timeout == milliseconds::zero())
            return std::nullopt;
        // Goes to the deadline or to the end of the time given, whichever is nearer. With
        // pass(1000 ms) and a program that waits 300 ms at a time, it wakes at 300, 600 and 900;
        // the last 100 are used up in the fourth wait, which then gives back the turn.
        const auto step = std::min(time_to_pass_, deadline - uptime_);
        uptime_ += step;
        time_to_pass_ -= step;
        if (uptime_ >= deadline) {
            ++wakeups;
            return std::nullopt;
        }
        if (running_ && !stopping_)
            hand_over(false);
        // Asked again after the turn comes back, since stop() may have given it. Without a program
        // thread no one could add keys, so a dialog called directly ends here too.
        if (!running_ || stopping_)
            throw power_off{};
    }
    const auto next = keys_.front();
    keys_.pop_front();
    return next;
}

void fake_pc::hand_over(bool to_program)
{
    std::unique_lock lock(mutex_);
    programs_turn_ = to_program;
    turn_changed_.notify_all();
    // A program that ends also sets programs_turn_ to false, which releases a waiting test.
    turn_changed_.wait(lock, [&] { return programs_turn_ != to_program; });
}

void fake_pc::let_program_run()
{
    // With no program there would be no one to give the turn back, and the wait would not end.
    if (running_)
        hand_over(true);
}

} // namespace support
