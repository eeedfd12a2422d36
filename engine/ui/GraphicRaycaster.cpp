/*
 * Finds the graphics of one canvas under a screen point. The public Raycast collects a draw list
 * and hands it to the private overload, where a hit's depth is its index in that list, so depths
 * compare only between hits from the same list.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    Raycast(UiSystem::Current().DrawList(), screenPoint, results);
}

void GraphicRaycaster::Raycast(const std::vector<DrawItem>& drawList, Vector2 screenPoint,
                               std::vector<RaycastResult>& results) {
    if (!IsActiveAndEnabled())
        return;
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas)
        return;
    // Runs backwards because later items draw on top. The cast to int makes an empty list start at
    // -1 and skip the loop.
    for (int depth = static_cast<int>(drawList.size()) - 1; depth >= 0; --depth) {
        const DrawItem& item = drawList[depth];
        if (item.canvas != canvas || !item.graphic->IsRaycastHit(screenPoint))
            continue;
        RaycastResult hit;
        hit.gameObject = item.graphic->GetGameObject();
        hit.graphic = item.graphic;
        hit.module = this;
        hit.depth = depth;
        hit.sortingOrder = item.sortingOrder;
        hit.screenPosition = screenPoint;
        results.push_back(std::move(hit));
    }
}

}  // namespace engine::ui
