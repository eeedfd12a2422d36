/*
 * Builds the transform tweens out of To, each with a getter that reads the start and a setter that
 * writes every step. Whole vectors are tweened directly, and single axes go through a helper that
 * rewrites one component. Rotations take one of two paths: a share that blends two quaternions, or
 * Euler angles treated as plain numbers. Where a start rotation is needed on later steps, the
 * getter stores it in shared memory for the setter.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <memory>

#include "engine/tween/Tweens.h"

namespace engine::tween {
namespace {

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same rotation. A negative dot means the blend would go
    // the long way round, so one end is flipped.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa;
    float wb;
    // Near 1 the angle and its sine approach zero, and the division below would lose precision or
    // divide by zero.
    if (dot > 0.9995f) {  // nearly the same rotation: a straight blend is exact enough
        wa = 1 - t;
        wb = t;
    } else {
        float angle = std::acos(dot);
        wa = std::sin((1 - t) * angle) / std::sin(angle);
        wb = std::sin(t * angle) / std::sin(angle);
    }
    Quaternion q{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w};
    // The straight blend comes out slightly shorter than unit length, so the result is scaled back
    // to a valid rotation.
    float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

// One axis of a vector property: reads the vector, changes that axis, writes it back.
template <class Get, class Set>
Tween Axis(Transform& transform, Get get, Set set, int axis, float end, float duration) {
    // Returns a reference, so the same lambda serves to read the axis and to change it.
    auto component = [axis](Vector3& v) -> float& { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
    return To(
        transform,
        [get, component](Transform& t) {
            Vector3 v = (t.*get)();
            return component(v);
        },
        [get, set, component](Transform& t, float value) {
            // The vector is read afresh on every step, so the other two axes keep whatever was
            // written to them meanwhile. This lets an X tween and a Y tween run on one transform
            // together.
            Vector3 v = (t.*get)();
            component(v) = value;
            (t.*set)(v);
        },
        end, duration);
}

Tween WorldAxis(Transform& transform, int axis, float end, float duration) {
    return Axis(transform, &Transform::Position, &Transform::SetPosition, axis, end, duration);
}

Tween LocalAxis(Transform& transform, int axis, float end, float duration) {
    return Axis(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, axis, end, duration);
}

// The shortest way between rotations: the tween runs a share from 0 to 1 and the start rotation is read when
// it starts.
template <class Get, class Set>
Tween ShortestRotation(Transform& transform, Get get, Set set, Vector3 endEuler, float duration) {
    // Filled by the getter, so the getter must run before the setter's first call.
    auto start = std::make_shared<Quaternion>();
    Quaternion end = Quaternion::Euler(endEuler);
    return To(
        transform,
        [start, get](Transform& t) {
            *start = (t.*get)();
            return 0.0f;
        },
        [start, set, end](Transform& t, float share) { (t.*set)(Slerp(*start, end, share)); }, 1.0f,
        duration);
}

}  // namespace

Tween Move(Transform& transform, Vector3 end, float duration) {
    return To(
        transform, [](Transform& t) { return t.Position(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); }, end, duration);
}

Tween MoveX(Transform& transform, float end, float duration) {
    return WorldAxis(transform, 0, end, duration);
}
Tween MoveY(Transform& transform, float end, float duration) {
    return WorldAxis(transform, 1, end, duration);
}
Tween MoveZ(Transform& transform, float end, float duration) {
    return WorldAxis(transform, 2, end, duration);
}

Tween LocalMove(Transform& transform, Vector3 end, float duration) {
    return To(
        transform, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }, end, duration);
}

Tween LocalMoveX(Transform& transform, float end, float duration) {
    return LocalAxis(transform, 0, end, duration);
}
Tween LocalMoveY(Transform& transform, float end, float duration) {
    return LocalAxis(transform, 1, end, duration);
}
Tween LocalMoveZ(Transform& transform, float end, float duration) {
    return LocalAxis(transform, 2, end, duration);
}

Tween Scale(Transform& transform, Vector3 end, float duration) {
    return To(
        transform, [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); }, end, duration);
}

Tween Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3(end, end, end), duration);
}

Tween Rotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
    // A quaternion end keeps no count of turns: 360 degrees is the same end as 0 and would not
    // move the object. Such turns need the other mode.
    if (mode == RotateMode::Shortest)
        return ShortestRotation(transform, &Transform::Rotation, &Transform::SetRotation, endEuler, duration);
    // The angles are blended as numbers, so going from 0 to 720 passes through two full turns.
    return To(
        transform, [](Transform& t) { return t.EulerAngles(); },
        [](Transform& t, Vector3 v) { t.SetEulerAngles(v); }, endEuler, duration);
}

Tween LocalRotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
    if (mode == RotateMode::Shortest)
        return ShortestRotation(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, endEuler,
                                duration);
    return To(
        transform, [](Transform& t) { return t.LocalEulerAngles(); },
        [](Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); }, endEuler, duration);
}

Tween LocalRotateBy(Transform& transform, Vector3 euler, float duration) {
    // The rotation to turn from. The tweened value is only the angle added to it, counted from
    // zero, so a turn of 720 degrees stays two turns.
    auto start = std::make_shared<Quaternion>();
    return To(
        transform,
        [start](Transform& t) {
            *start = t.LocalRotation();
            return Vector3::Zero();
        },
        [start](Transform& t, Vector3 turned) { t.SetLocalRotation(*start * Quaternion::Euler(turned)); },
        euler, duration);
}

}  // namespace engine::tween
