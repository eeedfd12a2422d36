#pragma once

#include <functional>

namespace engine {

// How the user answered a request for a permission.
enum class PermissionAnswer { Granted, Denied, Dismissed };

// The permission to post notifications, which recent phone systems ask the user for.
class INotificationPermission {
  public:
    virtual ~INotificationPermission() = default;

    // Whether the application holds the permission now.
    virtual bool IsGranted() const = 0;
    // Asks the user; onAnswer runs once on the main thread with the answer.
    virtual void Request(std::function<void(PermissionAnswer)> onAnswer) = 0;
};

// The desktop lets every application post notifications: the permission is held, and a request is logged and
// answered Granted at once.
class DesktopNotificationPermission final : public INotificationPermission {
  public:
    bool IsGranted() const override { return true; }
    void Request(std::function<void(PermissionAnswer)> onAnswer) override;
};

}  // namespace engine
