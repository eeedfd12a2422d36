#pragma once

#include <cstdint>

namespace engine {

// The memory this process uses, in bytes: the heap's blocks in use, the resident set, and what the graphics
// driver holds for it (0 here: the SDL renderer's textures live in the process's own memory).
struct ProcessMemory {
    std::uint64_t heapInUse = 0;
    std::uint64_t resident = 0;
    std::uint64_t graphics = 0;
};

ProcessMemory ReadProcessMemory();

}  // namespace engine
