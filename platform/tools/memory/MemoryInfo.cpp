/*
 * Converts the process's byte counts to whole mebibytes, and merges or prints such readings.
 */
#include "platform/tools/memory/MemoryInfo.h"

#include <algorithm>

#include "engine/platform/ProcessMemory.h"

namespace Orvanta::MemoryTool::Scripts::Check {
namespace {

constexpr std::uint64_t kMebibyte = 1024 * 1024;

std::int64_t Mebibytes(std::uint64_t bytes) {
    // The division comes before the cast and drops the remainder: 1,572,864 bytes give 1.
    return static_cast<std::int64_t>(bytes / kMebibyte);
}

}  // namespace

MemoryInfo MemoryInfo::Sample() {
    const engine::ProcessMemory memory = engine::ReadProcessMemory();
    // The values are matched to the fields by position, so this order must follow their
    // declaration.
    return {Mebibytes(memory.heapInUse), Mebibytes(memory.resident), Mebibytes(memory.graphics)};
}

MemoryInfo MemoryInfo::Max(const MemoryInfo& other) const {
    // The figures are compared separately, so the result may match neither reading: {30, 90, 5}
    // and {20, 120, 7} give {30, 120, 7}.
    return {std::max(Managed, other.Managed), std::max(Engine, other.Engine),
            std::max(Graphics, other.Graphics)};
}

std::string MemoryInfo::ToString(const std::string& separator) const {
    return "Managed " + std::to_string(Managed) + " MB" + separator + "Engine " + std::to_string(Engine) +
           " MB" + separator + "Graphics " + std::to_string(Graphics) + " MB";
}

}  // namespace Orvanta::MemoryTool::Scripts::Check
