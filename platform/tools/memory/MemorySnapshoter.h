#pragma once

namespace Orvanta::MemoryTool::Scripts {

// Takes a memory snapshot for the engine's profiler; no profiler takes snapshots in this build.
class MemorySnapshoter {
  public:
    static void TakeSnapshot() {}
};

}  // namespace Orvanta::MemoryTool::Scripts
