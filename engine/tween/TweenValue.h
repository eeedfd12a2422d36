#pragma once

#include <concepts>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

// The arithmetic a value tween needs of its value: the change from one value to another, and a start plus a
// share of a change (shares outside 0..1 overshoot or, for incremental loops, go on past the end).
namespace tweenvalue {

inline float Change(float from, float to) {
    return to - from;
}
inline float Offset(float start, float change, float share) {
    return start + change * share;
}

inline Vector2 Change(Vector2 from, Vector2 to) {
    return to - from;
}
inline Vector2 Offset(Vector2 start, Vector2 change, float share) {
    return start + change * share;
}

inline Vector3 Change(Vector3 from, Vector3 to) {
    return to - from;
}
inline Vector3 Offset(Vector3 start, Vector3 change, float share) {
    return start + change * share;
}

inline Color Change(Color from, Color to) {
    return {to.r - from.r, to.g - from.g, to.b - from.b, to.a - from.a};
}
inline Color Offset(Color start, Color change, float share) {
    return {start.r + change.r * share, start.g + change.g * share, start.b + change.b * share,
            start.a + change.a * share};
}

inline Rect Change(Rect from, Rect to) {
    return {to.x - from.x, to.y - from.y, to.width - from.width, to.height - from.height};
}
inline Rect Offset(Rect start, Rect change, float share) {
    return {start.x + change.x * share, start.y + change.y * share, start.width + change.width * share,
            start.height + change.height * share};
}

}  // namespace tweenvalue

// The value types a tween animates.
template <class T>
concept TweenValue = requires(T a, float share) {
    { tweenvalue::Change(a, a) } -> std::same_as<T>;
    { tweenvalue::Offset(a, a, share) } -> std::same_as<T>;
};

}  // namespace engine
