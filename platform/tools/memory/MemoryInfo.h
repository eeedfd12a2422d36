#pragma once

#include <cstdint>
#include <string>

namespace Orvanta::MemoryTool::Scripts::Check {

// The memory in use, in mebibytes (rounded down): the heap, everything the engine's process holds, and the
// graphics driver's part.
struct MemoryInfo {
    std::int64_t Managed = 0;
    std::int64_t Engine = 0;
    std::int64_t Graphics = 0;

    // The process's figures now.
    static MemoryInfo Sample();
    // Each figure the larger of the two.
    MemoryInfo Max(const MemoryInfo& other) const;
    // "Managed 12 MB / Engine 80 MB / Graphics 0 MB", or with line breaks for "\n".
    std::string ToString(const std::string& separator = " / ") const;

    bool operator==(const MemoryInfo&) const = default;
};

}  // namespace Orvanta::MemoryTool::Scripts::Check
