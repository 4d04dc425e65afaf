#pragma once

// The memory of a real-mode PC and the interrupts that manage it. It needs nothing else of the platform, so
// that MEMTASTR can carry it along.

#include "platform/memory/address_space.h"
#include "platform/memory/dos_memory.h"
#include "platform/memory/ems_driver.h"
#include "platform/memory/xms_driver.h"

#include <optional>

namespace platform {

struct memory_system {
    address_space first_megabyte;
    dos_memory dos;
    /// The tests take these away.
    std::optional<xms_driver> xms{first_megabyte};
    std::optional<ems_driver> ems{first_megabyte};
};

memory_system& memory();

/// Starts afresh, with all memory free. Pointers into the old memory are void.
void reset_memory();

/// DOS.
registers int21(registers cpu);
/// The multiplex interrupt, which the XMS driver answers.
registers int2f(registers cpu);
/// The EMS driver. Without one, every call fails.
registers int67(registers cpu);

/// The segment of the vector of interrupt 67h.
std::uint16_t int67_segment();

} // namespace platform
