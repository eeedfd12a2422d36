#pragma once

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// Awaiting a tween or sequence. The task completes inside the frame step that ends the tween, after its
// onComplete and onKill callbacks. Cancelling the token kills the tween (a tween inside a sequence is left to
// its sequence, and only the wait ends). When the App ends, a pending wait ends as cancelled.

// Completes when the tween completes; ends as cancelled when it is killed first, by the token or otherwise.
Task<> AwaitCompletion(const TweenHandle& tween, CancellationToken token = {});
// Completes when the tween ends, whether it completes or is killed (the token's kill included).
Task<> AwaitEnd(const TweenHandle& tween, CancellationToken token = {});

}  // namespace engine::tween
