#pragma once

#include <cstddef>

namespace platform {

/// In bytes.
struct MemoryUse {
    std::size_t allocated = 0;  ///< in use by the game
    std::size_t reserved = 0;   ///< taken from the system, in use or not
    std::size_t system = 0;     ///< that the device has
};

MemoryUse MeasureMemory();

}  // namespace platform
