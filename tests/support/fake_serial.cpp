/*
 * Puts itself in place of the PC's serial sockets when constructed and restores the previous ones
 * when destroyed. A line opened in between keeps a reference to the fake, so what the program sets
 * or sends lands in the fake's public fields, where a test can read it.
 */
#include "support/fake_serial.h"

#include "platform/pc.h"

#include <utility>

namespace support {

class fake_serial::line final : public platform::serial_line {
public:
    explicit line(fake_serial& far_end) : far_end_(far_end) {}
    ~line() override { far_end_.open_port = 0; }

    void set_speed(unsigned bits_per_second) override { far_end_.speed = bits_per_second; }
    void set_modem_lines(bool dtr, bool rts) override { far_end_.dtr_or_rts = dtr || rts; }

    void send(char byte) override
    {
        far_end_.sent += byte;
        if (far_end_.answer)
            far_end_.incoming.bytes += far_end_.answer(byte);
    }

    platform::line_input receive(std::chrono::milliseconds timeout) override
    {
        // Time passes only when nothing is waiting. Whatever has arrived by the end of the sleep
        // is still returned by this same call.
        if (far_end_.incoming.bytes.empty())
            platform::pc().clock->sleep(timeout);
        return std::exchange(far_end_.incoming, {});
    }

private:
    fake_serial& far_end_;
};

fake_serial::fake_serial() : real_sockets_(std::exchange(platform::pc().sockets, this)) {}

fake_serial::~fake_serial()
{
    platform::pc().sockets = real_sockets_;
}

std::unique_ptr<platform::serial_line> fake_serial::open(int com)
{
    open_port = com;
    return std::make_unique<line>(*this);
}

} // namespace support
