#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/BackgroundFileWriter.h"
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

// The name of the file in the data folder that keeps what is scheduled, as the device would across runs.
inline constexpr const char* kScheduledNotificationsFile = "scheduled-notifications.json";

// The test control of the notification plug-in, one per App. What is scheduled is read from the data folder's
// "scheduled-notifications.json" when the control is first used and written back, durably, after a frame that
// changed it: the frame's end takes what is scheduled once for all its changes and the App's file-writing
// thread writes it (the App's end waits for that write, and writes a change of the last frame itself); a file
// that cannot be written is logged once per App.
class PushManagerControl : public NativePluginControl {
  public:
    PushManagerControl();
    PushManagerControl(const PushManagerControl&) = delete;
    PushManagerControl& operator=(const PushManagerControl&) = delete;
    ~PushManagerControl();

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
    void Load();

    void SaveAtEndOfFrame();
    void Save();
    // The file's content: what is scheduled.
    std::string Text() const;

    bool _enabled = true;
    bool _initialized = false;
    int _channelsCreated = 0;
    std::vector<ScheduledNotification> _scheduled;
    std::vector<CancelRequest> _cancelRequests;
    int _clears = 0;
    std::vector<std::string> _deletedChannels;
    bool _loaded = false;
    bool _savePending = false;
    engine::io::BackgroundFileWriter _writer;
};

}  // namespace sdks::plugins
