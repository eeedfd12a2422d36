#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class RectTransform;

// Whole-unit insets from the four edges of a rectangle.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// The base of the layout groups: a component that places its children (the active children with a
// RectTransform that do not ignore layout) inside its rectangle less the padding, and reports the sizes that
// needs as its own layout sizes. A child it places is anchored to the parent's upper-left corner.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
  public:
    RectOffset Padding() const { return _padding; }
    void SetPadding(RectOffset padding) { LayoutRebuilder::SetLayoutProperty(*this, _padding, padding); }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) {
        LayoutRebuilder::SetLayoutProperty(*this, _childAlignment, alignment);
    }

    float MinWidth() const override { return _totalMin.x; }
    float PreferredWidth() const override { return _totalPreferred.x; }
    float FlexibleWidth() const override { return _totalFlexible.x; }
    float MinHeight() const override { return _totalMin.y; }
    float PreferredHeight() const override { return _totalPreferred.y; }
    float FlexibleHeight() const override { return _totalFlexible.y; }
    int LayoutPriority() const override { return 0; }

  protected:
    LayoutGroup() : Component(kLayoutGroupRole) {}
    RectTransform& OwnRect() const;
    std::vector<RectTransform*> RectChildren() const;
    float TotalMinSize(int axis) const { return axis == 0 ? _totalMin.x : _totalMin.y; }
    float TotalPreferredSize(int axis) const { return axis == 0 ? _totalPreferred.x : _totalPreferred.y; }
    float TotalFlexibleSize(int axis) const { return axis == 0 ? _totalFlexible.x : _totalFlexible.y; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float PaddingOnAxis(int axis) const {
        return static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    }
    // Where content of the given size (padding excluded) starts along an axis, aligned in the free space.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child at a distance from the parent's left (axis 0) or top (axis 1) edge, with a size...
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    // ... or keeping its size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);
    // Sizes a child along an axis, anchoring it to the parent's upper-left corner and keeping its anchored
    // position.
    static void SetChildSizeAlongAxis(RectTransform& child, int axis, float size);

  private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    Vector2 _totalMin, _totalPreferred, _totalFlexible;
};

}  // namespace engine::ui
