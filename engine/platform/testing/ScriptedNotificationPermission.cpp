/*
 * Keeps a request's callback until the test answers it; a new request replaces one still waiting.
 */
#include "engine/platform/testing/ScriptedNotificationPermission.h"

#include <stdexcept>
#include <utility>

namespace engine {

void ScriptedNotificationPermission::Request(std::function<void(PermissionAnswer)> onAnswer) {
    ++_requests;
    _pending = std::move(onAnswer);
}

void ScriptedNotificationPermission::Answer(PermissionAnswer answer) {
    if (!_pending)
        throw std::logic_error("no notification permission request is waiting");
    if (answer == PermissionAnswer::Granted)
        _granted = true;
    // _pending is emptied before the callback runs, so the callback may call Request again without
    // losing the new one.
    std::exchange(_pending, nullptr)(answer);
}

}  // namespace engine
