/*
 * Passes the handle's calls on to the shared tween core and settles what an empty handle does: the
 * playback controls return quietly, while access through Core() throws.
 */
#include "engine/tween/Tween.h"

#include "engine/errors/Errors.h"

namespace engine {

detail::TweenCore& TweenHandle::Core() const {
    if (!_core)
        throw InvalidOperationError("The tween handle is empty.");
    return *_core;
}

void TweenHandle::CheckTimingOpen() const {
    // Core() throws first when the handle is empty.
    if (Core().IsNested())
        throw InvalidOperationError("The delay and loops of a tween inside a sequence cannot change.");
}

void TweenHandle::Play() {
    if (_core)
        _core->SetPlaying(true);
}

void TweenHandle::Pause() {
    if (_core)
        _core->SetPlaying(false);
}

void TweenHandle::Complete() {
    if (_core)
        _core->Complete();
}

void TweenHandle::Kill(bool complete) {
    if (!_core)
        return;
    if (complete)
        _core->Complete();
    else
        _core->Kill();
}

}  // namespace engine
