/*
 * Measures and places children in a single row or column, with the same code serving both
 * directions. CalcAlongAxis combines the children's sizes into the group's totals, and
 * SetChildrenAlongAxis later reads those totals back to share out the actual size, so the input of
 * an axis must be calculated before its layout is set. Both get their figures from GetChildSizes,
 * which keeps measuring and placing in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/Axis.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform& child, int axis) const {
    bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    ChildSizes sizes;
    if (control) {
        sizes = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
                 LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        // An uncontrolled child has equal minimum and preferred sizes, so a lack of room never
        // shrinks its slot.
        float own = Get(child.SizeDelta(), axis);
        sizes = {own, own, 0};
    }
    // Raises the flexible size to at least 1 but keeps a larger one, so a child with 3 still gets
    // three times the share of a child with 0.
    if (forceExpand)
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    float padding = PaddingOnAxis(axis);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    bool across = IsAcross(axis);
    auto children = RectChildren();
    for (const RectTransform* child : children) {
        ChildSizes sizes = GetChildSizes(*child, axis);
        // Across the axis the largest child decides; along it the sizes add up.
        if (across) {
            totalMin = std::max(sizes.min + padding, totalMin);
            totalPreferred = std::max(sizes.preferred + padding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + _spacing;
            totalPreferred += sizes.preferred + _spacing;
            totalFlexible += sizes.flexible;
        }
    }
    // The loop added a spacing after the last child too. An empty group has none to take off and
    // needs just its padding.
    if (!across && !children.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // A child may prefer less than its minimum, so the total is raised to keep preferred from
    // falling below minimum.
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    float size = Get(OwnRect().GetRect().Size(), axis);
    bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    float alignment = AlignmentOnAxis(ChildAlignment(), axis);
    auto children = RectChildren();
    if (IsAcross(axis)) {
        float inner = size - PaddingOnAxis(axis);
        for (RectTransform* child : children) {
            ChildSizes sizes = GetChildSizes(*child, axis);
            // With an inner size of 180, a child with minimum 50 and preferred 100 gets 100, or
            // 180 if it is flexible.
            float required = std::clamp(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
            float start = GetStartOffset(axis, required);
            // An uncontrolled child is only moved, aligned within its slot: a child of 40 in a
            // slot of 100 with alignment 0.5 starts 30 further in.
            if (control)
                SetChildAlongAxis(*child, axis, start, required);
            else
                SetChildAlongAxis(*child, axis,
                                  start + (required - Get(child->SizeDelta(), axis)) * alignment);
        }
        return;
    }

    float position = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    float flexibleMultiplier = 0;
    float surplus = size - TotalPreferredSize(axis);
    // Extra room is shared by flexible size: 400 for a preferred total of 300 and flexible sizes 1
    // and 3 gives a multiplier of 25, so the children gain 25 and 75. A flexible total of zero
    // must not be divided by; the whole row is aligned instead.
    if (surplus > 0) {
        if (TotalFlexibleSize(axis) == 0)
            position = GetStartOffset(axis, TotalPreferredSize(axis) - PaddingOnAxis(axis));
        else
            flexibleMultiplier = surplus / TotalFlexibleSize(axis);
    }
    // How far all children stand between minimum and preferred size: 150 with totals of 100 and
    // 200 gives 0.5. Below the minimum total it stays 0, so the children keep their minimum sizes
    // and run past the end.
    float minToPreferred = 0;
    if (TotalMinSize(axis) != TotalPreferredSize(axis))
        minToPreferred = std::clamp(
            (size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        ChildSizes sizes = GetChildSizes(*child, axis);
        float childSize = sizes.min + (sizes.preferred - sizes.min) * minToPreferred;
        childSize += sizes.flexible * flexibleMultiplier;
        if (control)
            SetChildAlongAxis(*child, axis, position, childSize);
        else
            SetChildAlongAxis(*child, axis,
                              position + (childSize - Get(child->SizeDelta(), axis)) * alignment);
        // Advances by the slot, not by the child's own size, so uncontrolled children stay evenly
        // shared out too.
        position += childSize + _spacing;
    }
}

}  // namespace engine::ui
