#include "services/sio.h"

#include "platform/clock.h"
#include "platform/interrupt_controller.h"
#include "platform/uart.h"
#include "services/sio_ints.h"

#include <algorithm>

namespace services {
namespace {

using pic = platform::interrupt_controller;
using platform::uart;
using platform::write_port;

constexpr std::uint16_t default_ring_size = 4096;

constexpr std::array<std::uint16_t, last_com_port + 1> def_base = {0, 0x3F8, 0x2F8, 0x3E8, 0x2E8};
constexpr std::array<std::uint8_t, last_com_port + 1> def_irq = {0, 4, 3, 4, 3};
constexpr std::array<platform::interrupt_handler, last_com_port + 1> handlers = {nullptr, sio_int1, sio_int2,
                                                                                 sio_int3, sio_int4};
constexpr std::array<std::uint8_t, 16> int_table = {0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,
                                                    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77};

bool has_divisor(std::uint32_t baudrate)
{
    return baudrate != 0 && baudrate <= uart::top_speed && uart::top_speed / baudrate <= UINT16_MAX;
}

bool is_free(int number)
{
    return number >= 1 && number <= last_com_port && (com[number] == nullptr || !com[number]->used);
}

void make_rings(port_des& p)
{
    for (auto* const size : {&p.rx_size, &p.tx_size})
        if (*size == 0)
            *size = default_ring_size;
    p.rx_buf.resize(p.rx_size);
    p.tx_buf.resize(p.tx_size);
    p.rx_read = p.rx_write = p.tx_read = p.tx_write = p.error = 0;
    p.rx_sum = p.tx_sum = 0;
}

void set_up_uart(port_des& p)
{
    const auto divisor = uart::top_speed / p.baudrate;
    write_port(p.base + uart::line_control, uart::divisor_access | uart::format_8n1);
    write_port(p.base + uart::divisor_low, divisor & 0xFF);
    write_port(p.base + uart::divisor_high, divisor >> 8);
    write_port(p.base + uart::line_control, uart::format_8n1);
    write_port(p.base + uart::fifo_control,
               uart::fifos_on | uart::clear_rx | uart::clear_tx | uart::trigger_at_8);
    p.tx_empty = true;
    write_port(p.base + uart::interrupt_enable,
               uart::on_data | uart::on_transmitter_empty | uart::on_line_status);
    write_port(p.base + uart::modem_control, uart::out2);
}

void set_masked(int irq, bool masked)
{
    const platform::interrupts_disabled guard;
    const auto port = irq < pic::lines ? pic::first_mask_port : pic::second_mask_port;
    const int bit = 1 << irq % pic::lines;
    const int mask = platform::read_port(port);
    write_port(port, masked ? mask | bit : mask & ~bit);
}

/// Ports that share an IRQ may close in any order; none may be left to restore a closed port's handler.
void restore_vector(const port_des& p)
{
    const auto heir = std::ranges::find_if(com, [&](const port_des* other) {
        return other != nullptr && other->old_handler == handlers[p.com];
    });
    if (heir != com.end())
        (*heir)->old_handler = p.old_handler;
    else
        platform::exchange_vector(int_table[p.irq], p.old_handler);
}

} // namespace

port_des::~port_des()
{
    sio_close_port(*this);
}

bool sio_init_port(port_des& p)
{
    if (!is_free(p.com) || p.irq >= int_table.size() || !has_divisor(p.baudrate))
        return false;
    if (p.irq == 0)
        p.irq = def_irq[p.com];
    if (p.base == 0)
        p.base = def_base[p.com];
    if (!platform::plug_in_uart(p.com, p.base, p.irq))
        return false;

    make_rings(p);
    com[p.com] = &p;
    p.old_handler = platform::exchange_vector(int_table[p.irq], handlers[p.com]);
    set_up_uart(p);
    set_masked(p.irq, false);
    p.used = true;
    return true;
}

void sio_close_port(port_des& p)
{
    if (!p.used)
        return;
    set_masked(p.irq, true);
    restore_vector(p);
    write_port(p.base + uart::interrupt_enable, 0);
    write_port(p.base + uart::modem_control, 0);
    platform::unplug_uart(p.base);
    com[p.com] = nullptr;
    p.rx_buf = core::guarded_vector<char>();
    p.tx_buf = core::guarded_vector<char>();
    p.used = false;
}

void sio_tx(port_des& p, std::string_view bytes)
{
    if (!p.used)
        return;
    const platform::interrupts_disabled guard;
    for (const char byte : bytes) {
        p.tx_buf[p.tx_write] = byte;
        advance(p.tx_write, p.tx_size);
        if (p.tx_write == p.tx_read)
            ++p.error;
    }
    if (p.tx_empty)
        transmit_next(p);
}

std::string sio_rx(port_des& p, std::size_t count)
{
    std::string bytes;
    while (p.used && bytes.size() < count) {
        if (p.rx_read == p.rx_write && !sio_wait(p, platform::uptime() + std::chrono::hours{1}))
            continue;
        bytes += p.rx_buf[p.rx_read];
        advance(p.rx_read, p.rx_size);
    }
    return bytes;
}

std::uint16_t sio_rx_bytes(const port_des& p)
{
    if (!p.used)
        return 0;
    platform::deliver_interrupts();
    return static_cast<std::uint16_t>((p.rx_write + p.rx_size - p.rx_read) % p.rx_size);
}

bool sio_wait(const port_des& p, std::chrono::milliseconds deadline)
{
    while (sio_rx_bytes(p) == 0) {
        const auto left = deadline - platform::uptime();
        if (left <= left.zero())
            return false;
        platform::wait_for_interrupt(p.base, left);
    }
    return true;
}

} // namespace services
