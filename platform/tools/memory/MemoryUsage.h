#pragma once

#include <optional>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/Text.h"
#include "platform/tools/memory/DebugMemoryTab.h"
#include "platform/tools/memory/MemoryChecker.h"

namespace Orvanta::MemoryTool::Scripts {

// The memory line of the tool's canvas, showing the memory in use when it is made; tapping it shows or hides
// the memory tab. Its per-frame update does nothing.
class MemoryUsage : public engine::Component {
  public:
    MemoryUsage(engine::Ref<engine::ui::Text> text, engine::Ref<DebugMemoryTab> debugMemoryTab)
        : _text(std::move(text)), _debugMemoryTab(std::move(debugMemoryTab)) {}

    float updateInterval = 1;

    // Shows the tab when it is hidden and hides it when it is shown.
    void OnClick();

  protected:
    void Awake() override;

  private:
    engine::Ref<engine::ui::Text> _text;
    engine::Ref<DebugMemoryTab> _debugMemoryTab;
    std::optional<MemoryChecker> _checker;
};

}  // namespace Orvanta::MemoryTool::Scripts
