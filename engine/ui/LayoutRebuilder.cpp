/*
 * Lays out rectangles, either one subtree at once or the marked subtrees below a canvas. Changes
 * leave marks on RectTransforms; RebuildMarkedLayouts follows them down from the canvas and hands
 * each marked root to ForceRebuildLayoutImmediate. That gathers sizes from the children up and
 * sets rectangles from the parents down, first for the widths and then for the heights.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/object/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui::LayoutRebuilder {
namespace {

template <class T>
std::vector<T*> ActiveComponents(const GameObject& object) {
    std::vector<T*> found;
    for (const auto& component : object.Components())
        if (auto* match = dynamic_cast<T*>(component.get()); match && component->IsActiveAndEnabled())
            found.push_back(match);
    return found;
}

// Children come first because a group sums up sizes that its children must already have computed.
void CalculateInputs(const GameObject& object, int axis) {
    for (const auto& child : object.Children())
        if (child->ActiveSelf())
            CalculateInputs(*child, axis);
    for (ILayoutElement* element : ActiveComponents<ILayoutElement>(object)) {
        if (axis == 0)
            element->CalculateLayoutInputHorizontal();
        else
            element->CalculateLayoutInputVertical();
    }
}

void Control(const GameObject& object, int axis) {
    auto controllers = ActiveComponents<ILayoutController>(object);
    // A group places its children inside its own rectangle, so a self controller on the same
    // object has to size that rectangle first. The partition is stable, so component order holds
    // within each kind.
    std::stable_partition(controllers.begin(), controllers.end(), [](ILayoutController* c) {
        return dynamic_cast<ILayoutSelfController*>(c) != nullptr;
    });
    for (ILayoutController* controller : controllers) {
        if (axis == 0)
            controller->SetLayoutHorizontal();
        else
            controller->SetLayoutVertical();
    }
    // A copy, so the loop keeps its own list of children while the controllers below run.
    auto children = object.Children();
    for (const auto& child : children)
        if (child->ActiveSelf())
            Control(*child, axis);
}

}  // namespace

void RebuildMarkedLayouts(RectTransform& rootCanvas) {
    // A local class, for the access this function has to the marks.
    struct Walk {
        static void Marked(GameObject& object) {
            auto* rect = AsRectTransform(&object.GetTransform());
            if (rect) {
                auto& marks = rect->_layoutMarks;
                // Both marks are taken before any layout runs, so one set again during the rebuild
                // survives for a later walk.
                const bool root = std::exchange(marks.root, false);
                const bool below = std::exchange(marks.below, false);
                if (root) {
                    // The rebuild covers the whole subtree, so marks left inside it would lay the
                    // same objects out again.
                    Clear(object);
                    ForceRebuildLayoutImmediate(*rect);
                    return;
                }
                // With no mark here or below, the subtree is skipped, which keeps the walk to the
                // changed paths.
                if (!below)
                    return;
            }
            // By index, holding each child: laying one out may add, remove or destroy objects.
            for (size_t i = 0; i < object.Children().size(); ++i) {
                const std::shared_ptr<GameObject> child = object.Children()[i];
                Marked(*child);
            }
        }
        // The marks of a subtree about to be laid out as a whole, along the marked paths (and through every
        // object without a RectTransform, which carries no marks of its own).
        static void Clear(const GameObject& object) {
            for (const auto& child : object.Children()) {
                auto* rect = AsRectTransform(&child->GetTransform());
                // Stopping here relies on a marked rectangle having "below" set on the rectangles
                // above it; a mark without that path would be missed.
                if (rect && !rect->_layoutMarks.root && !rect->_layoutMarks.below)
                    continue;
                if (rect)
                    rect->_layoutMarks.root = rect->_layoutMarks.below = false;
                Clear(*child);
            }
        }
    };
    Walk::Marked(rootCanvas.GetGameObject());
}

void MarkLayoutForRebuild(const Component& component) {
    if (auto* rect = AsRectTransform(&component.GetTransform()))
        rect->MarkLayoutForRebuild();
}

void ForceRebuildLayoutImmediate(RectTransform& root) {
    const GameObject& object = root.GetGameObject();
    if (!object.ActiveInHierarchy())
        return;
    // The widths are finished before the vertical inputs are computed, because a height may depend
    // on the width, as with wrapped text.
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(object, axis);
        Control(object, axis);
    }
}

}  // namespace engine::ui::LayoutRebuilder
