#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/ui/EventData.h"

namespace engine::ui {

struct DrawItem;

// Lets the pointer hit the graphics of the canvas on its object (those whose nearest canvas it is; a nested
// canvas needs a raycaster of its own). Disabling it makes the canvas ignore touches.
class GraphicRaycaster : public Component {
  public:
    // The hits at a screen point among this canvas's graphics, topmost first, appended to results.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results);

  private:
    friend class EventSystem;
    // The same over a drawing list already collected, keeping its depths.
    void Raycast(const std::vector<DrawItem>& drawList, Vector2 screenPoint,
                 std::vector<RaycastResult>& results);
};

}  // namespace engine::ui
