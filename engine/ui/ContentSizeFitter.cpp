/*
 * Turns each constrained axis into a size: it picks the fit mode, refreshes this object's layout
 * inputs for that axis, then resizes the rect to the minimum or preferred result. An unconstrained
 * axis returns before anything is computed, so its size is left alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ContentSizeFitter::FitAlongAxis(int axis) {
    FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
    if (mode == FitMode::Unconstrained)
        return;
    RectTransform& rect = RequireRectTransform(*this);
    // The sizes of the elements on this object, freshly computed for this axis.
    for (const auto& component : GetGameObject().Components())
        if (auto* element = dynamic_cast<ILayoutElement*>(component.get());
            element && component->IsActiveAndEnabled()) {
            if (axis == 0)
                element->CalculateLayoutInputHorizontal();
            else
                element->CalculateLayoutInputVertical();
        }
    // Read only after the loop above, so the size comes from this call's inputs.
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                          : LayoutUtility::GetPreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(static_cast<Axis>(axis), size);
}

}  // namespace engine::ui
