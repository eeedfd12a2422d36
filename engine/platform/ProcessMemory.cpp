/*
 * Takes the heap figure from glibc's allocator and the resident size from /proc, leaving graphics
 * at zero.
 */
#include "engine/platform/ProcessMemory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace engine {

ProcessMemory ReadProcessMemory() {
    ProcessMemory memory;
    const struct mallinfo2 heap = mallinfo2();
    // Blocks in the arenas and blocks mapped on their own are counted separately, so both are
    // added.
    memory.heapInUse = heap.uordblks + heap.hblkhd;
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0;
    std::uint64_t residentPages = 0;
    // The counts are in pages: 1000 resident pages of 4096 bytes give 4096000. If reading fails,
    // resident stays 0.
    if (statm >> size >> residentPages)
        memory.resident = residentPages * static_cast<std::uint64_t>(sysconf(_SC_PAGE_SIZE));
    return memory;
}

}  // namespace engine
