#include "platform/serial_bus.h"

#include "platform/interrupt_controller.h"
#include "platform/pc.h"
#include "platform/uart.h"

#include <array>
#include <list>
#include <utility>

namespace platform {
namespace {

using pic = interrupt_controller;

constexpr int first_vectors = 0x08;
constexpr int second_vectors = 0x70;
constexpr std::uint8_t floating_bus = 0xFF;

struct serial_card {
    std::uint16_t base;
    int irq;
    uart chip;
};

struct mainboard {
    mainboard() { first.mask &= ~(1 << pic::cascade_line); }

    std::list<serial_card> cards;
    pic first;
    pic second;
    std::array<interrupt_handler, 256> vectors{};
    bool interrupts_enabled = true;
};

mainboard& board()
{
    // Never destroyed, so that other statics may still close their ports at exit.
    static auto& instance = *new mainboard;
    return instance;
}

serial_card* card_at(int address)
{
    for (auto& card : board().cards)
        if (address >= card.base && address < card.base + uart::register_count)
            return &card;
    return nullptr;
}

interrupt_handler handler_of(int irq)
{
    return board().vectors[irq < pic::lines ? first_vectors + irq : second_vectors + irq - pic::lines];
}

bool begin_service(int irq)
{
    auto& first = board().first;
    auto& second = board().second;
    const bool cascaded = irq >= pic::lines;
    const int first_line = cascaded ? pic::cascade_line : irq;
    if (!first.admits(first_line) || (cascaded && !second.admits(irq - pic::lines)))
        return false;
    first.begin_service(first_line);
    if (cascaded)
        second.begin_service(irq - pic::lines);
    return true;
}

void run_handlers()
{
    if (!std::exchange(board().interrupts_enabled, false))
        return;
    for (auto& [base, irq, chip] : board().cards) {
        while (chip.requests_interrupt() && handler_of(irq) != nullptr && begin_service(irq)) {
            chip.acknowledge();
            handler_of(irq)();
        }
    }
    board().interrupts_enabled = true;
}

} // namespace

bool plug_in_uart(int com, std::uint16_t base, int irq)
{
    if (card_at(base) != nullptr)
        return false;
    auto line = pc().sockets->open(com);
    if (line == nullptr)
        return false;
    board().cards.push_back({base, irq, uart(std::move(line))});
    return true;
}

void unplug_uart(std::uint16_t base)
{
    board().cards.remove_if([&](const serial_card& card) { return card.base == base; });
}

std::uint8_t read_port(int address)
{
    if (address == pic::first_mask_port)
        return board().first.mask;
    if (address == pic::second_mask_port)
        return board().second.mask;
    auto* const card = card_at(address);
    return card != nullptr ? card->chip.read(address - card->base) : floating_bus;
}

void write_port(int address, std::uint8_t value)
{
    switch (address) {
    case pic::first_command_port: board().first.command(value); break;
    case pic::first_mask_port: board().first.mask = value; break;
    case pic::second_command_port: board().second.command(value); break;
    case pic::second_mask_port: board().second.mask = value; break;
    default:
        if (auto* const card = card_at(address))
            card->chip.write(address - card->base, value);
    }
}

interrupt_handler exchange_vector(std::uint8_t vector, interrupt_handler handler)
{
    return std::exchange(board().vectors[vector], handler);
}

void deliver_interrupts()
{
    for (auto& card : board().cards)
        card.chip.listen({});
    run_handlers();
}

void wait_for_interrupt(std::uint16_t base, std::chrono::milliseconds timeout)
{
    if (auto* const card = card_at(base))
        card->chip.listen(timeout);
    else
        pc().clock->sleep(timeout);
    deliver_interrupts();
}

interrupts_disabled::interrupts_disabled() : were_enabled_(std::exchange(board().interrupts_enabled, false))
{
}

interrupts_disabled::~interrupts_disabled()
{
    board().interrupts_enabled = were_enabled_;
    run_handlers();
}

} // namespace platform
