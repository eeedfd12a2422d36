#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/ui/Canvas.h"

namespace Orvanta::MemoryTool::Scripts {

// The memory tool's own canvas. When made it stays across scene loads, hides the memory tab and deactivates
// itself: the tool starts hidden until a tester shows it.
class MemoryToolCanvas : public engine::Component {
  public:
    MemoryToolCanvas(engine::Ref<engine::GameObject> debugWindowObject,
                     engine::Ref<engine::ui::Canvas> canvas)
        : _debugWindowObject(std::move(debugWindowObject)), _canvas(std::move(canvas)) {}

    // Brings the canvas up (the tab stays as it is).
    void Show() { GetGameObject().SetActive(true); }

    // Makes the tool: the memory line, which opens the tab, and the tab with its buttons, sized for a canvas
    // of the given layout units.
    static MemoryToolCanvas& Create(float width, float height);

  protected:
    void Awake() override;

  private:
    engine::Ref<engine::GameObject> _debugWindowObject;
    engine::Ref<engine::ui::Canvas> _canvas;
};

}  // namespace Orvanta::MemoryTool::Scripts
