/*
 * Gives the layout groups their common steps: finding the children to place, storing the sizes
 * computed for an axis, and turning a distance from the parent's edge into a child's anchored
 * rectangle. The sizing and placing helpers work on one axis (0 horizontal, 1 vertical) and keep
 * the child's values on the other, so the two passes can run separately.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Axis.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform& LayoutGroup::OwnRect() const {
    return RequireRectTransform(*this);
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> children;
    for (const auto& child : GetGameObject().Children()) {
        auto* rect = AsRectTransform(&child->GetTransform());
        if (!rect || child->IsDestroyed() || !child->ActiveInHierarchy())
            continue;
        // One enabled ignorer that says so is enough to leave the child out; a disabled one has no
        // say.
        bool ignored = false;
        for (const auto& component : child->Components())
            if (auto* ignorer = dynamic_cast<ILayoutIgnorer*>(component.get());
                ignorer && component->IsActiveAndEnabled() && ignorer->IgnoreLayout())
                ignored = true;
        if (!ignored)
            children.push_back(rect);
    }
    return children;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    Set(_totalMin, axis, min);
    Set(_totalPreferred, axis, preferred);
    Set(_totalFlexible, axis, flexible);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + PaddingOnAxis(axis);
    float available = Get(OwnRect().GetRect().Size(), axis);
    // In a width of 200 with 10 of padding on both sides, content of 100 leaves a surplus of 80;
    // an alignment of 0.5 starts it at 10 + 40 = 50. Content that is too large makes the surplus
    // negative, which moves the start back unless the alignment is 0.
    float surplus = available - required;
    float start = static_cast<float>(axis == 0 ? _padding.left : _padding.top);
    return start + surplus * AlignmentOnAxis(_childAlignment, axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    float pivot = Get(child.Pivot(), axis);
    // Anchored positions grow upwards from the top edge, hence the negative sign: 30 down with
    // size 50 and pivot 0.5 gives -30 - 25 = -55.
    float anchored = axis == 0 ? position + size * pivot : -position - size * (1 - pivot);
    Vector2 upperLeft(0, 1);
    child.SetLayout(upperLeft, upperLeft, child.Pivot(), With(child.AnchoredPosition(), axis, anchored),
                    With(child.SizeDelta(), axis, size));
}

void LayoutGroup::SetChildSizeAlongAxis(RectTransform& child, int axis, float size) {
    Vector2 upperLeft(0, 1);
    child.SetLayout(upperLeft, upperLeft, child.Pivot(), child.AnchoredPosition(),
                    With(child.SizeDelta(), axis, size));
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, Get(child.SizeDelta(), axis));
}

}  // namespace engine::ui
