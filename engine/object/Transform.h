#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"

namespace engine {

// Position, rotation and scale of a game object, relative to its parent, and the hierarchy operations.
class Transform : public Component {
  public:
    Transform() = default;

    Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation) {
        _localRotation = rotation;
        PoseChanged();
    }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) {
        _localScale = scale;
        PoseChanged();
    }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale, ignoring any skew from rotated parents.
    Vector3 LossyScale() const;

    // Kept from one call to the next while no local pose and no parent anywhere has changed.
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().InverseAffine(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }

    Transform* Parent() const;
    // Moves the object under a new parent (null: to the root of its scene). With worldPositionStays the world
    // pose is kept; otherwise the local pose is. A parent inside the object's own subtree is refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();

    int ChildCount() const;
    // Throws ArgumentError for an index out of range.
    Transform& GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'; null when there is none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Ends the kept world matrices of this transform and every one below it: its local pose or its parent
    // changed. A transform whose matrix is not kept has none kept below it, so the walk stops there.
    void PoseChanged();

  protected:
    explicit Transform(std::uint8_t roles) : Component(roles) {}
    // Called after the local pose of a copy or a replaced transform has been set.
    void CopyPoseFrom(const Transform& other);
    // Called after another component of the object has been enabled or disabled (its OnEnable or OnDisable
    // has run).
    virtual void OnComponentSwitched(Component& component) {}
    // Called after a child has been added to the object, removed from it or moved among its children.
    virtual void OnChildrenChanged() {}

  private:
    friend class GameObject;
    friend class Component;

    // The world matrix as last computed, while it is kept; a copy starts without one.
    struct WorldCache {
        Matrix4x4 matrix;
        bool kept = false;
        WorldCache() = default;
        WorldCache(const WorldCache&) {}
        WorldCache& operator=(const WorldCache&) {
            kept = false;
            return *this;
        }
    };

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    mutable WorldCache _world;
};

}  // namespace engine
