/*
 * Keeps local notifications behind a channel that must exist first. Initialize stores the link
 * scheme, then either creates the channel directly or waits for the player's answer to a
 * permission request, whose callback creates it on a grant. Creating the channel sets the flag
 * that sending and cancelling check, so earlier calls are dropped, not queued. The manager and the
 * scheme are separate pieces of state held by the current App.
 */
#include "platform/notifications/NotificationsManager.h"

#include "core/tools/PlayerPrefsExtensions.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "sdks/plugins/push/PushManager.h"

namespace Orvanta::Notifications {
namespace {

using Core::Tools::Extensions::PlayerPrefsExtensions;
using sdks::plugins::PushManager;

// The first Android level that asks the user before an application posts notifications is 33.
constexpr int kLastLevelWithoutPermission = 32;

// Kept apart from the manager so that reading or setting the scheme does not construct the
// manager, which would start the plug-in.
struct SchemeState {
    std::string scheme = NotificationsManager::kDefaultScheme;
};

}  // namespace

NotificationsManager::NotificationsManager() : _playerActivityContext(sdks::plugins::CurrentActivity()) {
    PushManager::Initialize(_playerActivityContext);
}

NotificationsManager& NotificationsManager::Instance() {
    return engine::App::Current().Local<NotificationsManager>();
}

const std::string& NotificationsManager::Scheme() {
    return engine::App::Current().Local<SchemeState>().scheme;
}

void NotificationsManager::SetScheme(std::string scheme) {
    engine::App::Current().Local<SchemeState>().scheme = std::move(scheme);
}

bool NotificationsManager::IsPermissionAsked() {
    return PlayerPrefsExtensions::GetBool(kPermissionAskedKey, false);
}

bool NotificationsManager::IsPermissionAnswered() {
    return PlayerPrefsExtensions::GetBool(kPermissionAnsweredKey, false);
}

void NotificationsManager::Initialize(std::string scheme) {
    SetScheme(std::move(scheme));
    engine::Platform& platform = engine::App::Current().GetPlatform();
    auto permission = platform.notificationPermission;
    // One failed condition is enough to skip the question. A platform without a permission object
    // also goes straight to CreateChannel.
    if (platform.device.apiLevel > kLastLevelWithoutPermission && !IsPermissionAnswered() &&
        !IsPermissionAsked() && permission && !permission->IsGranted()) {
        permission->Request([](engine::PermissionAnswer answer) {
            NotificationsManager& manager = Instance();
            bool granted = answer == engine::PermissionAnswer::Granted;
            // The channel comes before the event, so a listener of OnPermission can send a
            // notification from its handler.
            if (granted)
                manager.CreateChannel();
            manager.OnPermissionResult(granted);
        });
        return;
    }
    CreateChannel();
}

void NotificationsManager::CreateChannel() {
    PushManager::CreateChanel(_playerActivityContext);
    _isInited = true;
}

void NotificationsManager::OnPermissionResult(bool granted) {
    // Stored before the event, so listeners already see the question as answered. A refusal is
    // stored too, and the next Initialize then creates the channel without asking.
    PlayerPrefsExtensions::SetBool(kPermissionAnsweredKey, true);
    _onPermission.Invoke(granted);
}

void NotificationsManager::SendNotification(const Notification& notification) {
    if (!_isInited)
        return;
    // The link is built at this moment, so a scheme set later does not reach notifications already
    // sent.
    PushManager::FireNotification(
        _playerActivityContext, notification.Title, notification.Message, notification.GetDelay(),
        notification.Id, notification.Group, _playerActivityContext.className, false, std::nullopt, true,
        notification.GetRepeatTimeSpan(), notification.GetEndRepeat(), notification.Uri(), std::nullopt);
}

void NotificationsManager::CancelID(std::int32_t id, bool repeat) {
    if (!_isInited)
        return;
    if (repeat)
        PushManager::CancelRepeatingNotification(_playerActivityContext, id);
    else
        PushManager::CancelNotification(_playerActivityContext, id);
}

void NotificationsManager::ClearAll() {
    PushManager::ClearAllNotifications(_playerActivityContext);
}

bool NotificationsManager::IsNotificationsAllowed() {
    return PushManager::IsNotificationEnabled(_playerActivityContext);
}

void NotificationsManager::DeleteNotificationChannel(const std::string& channelId) {
    PushManager::DeleteNotificationChannel(_playerActivityContext, channelId);
}

}  // namespace Orvanta::Notifications
