#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// Tweens that move a transform about where it is and bring it back there at the end. Like the other transform
// tweens they target the transform and are linked to it.

// The local scale swings out by strength and back, vibrato times over the tween, each swing smaller than the
// last; elasticity (0..1) is how far a swing goes past the start on the way back (0: not at all).
Tween PunchScale(Transform& transform, Vector3 strength, float duration, int vibrato = 10,
                 float elasticity = 1);

// The local position jumps between vibrato random points within strength of the start, each roughly opposite
// the last (randomness, 0..180 degrees, is how far a jump may turn away from straight back), and returns to
// the start at the end. snapping rounds positions to whole units; fadeOut shrinks the jumps towards the end.
// The points are drawn from the engine's random numbers when the tween is made.
Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                    float randomness = 90, bool snapping = false, bool fadeOut = true);

}  // namespace engine::tween
