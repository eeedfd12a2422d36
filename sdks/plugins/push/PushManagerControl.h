#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdks/plugins/NativePluginControl.h"

namespace sdks::plugins {

// A notification as FireNotification received it.
struct ScheduledNotification {
    std::string title;
    std::string message;
    std::int64_t delaySeconds = 0;
    std::int32_t id = 0;
    std::optional<std::string> group;
    std::string activityClassName;
    bool silent = false;
    std::optional<std::string> largeIcon;
    bool autoCancel = false;
    std::int64_t repeatIntervalSeconds = 0;
    std::int64_t endRepeatSeconds = -1;
    std::string link;
    std::optional<std::string> channelId;

    bool operator==(const ScheduledNotification&) const = default;
};

struct CancelRequest {
    std::int32_t id = 0;
    bool repeating = false;

    bool operator==(const CancelRequest&) const = default;
};

// The test control of the notification plug-in, one per App.
class PushManagerControl : public NativePluginControl {
  public:
    static PushManagerControl& Current();

    void SetNotificationsEnabled(bool enabled) { _enabled = enabled; }
    bool Initialized() const { return _initialized; }
    int ChannelsCreated() const { return _channelsCreated; }
    // The notifications still scheduled, in the order they were fired.
    const std::vector<ScheduledNotification>& Scheduled() const { return _scheduled; }
    const std::vector<CancelRequest>& CancelRequests() const { return _cancelRequests; }
    int Clears() const { return _clears; }
    const std::vector<std::string>& DeletedChannels() const { return _deletedChannels; }

  private:
    friend class PushManager;

    void Cancel(std::int32_t id, bool repeating);

    bool _enabled = true;
    bool _initialized = false;
    int _channelsCreated = 0;
    std::vector<ScheduledNotification> _scheduled;
    std::vector<CancelRequest> _cancelRequests;
    int _clears = 0;
    std::vector<std::string> _deletedChannels;
};

}  // namespace sdks::plugins
