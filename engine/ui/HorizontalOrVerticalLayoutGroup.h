#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Places the children one after another along its axis, with spacing between them, and each across the other
// axis within the padding.
//
// Along the axis each child gets its preferred size when there is room; with less room, sizes shrink towards
// the minimum sizes; with more, the extra room goes to the flexible children in proportion to their flexible
// sizes, or, when none is flexible, the row is aligned in the free space. Across the axis a child fills the
// inner size when it is flexible, within its minimum and preferred sizes otherwise, aligned by the child
// alignment. A size the group does not control is the child's own size delta; force-expand makes every child
// flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { LayoutRebuilder::SetLayoutProperty(*this, _spacing, spacing); }
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool value) {
        LayoutRebuilder::SetLayoutProperty(*this, _childControlWidth, value);
    }
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool value) {
        LayoutRebuilder::SetLayoutProperty(*this, _childControlHeight, value);
    }
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) {
        LayoutRebuilder::SetLayoutProperty(*this, _childForceExpandWidth, value);
    }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) {
        LayoutRebuilder::SetLayoutProperty(*this, _childForceExpandHeight, value);
    }

    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : _isVertical(isVertical) {}

  private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;
    bool IsAcross(int axis) const { return _isVertical != (axis == 1); }
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

    bool _isVertical;
    float _spacing = 0;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine::ui
