/*
 * Keeps the scheduled notifications in the App's control and mirrors them in a JSON state file, so
 * a later run finds them again. The first use of the control loads the file. A change to the list
 * marks it for saving, and one write at the end of the frame covers all changes of that frame; the
 * destructor writes a change still waiting. The other calls only record or report state in memory.
 * Each plug-in call first passes the failure check, so a failing call changes nothing.
 */
#include "sdks/plugins/push/PushManager.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>

#include "engine/io/BackgroundFileWriter.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/time/DateTime.h"
#include "sdks/common/StandInLog.h"
#include "sdks/common/StateFile.h"
#include "sdks/plugins/push/PushManagerControl.h"

namespace sdks::plugins {
namespace {

constexpr const char* kPlugin = "PushManager";

engine::json::Document ToJson(const ScheduledNotification& n) {
    engine::json::Document entry;
    entry["id"] = n.id;
    entry["title"] = n.title;
    entry["message"] = n.message;
    // When it fires, for whoever reads the file; the delay is what the plug-in was told.
    entry["fire_at"] =
        (engine::DateTime::UtcNow() + engine::TimeSpan::FromSeconds(static_cast<double>(n.delaySeconds)))
            .ToString("yyyy-MM-ddTHH:mm:ssZ");
    entry["delay_seconds"] = n.delaySeconds;
    entry["repeat_interval_seconds"] = n.repeatIntervalSeconds;
    entry["end_repeat_seconds"] = n.endRepeatSeconds;
    entry["link"] = n.link;
    // An unset optional is left out of the entry, because OptionalText takes a missing key for
    // nullopt.
    if (n.group)
        entry["group"] = *n.group;
    entry["activity"] = n.activityClassName;
    entry["silent"] = n.silent;
    entry["auto_cancel"] = n.autoCancel;
    if (n.largeIcon)
        entry["large_icon"] = *n.largeIcon;
    if (n.channelId)
        entry["channel"] = *n.channelId;
    return entry;
}

std::optional<std::string> OptionalText(const engine::json::Document& entry, const char* key) {
    if (!entry.contains(key))
        return std::nullopt;
    return entry.at(key).get<std::string>();
}

// Reverses ToJson except for "fire_at", which is not read back. Keys read with at() are required,
// and a missing one throws to Load; activity, silent and auto_cancel fall back to defaults.
ScheduledNotification FromJson(const engine::json::Document& entry) {
    ScheduledNotification n;
    n.id = entry.at("id").get<std::int32_t>();
    n.title = entry.at("title").get<std::string>();
    n.message = entry.at("message").get<std::string>();
    n.delaySeconds = entry.at("delay_seconds").get<std::int64_t>();
    n.repeatIntervalSeconds = entry.at("repeat_interval_seconds").get<std::int64_t>();
    n.endRepeatSeconds = entry.at("end_repeat_seconds").get<std::int64_t>();
    n.link = entry.at("link").get<std::string>();
    n.group = OptionalText(entry, "group");
    n.activityClassName = entry.value("activity", std::string());
    n.silent = entry.value("silent", false);
    n.autoCancel = entry.value("auto_cancel", false);
    n.largeIcon = OptionalText(entry, "large_icon");
    n.channelId = OptionalText(entry, "channel");
    return n;
}

}  // namespace

PushManagerControl& PushManagerControl::Current() {
    auto& control = engine::App::Current().Local<PushManagerControl>();
    // Loading here, before the control is handed out, means no caller can change the list and then
    // have the file's entries added behind its changes.
    if (!control._loaded)
        control.Load();
    return control;
}

void PushManagerControl::Load() {
    // Set before reading, so a missing or unreadable file is not tried again on every call.
    _loaded = true;
    const auto document = ReadStateFile(StateFilePath(kScheduledNotificationsFile));
    if (!document)
        return;
    try {
        for (const auto& entry : document->at("notifications"))
            _scheduled.push_back(FromJson(entry));
    } catch (const std::exception& error) {
        // Entries read before the bad one are dropped too: if the third of five fails, the list
        // ends up empty, not two long.
        _scheduled.clear();
        engine::Log::Warning(std::string("[PushManager] ") + kScheduledNotificationsFile +
                             " is unreadable and is ignored: " + error.what());
    }
}

PushManagerControl::PushManagerControl()
    : _writer(StateFilePath(kScheduledNotificationsFile),
              [failureLogged = std::make_shared<std::atomic<bool>>(false)](const std::string& reason) {
                  // exchange returns the old value, so only the first failed write is logged. The
                  // flag sits behind a shared_ptr so that the callback can be copied and its
                  // copies share it.
                  if (!failureLogged->exchange(true))
                      engine::Log::Error(std::string("[PushManager] The scheduled notifications could not be "
                                                     "written to ") +
                                         kScheduledNotificationsFile + ": " + reason);
              }) {}

// If Save has already run, nothing is pending and nothing is written here.
PushManagerControl::~PushManagerControl() {
    // The App is ending and its workers have finished: a change of its last frame is written here.
    if (_savePending)
        _writer.WriteNow(Text());
}

void PushManagerControl::SaveAtEndOfFrame() {
    // One write is enough for a frame: scheduling three notifications and cancelling one adds a
    // single loop item, which writes the two that remain.
    if (_savePending)
        return;
    _savePending = true;
    // The control lives as long as the App's loop items; the App's end drops the item and the destructor
    // writes instead.
    engine::App::Current().AddLoopItem(engine::LoopPhase::EndOfFrame, [this] {
        Save();
        return false;
    });
}

std::string PushManagerControl::Text() const {
    engine::json::Document document;
    // Set even when the list is empty, so that cancelling the last notification writes an empty
    // array and Load still finds the key.
    document["notifications"] = engine::json::Document::array();
    for (const ScheduledNotification& n : _scheduled)
        document["notifications"].push_back(ToJson(n));
    return engine::json::DumpIndented(document);
}

void PushManagerControl::Save() {
    // Cleared first, so a change made after this save asks for a new one.
    _savePending = false;
    // The text is complete before it is posted, so later changes to the list cannot reach this
    // write.
    _writer.Post(Text(), engine::App::Current().FileWriters());
}

void PushManagerControl::Cancel(std::int32_t id, bool repeating) {
    ThrowIfFailing(repeating ? "PushManager.CancelRepeatingNotification" : "PushManager.CancelNotification");
    // The request is recorded even when no notification has this id. The repeating flag goes into
    // the record and the failure text; removal goes by id alone.
    _cancelRequests.push_back({id, repeating});
    // The file is written again only if something was removed.
    if (std::erase_if(_scheduled, [id](const ScheduledNotification& n) { return n.id == id; }) > 0)
        SaveAtEndOfFrame();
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
    // An id is held at most once: scheduling it again replaces the old entry and moves it to the
    // end, so ids 1, 2 become 2, 1 after 1 is fired again.
    std::erase_if(control._scheduled, [id](const ScheduledNotification& n) { return n.id == id; });
    // The values are positional and must follow the member order of ScheduledNotification, which
    // differs from ToJson's key order.
    control._scheduled.push_back({title, message, delaySeconds, id, group, activityClassName, silent,
                                  largeIcon, autoCancel, repeatIntervalSeconds, endRepeatSeconds, link,
                                  channelId});
    control.SaveAtEndOfFrame();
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
    // Clears what is shown; what is scheduled stays.
    ++control._clears;
}

bool PushManager::IsNotificationEnabled(const Activity&) {
    auto& control = PushManagerControl::Current();
    control.ThrowIfFailing("PushManager.IsNotificationEnabled");
    return control._enabled;
}

void PushManager::DeleteNotificationChannel(const Activity&, const std::string& channelId) {
    auto& control = PushManagerControl::Current();
    control.ThrowIfFailing("PushManager.DeleteNotificationChannel");
    // Only the deletion is recorded; notifications scheduled on the channel stay in the list.
    control._deletedChannels.push_back(channelId);
}

}  // namespace sdks::plugins
