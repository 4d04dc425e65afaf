#pragma once

// The guarded heap. It knows every live block and never returns null: a fault stops the program for good
// and names its cause in Morse code, since the screen may be in any state by then.

#include <cstddef>
#include <vector>

namespace core {

/// Room for a block per QSO on twelve full bands, and for all else.
constexpr std::size_t default_heap_slots = std::size_t{13} * 65536;

/// Sets how many blocks may be live at once.
void sec_start(std::size_t slots = default_heap_slots);

void* sec_alloc(std::size_t size);

/// Null is ignored.
void sec_free(void* block);

/// The number of live blocks.
std::size_t alloc_cnt();

/// The bytes that can still be had.
std::size_t sec_available();

/// "M": the heap is exhausted.
[[noreturn]] void sec_mem();
/// "F": the table of blocks is full.
[[noreturn]] void sec_list_full();
/// "?": a block was freed that is not in the table.
[[noreturn]] void sec_unknown();

template <class T>
struct guarded_allocator {
    using value_type = T;

    guarded_allocator() = default;
    template <class Other>
    guarded_allocator(const guarded_allocator<Other>& /*other*/)
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(sec_alloc(count * sizeof(T))); }
    void deallocate(T* block, std::size_t /*count*/) { sec_free(block); }

    bool operator==(const guarded_allocator&) const = default;
};

template <class T>
using guarded_vector = std::vector<T, guarded_allocator<T>>;

} // namespace core
