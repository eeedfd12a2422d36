#pragma once

#include <functional>
#include <optional>

#include "engine/platform/NotificationPermission.h"

namespace engine {

// A notification permission the test holds or not, whose requests wait until the test answers them. A
// granted answer makes the permission held.
class ScriptedNotificationPermission final : public INotificationPermission {
  public:
    bool IsGranted() const override { return _granted; }
    void Request(std::function<void(PermissionAnswer)> onAnswer) override;

    void SetGranted(bool granted) { _granted = granted; }
    // Requests made so far, and whether one waits for its answer.
    int Requests() const { return _requests; }
    bool IsAsking() const { return static_cast<bool>(_pending); }
    // Answers the waiting request.
    void Answer(PermissionAnswer answer);

  private:
    bool _granted = false;
    int _requests = 0;
    std::function<void(PermissionAnswer)> _pending;
};

}  // namespace engine
