/*
 * Wraps malloc() and free() with a table of live blocks, which enforces a limit on their number
 * and on their total size. sec_alloc() enters each block with its size, and sec_free() looks it up
 * there before releasing it. The table and the byte count change together, so sec_available()
 * follows from them at once. A failed check ends in halt(), which reports the cause and then
 * repeats its Morse signs without end.
 */
#include "core/secmem.h"

#include "platform/pc.h"
#include "platform/process.h"

#include <cstdlib>
#include <string_view>
#include <unordered_map>

namespace core {
namespace {

constexpr std::size_t heap_size = std::size_t{512} << 20;

struct block_table {
    /// The size of every live block, by its address.
    std::unordered_map<void*, std::size_t> ptr_list;
    std::size_t slots = default_heap_slots;
    std::size_t bytes = 0;
};

// Built at the first call, so it also serves statics that allocate before main() starts.
block_table& heap()
{
    // Never destroyed, so that other statics may still free their blocks at exit.
    static auto& table = *new block_table;
    return table;
}

/// Goes to the speaker directly: sound() would take the screen again.
[[noreturn]] void halt(std::string_view cause, std::string_view morse)
{
    using std::chrono::milliseconds;
    platform::report_failure(cause);
    for (;;) {
        for (std::size_t sign = 0; sign < morse.size(); ++sign) {
            platform::pc().speaker->tone(800, milliseconds{morse[sign] == '-' ? 300 : 100});
            platform::pc().clock->sleep(milliseconds{sign + 1 == morse.size() ? 500 : 100});
        }
    }
}

} // namespace

void sec_start(std::size_t slots)
{
    heap().slots = slots;
}

void* sec_alloc(std::size_t size)
{
    auto& table = heap();
    if (table.ptr_list.size() >= table.slots)
        sec_list_full();
    // Zero bytes become one, since malloc(0) may return null and would look like an exhausted
    // heap. The table still records the size asked for, 0.
    void* block = size <= sec_available() ? std::malloc(size > 0 ? size : 1) : nullptr;
    if (block == nullptr)
        sec_mem();
    table.ptr_list.emplace(block, size);
    table.bytes += size;
    return block;
}

void sec_free(void* block)
{
    if (block == nullptr)
        return;
    auto& table = heap();
    const auto entry = table.ptr_list.find(block);
    if (entry == table.ptr_list.end())
        sec_unknown();
    // The size must be read before the entry is erased.
    table.bytes -= entry->second;
    table.ptr_list.erase(entry);
    std::free(block);
}

std::size_t alloc_cnt()
{
    return heap().ptr_list.size();
}

std::size_t sec_available()
{
    // Cannot wrap below zero, as sec_alloc() grants no more than this.
    return heap_size - heap().bytes;
}

void sec_mem()
{
    halt("Halted: out of memory. Ctrl-C ends the program.", "--");
}

void sec_list_full()
{
    halt("Halted: the table of memory blocks is full. Ctrl-C ends the program.", "..-.");
}

void sec_unknown()
{
    halt("Halted: an unknown memory block was freed. Ctrl-C ends the program.", "..--..");
}

} // namespace core
