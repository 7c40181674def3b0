/*
 * Sums the C library's heap figures; blocks mapped singly (`hblkhd`) lie outside the arena, so
 * both sums add them.
 */
#include "platform/services/memory.h"

#include <malloc.h>
#include <unistd.h>

namespace platform {

MemoryUse MeasureMemory() {
    const struct mallinfo2 heap = mallinfo2();
    return {heap.uordblks + heap.hblkhd, heap.arena + heap.hblkhd,
            static_cast<std::size_t>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE))};
}

}  // namespace platform
