/*
 * Connects the tab's buttons to their actions and writes both of its texts, all in Awake. The
 * actions are static and keep nothing, apart from the automatic snapshot switch, whose handler
 * therefore captures the component.
 */
#include "platform/tools/memory/DebugMemoryTab.h"

#include <malloc.h>

#include <cstdint>
#include <memory>

#include "platform/tools/memory/MemorySnapshoter.h"

namespace Orvanta::MemoryTool::Scripts {

void DebugMemoryTab::CollectGarbage() {
    // The argument is the free space to leave at the top of the heap; 0 asks for as little as
    // possible.
    malloc_trim(0);
}

void DebugMemoryTab::AllocateTexture() {
    // 4096 x 4096 x 4 bytes is 64 MiB. make_unique zeroes the array, so the memory is written and
    // not merely reserved.
    auto pixels = std::make_unique<std::uint32_t[]>(static_cast<std::size_t>(kTextureSide) * kTextureSide);
    pixels[0] = 0;
}

void DebugMemoryTab::AllocateHeap() {
    std::vector<std::uint8_t> bytes;
    // Reserving first keeps the vector from growing in steps, which would briefly hold an old and
    // a new buffer together.
    bytes.reserve(kHeapBytes);
    for (int i = 0; i < kHeapBytes; ++i)
        bytes.push_back(static_cast<std::uint8_t>(i));
}

void DebugMemoryTab::Awake() {
    _parts.gcUnloadButton->OnClick().Add([] {
        CollectGarbage();
        UnloadUnusedAssets();
    });
    _parts.gcButton->OnClick().Add(&CollectGarbage);
    _parts.unloadButton->OnClick().Add(&UnloadUnusedAssets);
    _parts.allocateTextureButton->OnClick().Add(&AllocateTexture);
    _parts.allocateHeapButton->OnClick().Add(&AllocateHeap);
    _parts.snapshotButton->OnClick().Add(&MemorySnapshoter::TakeSnapshot);
    _parts.autoSnapshotButton->OnClick().Add([this] { FlipAutoSnapshot(); });
    Check::MemoryInfo current;
    // The result can be ignored: current is filled whether or not the check reports.
    _memoryChecker.Check(current);
    _parts.memoryInfo->SetText(current.ToString("\n"));
    _parts.autoSnapshotText->SetText("Auto Snapshot OFF");
}

void DebugMemoryTab::FlipAutoSnapshot() {
    _autoSnapshot = !_autoSnapshot;
    _parts.autoSnapshotText->SetText(std::string("Auto Snapshot ") + (_autoSnapshot ? "ON" : "OFF"));
}

}  // namespace Orvanta::MemoryTool::Scripts
