#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/object/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenValue.h"
#include "engine/tween/ValueTweenCore.h"

namespace engine {

// Making and finding tweens. Everything here works on the current App: tweens belong to it and advance in its
// frame loop, after the components' Update and the routines.
namespace tween {

// The ease of tweens that are given none; OutQuad until it is changed. A tween takes the default when it is
// made. The setting belongs to the current App.
Ease DefaultEase();
void SetDefaultEase(Ease ease);

// The key of an engine object, as the tweens made on it set their target.
const void* TargetOf(const Object& object);

// A tween from the getter's value (read when the tween starts) to endValue over duration seconds, written
// through the setter at every step. The value type is that of endValue: float, Vector2, Vector3, Color, Rect.
template <TweenValue T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
         T endValue, float duration) {
    auto core = std::make_shared<engine::detail::ValueTweenCore<T>>(std::move(getter), std::move(setter),
                                                                    endValue, duration);
    engine::detail::TweenManager::Current().Add(core);
    return Tween(std::move(core));
}

// A tween of a value of an engine object (a component, most often), read with get(object) when the tween
// starts and written with set(object, value) at every step. The object is the tween's target (see Kill) and
// the tween is linked to it: destroying the object kills the tween, and inside a sequence the tween then
// changes nothing. The shortcut tweens (Move, Scale, ...) are made this way.
template <class C, TweenValue T, class Get, class Set>
requires std::is_base_of_v<Object, C> Tween To(C& object, Get get, Set set, T endValue, float duration) {
    Ref<C> ref(object);
    return To<T>([ref, get] { return get(*ref); }, [ref, set](T value) { set(*ref, value); }, endValue,
                 duration)
        .SetTarget(TargetOf(object))
        .SetLink(object);
}

// Kills every top-level tween (and sequence) whose target is the given key; with complete, completes them.
// Returns how many. Tweens inside sequences are left to their sequence.
int Kill(const void* target, bool complete = false);
int Kill(const Object& target, bool complete = false);

// Top-level tweens and sequences that have not ended, paused ones included.
int ActiveCount();

}  // namespace tween
}  // namespace engine
