#include "sdks/plugins/push/PushManager.h"

#include <algorithm>

#include "engine/loop/App.h"
#include "sdks/common/StandInLog.h"
#include "sdks/plugins/push/PushManagerControl.h"

namespace sdks::plugins {
namespace {

constexpr const char* kPlugin = "PushManager";

}  // namespace

PushManagerControl& PushManagerControl::Current() {
    return engine::App::Current().Local<PushManagerControl>();
}

void PushManagerControl::Cancel(std::int32_t id, bool repeating) {
    ThrowIfFailing(repeating ? "PushManager.CancelRepeatingNotification" : "PushManager.CancelNotification");
    _cancelRequests.push_back({id, repeating});
    std::erase_if(_scheduled, [id](const ScheduledNotification& n) { return n.id == id; });
}

void PushManager::Initialize(const Activity&) {
    auto& control = PushManagerControl::Current();
    control.ThrowIfFailing("PushManager.Initialize");
    control._initialized = true;
}

void PushManager::CreateChanel(const Activity&) {
    auto& control = PushManagerControl::Current();
    control.ThrowIfFailing("PushManager.CreateChanel");
    ++control._channelsCreated;
}

void PushManager::FireNotification(const Activity&, const std::string& title, const std::string& message,
                                   std::int64_t delaySeconds, std::int32_t id,
                                   const std::optional<std::string>& group,
                                   const std::string& activityClassName, bool silent,
                                   const std::optional<std::string>& largeIcon, bool autoCancel,
                                   std::int64_t repeatIntervalSeconds, std::int64_t endRepeatSeconds,
                                   const std::string& link, const std::optional<std::string>& channelId) {
    auto& control = PushManagerControl::Current();
    control.ThrowIfFailing("PushManager.FireNotification");
    std::erase_if(control._scheduled, [id](const ScheduledNotification& n) { return n.id == id; });
    control._scheduled.push_back({title, message, delaySeconds, id, group, activityClassName, silent,
                                  largeIcon, autoCancel, repeatIntervalSeconds, endRepeatSeconds, link,
                                  channelId});
    LogStandIn(kPlugin,
               "notification " + std::to_string(id) + " in " + std::to_string(delaySeconds) + " s: " + title);
}

void PushManager::CancelNotification(const Activity&, std::int32_t id) {
    PushManagerControl::Current().Cancel(id, false);
}

void PushManager::CancelRepeatingNotification(const Activity&, std::int32_t id) {
    PushManagerControl::Current().Cancel(id, true);
}

void PushManager::ClearAllNotifications(const Activity&) {
    auto& control = PushManagerControl::Current();
    control.ThrowIfFailing("PushManager.ClearAllNotifications");
    ++control._clears;
    control._scheduled.clear();
}

bool PushManager::IsNotificationEnabled(const Activity&) {
    auto& control = PushManagerControl::Current();
    control.ThrowIfFailing("PushManager.IsNotificationEnabled");
    return control._enabled;
}

void PushManager::DeleteNotificationChannel(const Activity&, const std::string& channelId) {
    auto& control = PushManagerControl::Current();
    control.ThrowIfFailing("PushManager.DeleteNotificationChannel");
    control._deletedChannels.push_back(channelId);
}

}  // namespace sdks::plugins
