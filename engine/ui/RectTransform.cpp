/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and keeps the local
 * position in step with them. Most setters go through SetLayout; a changed rectangle then goes
 * down through RectChanged and ParentRectChanged to the listeners and children, while
 * MarkLayoutForRebuild goes up to find the layout root to mark. Rectangles are not stored: GetRect
 * works them out through the parents on each call. What is remembered is the size last reported to
 * listeners and the layout marks.
 */
#include "engine/ui/RectTransform.h"

#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine::ui {
namespace {

bool HasActiveLayoutGroup(const GameObject& object) {
    // The object's combined roles spare most objects the scan; the scan is still needed because
    // the group may be switched off.
    if (!(object.ComponentRoles() & Component::kLayoutGroupRole))
        return false;
    for (const auto& component : object.Components())
        if ((component->Roles() & Component::kLayoutGroupRole) && component->IsActiveAndEnabled())
            return true;
    return false;
}

// A parent's layout group places its children: moving a child is undone by the next layout.
bool PlacedByParent(const GameObject& object) {
    const GameObject* parent = object.Parent();
    return parent && HasActiveLayoutGroup(*parent);
}

}  // namespace

void RectTransform::SetAnchorMin(Vector2 anchor) {
    SetLayout(anchor, _anchorMax, _pivot, _anchoredPosition, _sizeDelta);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    SetLayout(_anchorMin, anchor, _pivot, _anchoredPosition, _sizeDelta);
}

void RectTransform::SetPivot(Vector2 pivot) {
    SetLayout(_anchorMin, _anchorMax, pivot, _anchoredPosition, _sizeDelta);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    if (position == _anchoredPosition)
        return;
    _anchoredPosition = position;
    SyncLocalPosition();
    // A move changes no size, so it concerns the layout only when a parent's group decides the
    // position.
    if (PlacedByParent(GetGameObject()))
        MarkLayoutForRebuild();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    SetLayout(_anchorMin, _anchorMax, _pivot, _anchoredPosition, size);
}

Vector2 RectTransform::OffsetMin() const {
    return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5 and a
    // change of 10, the position grows by 5 and the size shrinks by 10, so the far edge moves by 5
    // - 5 = 0.
    Vector2 change = offset - OffsetMin();
    SetLayout(_anchorMin, _anchorMax, _pivot,
              _anchoredPosition + Vector2::Scale(change, Vector2::One() - _pivot), _sizeDelta - change);
}

Vector2 RectTransform::OffsetMax() const {
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    // The mirror case: the lower-left corner stays, as the position grows by the pivot's share of
    // the added size.
    Vector2 change = offset - OffsetMax();
    SetLayout(_anchorMin, _anchorMax, _pivot, _anchoredPosition + Vector2::Scale(change, _pivot),
              _sizeDelta + change);
}

Rect RectTransform::ParentRect() const {
    auto* parent = AsRectTransform(Parent());
    return parent ? parent->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const {
    // Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give a width of 180; with
    // pivot 0.5 the rectangle then starts at x = -90.
    Vector2 size = Vector2::Scale(_anchorMax - _anchorMin, ParentRect().Size()) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vector3(r.XMin(), r.YMin()), Vector3(r.XMin(), r.YMax()), Vector3(r.XMax(), r.YMax()),
            Vector3(r.XMax(), r.YMin())};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    Matrix4x4 toWorld = LocalToWorldMatrix();
    for (Vector3& corner : corners)
        corner = toWorld.MultiplyPoint(corner);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 sizeDelta = _sizeDelta;
    // In a parent 200 wide, anchors 0.25 and 0.75 already give 100, so a size of 120 needs a size
    // delta of 20.
    Set(sizeDelta, i, size - Get(ParentRect().Size(), i) * (Get(_anchorMax, i) - Get(_anchorMin, i)));
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    int axis = edge == RectEdge::Top || edge == RectEdge::Bottom ? 1 : 0;
    bool farEdge = edge == RectEdge::Top || edge == RectEdge::Right;
    float anchor = farEdge ? 1.0f : 0.0f;
    float pivot = Get(_pivot, axis);
    // Both anchors collapse onto the edge, so the size delta is the whole size. For the right edge
    // with inset 10, size 50 and pivot 0.5 the position is -10 - 25 = -35, which puts the right
    // side at -10. The other axis keeps its values.
    SetLayout(With(_anchorMin, axis, anchor), With(_anchorMax, axis, anchor), _pivot,
              With(_anchoredPosition, axis, farEdge ? -inset - size * (1 - pivot) : inset + size * pivot),
              With(_sizeDelta, axis, size));
}

void RectTransform::SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                              Vector2 sizeDelta) {
    // Compared before the fields are overwritten. The pivot counts as a rectangle change although
    // the size stays, because it shifts the rectangle's origin, from which children are placed.
    bool rectChanged =
        anchorMin != _anchorMin || anchorMax != _anchorMax || pivot != _pivot || sizeDelta != _sizeDelta;
    bool moved = anchoredPosition != _anchoredPosition;
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _pivot = pivot;
    _anchoredPosition = anchoredPosition;
    _sizeDelta = sizeDelta;
    if (rectChanged) {
        RectChanged();
    } else if (moved) {
        SyncLocalPosition();
        if (PlacedByParent(GetGameObject()))
            MarkLayoutForRebuild();
    }
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // The inverse of SyncLocalPosition: the anchored position is derived from the given one, so
    // that a later sync does not move the element back.
    _anchoredPosition = position.XY() - AnchorReference(ParentRect());
    Transform::SetLocalPosition(position);
    if (PlacedByParent(GetGameObject()))
        MarkLayoutForRebuild();
}

void RectTransform::MarkLayoutForRebuild() {
    // The layout root: up through the parents whose groups read this subtree...
    RectTransform* root = this;
    // The climb ends at the first parent without an active group, so a group further up beyond
    // such a gap is not reached.
    for (GameObject* parent = GetGameObject().Parent(); parent && HasActiveLayoutGroup(*parent);
         parent = parent->Parent()) {
        auto* rect = AsRectTransform(&parent->GetTransform());
        if (!rect)
            break;
        root = rect;
    }
    // ... and no higher than the outermost canvas, which the end of the frame lays out as a whole.
    GameObject* outermostCanvas = nullptr;
    // No early exit: the last canvas found on the way up is the outermost.
    for (GameObject* object = &GetGameObject(); object; object = object->Parent())
        if (object->ComponentRoles() & kCanvasRole)
            outermostCanvas = object;
    if (!outermostCanvas)
        return;
    // The groups led above the outermost canvas, so the root is brought back down to it.
    if (&root->GetGameObject() != outermostCanvas && outermostCanvas->GetTransform().IsChildOf(*root)) {
        root = AsRectTransform(&outermostCanvas->GetTransform());
        if (!root)
            return;
    }
    root->_layoutMarks.root = true;
    // Leaves a trail from the top of the tree down to the marked root, so a rebuild can tell which
    // branches hold one.
    for (GameObject* object = root->GetGameObject().Parent(); object; object = object->Parent())
        if (auto* rect = AsRectTransform(&object->GetTransform())) {
            // An ancestor that already has the flag was reached by an earlier walk, which went on
            // to those above it, so the rest can be skipped.
            if (rect->_layoutMarks.below)
                break;
            rect->_layoutMarks.below = true;
        }
}

void RectTransform::Awake() {
    // The object's other components are not awake yet: take the size as known without telling them.
    _reportedSize = GetRect().Size();
    SyncLocalPosition();
}

void RectTransform::OnEnable() {
    ParentRectChanged();
    MarkLayoutForRebuild();
}

// The remaining siblings may have to close the gap, so a disabled element marks too.
void RectTransform::OnDisable() {
    MarkLayoutForRebuild();
}

void RectTransform::OnTransformParentChanged() {
    ParentRectChanged();
    MarkLayoutForRebuild();
}

void RectTransform::OnComponentSwitched(Component& component) {
    // Other components have no say in the layout, so switching them causes no rebuild.
    if (dynamic_cast<ILayoutElement*>(&component) || dynamic_cast<ILayoutController*>(&component) ||
        dynamic_cast<ILayoutIgnorer*>(&component))
        MarkLayoutForRebuild();
}

void RectTransform::OnChildrenChanged() {
    MarkLayoutForRebuild();
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // The pivot picks the point between the anchors: with anchors 0 and 1 and pivot 0.5 it is the
    // parent's middle, and with equal anchors the pivot drops out.
    Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return parentRect.Min() + Vector2::Scale(anchor, parentRect.Size());
}

void RectTransform::SyncLocalPosition() {
    Vector3 local = LocalPosition();
    Vector3 wanted(AnchorReference(ParentRect()) + _anchoredPosition);
    // Anchoring works in two dimensions, so the element's own depth is kept.
    wanted.z = local.z;
    // The base class version is called because the override would derive the anchored position
    // again and mark the layout.
    if (wanted != local)
        Transform::SetLocalPosition(wanted);
}

void RectTransform::RectChanged() {
    MarkLayoutForRebuild();
    SyncLocalPosition();
    NotifyIfResized();
    auto children = GetGameObject().Children();
    // Children are told even when the size is unchanged, since a new pivot moves the origin they
    // are placed from.
    for (const auto& child : children)
        if (auto* rect = AsRectTransform(&child->GetTransform()))
            rect->ParentRectChanged();
}

void RectTransform::ParentRectChanged() {
    SyncLocalPosition();
    // With its size unchanged, this element's rectangle is the same as before, so nothing below it
    // can shift and the walk ends here.
    if (!NotifyIfResized())
        return;
    auto children = GetGameObject().Children();
    for (const auto& child : children)
        if (auto* rect = AsRectTransform(&child->GetTransform()))
            rect->ParentRectChanged();
}

bool RectTransform::NotifyIfResized() {
    Vector2 size = GetRect().Size();
    if (size == _reportedSize)
        return false;
    // Stored before the listeners run: one that changes this element again is then compared with
    // the new size, and an equal size does not call them a second time.
    _reportedSize = size;
    auto components = GetGameObject().Components();
    for (const auto& component : components) {
        auto* listener = dynamic_cast<IRectTransformDimensionsListener*>(component.get());
        if (!listener || !component->IsActiveAndEnabled())
            continue;
        // A listener that throws is logged, and the other listeners and the children still get
        // their update.
        try {
            listener->OnRectTransformDimensionsChange();
        } catch (const std::exception& e) {
            Log::Exception(e, "OnRectTransformDimensionsChange of " + component->Name());
        }
    }
    return true;
}

RectTransform& RequireRectTransform(const Component& component) {
    auto* rect = AsRectTransform(&component.GetTransform());
    if (!rect)
        throw InvalidOperationError("A UI component needs a RectTransform on its object: " +
                                    component.Name());
    return *rect;
}

RectTransform& CreateUiObject(std::string name, Transform* parent) {
    // The parent is given at creation, so the RectTransform added next can already measure itself
    // against it.
    GameObject& object =
        parent ? GameObject::Create(std::move(name), *parent) : GameObject::Create(std::move(name));
    return object.AddComponent<RectTransform>();
}

}  // namespace engine::ui
