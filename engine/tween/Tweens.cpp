/*
 * Forwards each call to the TweenManager of the App that is current at that moment, which holds
 * the default ease and the tweens.
 */
#include "engine/tween/Tweens.h"

#include "engine/object/Object.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

using engine::detail::TweenManager;

Ease DefaultEase() {
    return TweenManager::Current().defaultEase;
}

void SetDefaultEase(Ease ease) {
    TweenManager::Current().defaultEase = ease;
}

// The address is taken as an Object, so the same component gives the same key whatever type the
// caller holds it by.
const void* TargetOf(const Object& object) {
    return &object;
}

int Kill(const void* target, bool complete) {
    return TweenManager::Current().KillTarget(target, complete);
}

int Kill(const Object& target, bool complete) {
    return Kill(TargetOf(target), complete);
}

int ActiveCount() {
    return TweenManager::Current().ActiveCount();
}

}  // namespace engine::tween
