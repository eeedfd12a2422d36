/*
 * Finds the scaler from a component upward; without one, or if its transform is no RectTransform,
 * the result is null.
 */
#include "ui/screen/ScreenRoot.h"

#include "engine/ui/CanvasScaler.h"

namespace Orvanta::UI {

engine::ui::RectTransform* FindScalerRoot(const engine::Component& component) {
    auto* scaler = component.GetComponentInParent<engine::ui::CanvasScaler>(true);
    return scaler ? dynamic_cast<engine::ui::RectTransform*>(&scaler->GetTransform()) : nullptr;
}

}  // namespace Orvanta::UI
