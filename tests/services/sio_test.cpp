/*
 * Runs the serial port services against a simulated line, interrupt controller and vector table.
 * Opening a port hooks its interrupt and unmasks it; sio_tx and sio_rx then work on rings that the
 * interrupts empty and fill; closing has to undo all of it. The tests compare what went over the
 * wire, the port's counters, and the masks and vectors before and after.
 */
#include "platform/interrupt_controller.h"
#include "services/sio_ints.h"
#include "support/fake_serial.h"
#include "support/pc_test.h"

namespace services {
namespace {

using pic = platform::interrupt_controller;

class sio : public support::pc_test {
protected:
    // The port's irq and ring sizes have to be set before this call.
    static bool open(port_des& p, std::uint8_t number, std::uint32_t baudrate = 9600)
    {
        p.com = number;
        p.baudrate = baudrate;
        return sio_init_port(p);
    }

    // The second controller's mask is the high byte, so bit n belongs to interrupt n.
    static int masks()
    {
        return platform::read_port(pic::second_mask_port) << 8 | platform::read_port(pic::first_mask_port);
    }

    static platform::interrupt_handler vector_at(std::uint8_t number)
    {
        // Reading a vector means exchanging it, so it is empty until the next line puts it back.
        const auto handler = platform::exchange_vector(number, nullptr);
        platform::exchange_vector(number, handler);
        return handler;
    }

    support::fake_serial wire;
    port_des port;
};

TEST_F(sio, every_port_talks_through_its_own_interrupt_and_leaves_no_trace)
{
    // A wanted_irq of 0 leaves the port its usual interrupt. Interrupts below 8 have their vectors
    // from 0x08 on, the others from 0x70 on: 10 gives 0x72.
    const struct {
        std::uint8_t com;
        std::uint8_t wanted_irq;
        unsigned speed;
        int base;
        int irq;
        std::uint8_t vector;
        platform::interrupt_handler handler;
    } cases[] = {{1, 0, 9600, 0x3F8, 4, 0x0C, sio_int1},
                 {2, 0, 300, 0x2F8, 3, 0x0B, sio_int2},
                 {3, 10, 115200, 0x3E8, 10, 0x72, sio_int3},
                 {4, 0, 14400, 0x2E8, 3, 0x0B, sio_int4}};
    const auto masks_before = masks();
    const auto blocks_before = core::alloc_cnt();
    wire.answer = [](char byte) { return std::string(2, byte); };

    for (const auto& test : cases) {
        SCOPED_TRACE(int{test.com});
        port_des p;
        p.irq = test.wanted_irq;
        ASSERT_TRUE(open(p, test.com, test.speed));
        EXPECT_EQ(wire.open_port, test.com);
        EXPECT_EQ(wire.speed, test.speed);
        EXPECT_FALSE(wire.dtr_or_rts);
        EXPECT_EQ(p.base, test.base);
        EXPECT_EQ(masks() ^ masks_before, 1 << test.irq);
        EXPECT_EQ(vector_at(test.vector), test.handler);

        sio_tx(p, "abc");
        ASSERT_EQ(sio_rx_bytes(p), 6);
        EXPECT_EQ(sio_rx(p, 6), "aabbcc");

        sio_close_port(p);
        EXPECT_EQ(wire.open_port, 0);
        EXPECT_EQ(masks(), masks_before);
        EXPECT_EQ(vector_at(test.vector), nullptr);
        EXPECT_EQ(core::alloc_cnt(), blocks_before);
    }
}

TEST_F(sio, only_an_idle_transmitter_is_started_by_hand)
{
    ASSERT_TRUE(open(port, 1));
    {
        const platform::interrupts_disabled guard;
        sio_tx(port, "abc");
        sio_tx(port, "de");
        // The first byte goes out by hand and the rest waits in the ring. The second call must not
        // start the transmitter again.
        EXPECT_EQ(wire.sent, "a");
    }
    EXPECT_EQ(wire.sent, "abcde");
    EXPECT_EQ(port.tx_sum, 5);
    EXPECT_TRUE(port.tx_empty);
}

TEST_F(sio, rings_wrap_and_faults_are_only_counted)
{
    port.rx_size = port.tx_size = 8;
    ASSERT_TRUE(open(port, 2));
    for (const std::string text : {"123456", "7654321"}) {
        wire.incoming = {text};
        ASSERT_EQ(sio_rx_bytes(port), text.size());
        sio_tx(port, sio_rx(port, text.size()));
    }
    EXPECT_EQ(wire.sent, "1234567654321");
    EXPECT_EQ(port.error, 0);

    // Ten bytes overrun a ring of eight: the first eight are lost and "ij" is left, counted as one
    // error.
    wire.incoming = {"abcdefghij"};
    EXPECT_EQ(sio_rx(port, sio_rx_bytes(port)), "ij");
    EXPECT_EQ(port.error, 1);
    sio_tx(port, "ABCDEFGHIJ");
    EXPECT_EQ(wire.sent, "1234567654321IJ");
    EXPECT_EQ(port.error, 2);

    wire.incoming = {"?", true};
    EXPECT_EQ(sio_rx(port, 1), "?");
    EXPECT_EQ(port.error, 3);
    // The bytes lost count as well: 13 + 10 + 1.
    EXPECT_EQ(port.rx_sum, 24);
}

TEST_F(sio, a_port_opens_once_and_ports_on_one_irq_close_in_any_order)
{
    port_des other;
    ASSERT_TRUE(open(port, 1));
    EXPECT_FALSE(open(other, 1));
    ASSERT_TRUE(open(other, 3));
    // Closed in the order of opening. Merely restoring the handler found at opening would leave
    // the first port's behind.
    sio_close_port(port);
    sio_close_port(other);
    EXPECT_EQ(vector_at(0x0C), nullptr);
}

} // namespace
} // namespace services
