/*
 * Serves the interrupts of the four ports. Each handler passes its port from `com` to serve(),
 * which finds the cause, moves bytes between the UART and the port's rings, and ends the interrupt
 * last. Only rx_write and tx_read move here; the opposite indices are just compared.
 */
#include "services/sio_ints.h"

#include "platform/interrupt_controller.h"
#include "platform/uart.h"

namespace services {
namespace {

using pic = platform::interrupt_controller;
using platform::read_port;
using platform::uart;
using platform::write_port;

void receive_all(port_des& p)
{
    // One interrupt may stand for several waiting bytes, so this reads until the UART has none
    // left.
    while ((read_port(p.base + uart::line_status) & uart::data_ready) != 0) {
        p.rx_buf[p.rx_write] = static_cast<char>(read_port(p.base + uart::data));
        advance(p.rx_write, p.rx_size);
        if (p.rx_write == p.rx_read)
            ++p.error;
        ++p.rx_sum;
    }
}

void end_interrupt(int irq)
{
    const bool cascaded = irq >= pic::lines;
    if (cascaded)
        write_port(pic::second_command_port, pic::end_of_interrupt + irq % pic::lines);
    write_port(pic::first_command_port, pic::end_of_interrupt + (cascaded ? pic::cascade_line : irq));
}

void serve(port_des& p)
{
    const auto status = read_port(p.base + uart::line_status);
    switch (static_cast<uart::cause>(read_port(p.base + uart::interrupt_id) & uart::cause_bits)) {
    case uart::cause::line_error:
        if ((status & uart::any_error) != 0)
            ++p.error;
        break;
    case uart::cause::received_data: receive_all(p); break;
    case uart::cause::transmitter_empty: transmit_next(p); break;
    case uart::cause::none: break;
    }
    end_interrupt(p.irq);
}

} // namespace

void sio_int1()
{
    // The entry must be set whenever this interrupt can come.
    serve(*com[1]);
}

void sio_int2()
{
    serve(*com[2]);
}

void sio_int3()
{
    serve(*com[3]);
}

void sio_int4()
{
    serve(*com[4]);
}

void transmit_next(port_des& p)
{
    p.tx_empty = p.tx_read == p.tx_write;
    if (p.tx_empty)
        return;
    write_port(p.base + uart::data, static_cast<std::uint8_t>(p.tx_buf[p.tx_read]));
    advance(p.tx_read, p.tx_size);
    ++p.tx_sum;
}

} // namespace services
