#pragma once

// MEMTASTR: conventional, upper, extended (XMS) and expanded (EMS) memory.
// Call xinit() before any XMS or EMS function, and xshutdown() at the end.

#include <array>
#include <cstddef>
#include <cstdint>

/// Supplied by the program that links the library. It hears of every step: the operation's name, and a
/// message in code page 437.
[[gnu::format(printf, 2, 3)]] void trace_msg(const char* function, const char* format, ...);

namespace platform {
struct registers;
}

namespace memtastr {

/// Without a driver, all of it is 0.
struct xms_ib {
    bool inst = false;
    /// `use_xms`.
    bool used = false;
    /// The largest free block, in KB.
    std::uint16_t free = 0;
    /// The XMS version and the driver's revision, in BCD.
    std::uint8_t ver_hi = 0;
    std::uint8_t ver_lo = 0;
    std::uint8_t rev_hi = 0;
    std::uint8_t rev_lo = 0;
};

/// Without a working driver, all of it is 0. A driver that fails to give its free pages or its version is
/// still there, with 0 for what it did not tell.
struct ems_ib {
    bool inst = false;
    /// `use_ems`.
    bool used = false;
    /// In KB.
    std::uint16_t free = 0;
    std::uint8_t ver_hi = 0;
    std::uint8_t ver_lo = 0;
    /// The segment of the page frame.
    std::uint16_t startseg = 0;
};

#pragma pack(push, 2)
/// A move as the XMS driver takes it. Handle 0 is conventional memory, and its offset a far address.
struct xms_cb {
    std::uint32_t size = 0;
    std::uint16_t src_handle = 0;
    std::uint32_t src_ofs = 0;
    std::uint16_t dest_handle = 0;
    std::uint32_t dest_ofs = 0;
};
#pragma pack(pop)

/// What the program wishes to use. The library only reports it.
inline bool use_xms = false;
inline bool use_ems = false;

inline bool xms_inst = false;
/// Any EMS call that fails clears it.
inline bool ems_inst = false;
/// The four 16 KB pages of the EMS page frame, one behind the other.
inline std::array<std::byte*, 4> ems_frame{};
/// The number of live lowalloc() blocks.
inline std::int32_t alloc_counter = 0;
/// The state of the UMB link that xshutdown() sets: the one found if xinit() linked the UMBs, else off.
inline bool dos_umb_link = false;
/// The XMS driver's entry point, and the last move handed to it.
inline void (*xms_service)(platform::registers&) = nullptr;
inline xms_cb block;

/// Looks for the drivers. With `use_umb`, DOS 5 and later also hand out upper memory blocks.
void xinit(bool use_umb);
void xshutdown();

/// Conventional memory, in whole paragraphs of 16 bytes. Null if there is no such block.
void* lowalloc(std::uint32_t bytes);
/// Null is ignored.
void lowfree(void* pointer);
/// The largest free block, in paragraphs.
std::uint16_t low_get_free();
/// The block's segment, or 0.
std::uint16_t _xdosalloc(std::uint16_t paras);
void _xdosfree(std::uint16_t segment);

xms_ib xms_info();
/// The largest free block, in KB.
std::uint16_t xms_get_free();
/// The handle of a block, or 0.
std::uint16_t xms_alloc(std::uint16_t kilobytes);
void xms_free(std::uint16_t handle);

/// Copy between any memory of the program and an XMS block. An odd size is rounded up to even, so both sides
/// need room for one byte more. A move that would leave the block copies nothing.
void xms_moveto(const void* source, std::uint16_t handle, std::uint32_t offset, std::uint32_t size);
void xms_movefrom(std::uint16_t handle, std::uint32_t offset, void* destination, std::uint32_t size);

ems_ib ems_info();
/// The number of free pages, or 0.
std::uint16_t ems_get_free();
/// The handle of so many pages of 16 KB, or 0.
std::uint16_t ems_alloc(std::uint16_t pages);
/// Makes a page of the handle appear at `ems_frame[physical]`.
void ems_setmap(std::uint16_t handle, std::uint16_t logical, std::uint8_t physical);
void ems_free(std::uint16_t handle);

} // namespace memtastr
