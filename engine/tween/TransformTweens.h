#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

// How a rotation tween gets to its end.
enum class RotateMode {
    Shortest,   // the shortest way to the end rotation
    FullTurns,  // the Euler angles move as numbers, so 360 or more turns the object fully round
};

namespace tween {

// Tweens of a Transform. Each targets the transform (tween::Kill(transform) finds it) and is linked to it.
// Positions and rotations without "Local" are in world space.

Tween Move(Transform& transform, Vector3 end, float duration);
Tween MoveX(Transform& transform, float end, float duration);
Tween MoveY(Transform& transform, float end, float duration);
Tween MoveZ(Transform& transform, float end, float duration);
Tween LocalMove(Transform& transform, Vector3 end, float duration);
Tween LocalMoveX(Transform& transform, float end, float duration);
Tween LocalMoveY(Transform& transform, float end, float duration);
Tween LocalMoveZ(Transform& transform, float end, float duration);

// Local scale: to a vector, or uniformly on all three axes.
Tween Scale(Transform& transform, Vector3 end, float duration);
Tween Scale(Transform& transform, float end, float duration);

// Rotation to Euler angles (degrees). With FullTurns the start is the object's Euler angles (each in 0..360),
// and SetRelative turns by the given angles instead.
Tween Rotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Transform& transform, Vector3 endEuler, float duration,
                  RotateMode mode = RotateMode::Shortest);
// Adds a rotation about the object's own axes to its local rotation; incremental loops go on turning.
Tween LocalRotateBy(Transform& transform, Vector3 euler, float duration);

}  // namespace tween
}  // namespace engine
