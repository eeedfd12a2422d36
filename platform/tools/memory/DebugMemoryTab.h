#pragma once

#include <utility>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/tools/memory/MemoryChecker.h"

namespace Orvanta::MemoryTool::Scripts {

// The tab on which a tester provokes memory pressure: buttons to release memory, to allocate a texture's
// worth or 30 MiB of heap and drop it, to take a snapshot and to switch the automatic snapshot. It shows the
// memory in use when it is made; its per-frame update does nothing.
class DebugMemoryTab : public engine::Component {
  public:
    struct Parts {
        engine::Ref<engine::ui::Text> memoryInfo;
        engine::Ref<engine::ui::Text> autoSnapshotText;
        engine::Ref<engine::ui::Button> gcUnloadButton;
        engine::Ref<engine::ui::Button> gcButton;
        engine::Ref<engine::ui::Button> unloadButton;
        engine::Ref<engine::ui::Button> snapshotButton;
        engine::Ref<engine::ui::Button> allocateHeapButton;
        engine::Ref<engine::ui::Button> allocateTextureButton;
        engine::Ref<engine::ui::Button> autoSnapshotButton;
    };

    static constexpr int kTextureSide = 4096;
    static constexpr int kHeapBytes = 1024 * 1024 * 30;

    explicit DebugMemoryTab(Parts parts) : _parts(std::move(parts)) {}

    bool AutoSnapshot() const { return _autoSnapshot; }

    // Hands the heap's free memory back to the system; the program has no garbage collector.
    static void CollectGarbage();
    // The engine keeps every asset it loaded for the run: there is nothing unused to unload.
    static void UnloadUnusedAssets() {}
    // A 4096 x 4096 texture of 32-bit RGBA pixels, made and dropped.
    static void AllocateTexture();
    // 31,457,280 bytes appended to a list made with room for them, then dropped.
    static void AllocateHeap();

  protected:
    void Awake() override;

  private:
    void FlipAutoSnapshot();

    Parts _parts;
    MemoryChecker _memoryChecker{1};
    bool _autoSnapshot = false;
};

}  // namespace Orvanta::MemoryTool::Scripts
