#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/object/Transform.h"
#include "engine/ui/Axis.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

// Implemented by components that want to hear when the rectangle of their object changes size.
class IRectTransformDimensionsListener {
  public:
    virtual ~IRectTransformDimensionsListener() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};

enum class RectEdge { Left, Right, Bottom, Top };

// The transform of a UI element: a rectangle placed relative to its parent's rectangle.
//
// The anchors (fractions of the parent's rectangle) mark a reference area; the size is the anchors' span of
// the parent's size plus the size delta; the pivot (a fraction of the own rectangle) is the point that sits
// at the anchored position, measured from the point of the reference area that the pivot selects. The
// rectangle itself is given in local space, relative to the pivot. A parent that is not a RectTransform
// counts as an empty rectangle at its origin.
//
// The anchored position is what the element keeps: when the parent's rectangle changes, when the element is
// moved under another parent without keeping its world pose, or when it is copied from a template, its local
// position follows from the anchored position and the new parent's rectangle. Setting the local or world
// position sets the anchored position. Adding a RectTransform to an object replaces its Transform; the object
// keeps its rotation, scale and local z and starts with its anchored position at zero.
class RectTransform : public Transform {
  public:
    RectTransform() : Transform(kRectTransformRole) {}

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 Pivot() const { return _pivot; }
    // Moves the rectangle around the anchored position (the anchored position is kept).
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size);
    // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // The computed rectangle in local space (origin at the pivot).
    Rect GetRect() const;
    // The parent's rectangle in the parent's local space (empty when the parent is not a RectTransform).
    Rect ParentRect() const;
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Sets the size along an axis, keeping the anchors: the size delta becomes what the anchors do not give.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one edge of its parent, inset from it by the given distance, with the given
    // size.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
    // Everything at once, with one update of the element and its children.
    void SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                   Vector2 sizeDelta);

    void SetLocalPosition(Vector3 position) override;

    // Marks the layout this element belongs to for the end of the frame: the element's subtree, widened to
    // every parent with an active layout group above it (a group reads its children's sizes and sets their
    // positions), and no wider than the outermost canvas. An element under no canvas is laid out by nobody
    // and is not marked.
    void MarkLayoutForRebuild();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void OnComponentSwitched(Component& component) override;
    void OnChildrenChanged() override;

  private:
    friend void LayoutRebuilder::RebuildMarkedLayouts(RectTransform& rootCanvas);

    // Whether the subtree is to be laid out again, and whether some element below is; a copy starts unmarked
    // (it marks itself when it is enabled in its new place).
    struct LayoutMarks {
        bool root = false;
        bool below = false;
        LayoutMarks() = default;
        LayoutMarks(const LayoutMarks&) {}
        LayoutMarks& operator=(const LayoutMarks&) {
            root = below = false;
            return *this;
        }
    };

    Vector2 AnchorReference(const Rect& parentRect) const;
    // Puts the local position where the anchored position says.
    void SyncLocalPosition();
    // After a change of the own rectangle: its position, its listeners and its children.
    void RectChanged();
    // After a change of the parent's rectangle.
    void ParentRectChanged();
    // Tells the listeners when the size differs from the one they last heard of; true when it did.
    bool NotifyIfResized();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
    Vector2 _reportedSize{-1, -1};
    LayoutMarks _layoutMarks;
};

// The transform as a RectTransform, or null when it is a plain one; without a cast.
inline RectTransform* AsRectTransform(Transform* transform) {
    return transform && (transform->Roles() & Component::kRectTransformRole)
               ? static_cast<RectTransform*>(transform)
               : nullptr;
}

// The RectTransform of a UI component's object; throws InvalidOperationError when the object has a plain
// Transform.
RectTransform& RequireRectTransform(const Component& component);

// A new object with a RectTransform, under a parent (or at the root of the active scene).
RectTransform& CreateUiObject(std::string name, Transform* parent = nullptr);

}  // namespace engine::ui
