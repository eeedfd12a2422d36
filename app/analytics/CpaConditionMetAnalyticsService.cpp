/*
 * Counts completed levels by UTC day, credits a day that reaches the level threshold, and sends
 * one event to Firebase and Adjust when enough days are credited. LoadAsync has to finish before
 * levels are counted, since it replaces the counters and reads the thresholds. LevelCompleted then
 * counts, credits, sends if due and saves. Once the event is out, _isCompleted turns later calls
 * into no-ops.
 */
#include "app/analytics/CpaConditionMetAnalyticsService.h"

#include <utility>

#include "app/remoteconfig/RemoteKey.h"
#include "data/providers/DM.h"
#include "engine/io/Paths.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/TimestampConversion.h"
#include "gametools/AnalyticsConstants.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Client::Analytics {

using Orvanta::Analytics::AnalyticPlatforms;
using Orvanta::Analytics::EventParameters;
using Orvanta::Core::DataManager::DM;

namespace {

constexpr const char* LOG_PREFIX = "[CpaConditionMetAnalyticsService] ";

std::string CacheFolder() {
    return engine::io::PathJoin(DM::PersistentPath(), DM::MAIN_FOLDER, "cache");
}

// Dates are cut to midnight UTC, so comparisons work on whole days and do not depend on the
// device's time zone.
engine::DateTime TodayUtc() {
    return engine::DateTime::UtcNow().Date();
}

engine::DateTime DateOf(const google::protobuf::Timestamp& timestamp) {
    return engine::FromTimestamp(timestamp).Date();
}

}  // namespace

std::string CpaConditionMetAnalyticsService::FilePath() {
    return engine::io::PathJoin(CacheFolder(), FILE_NAME);
}

engine::Task<> CpaConditionMetAnalyticsService::LoadAsync() {
    if (engine::PlayerPrefs::HasKey(Scripts::Analytics::AnalyticsConstants::CPA_CONDITION_MET)) {
        _isCompleted = true;
        co_return;
    }
    // Keeps the object alive while the file is read, so it must be owned by a shared_ptr when this
    // is called.
    const auto self = shared_from_this();
    const std::optional<Orvanta::Core::DataManager::Provider::Bytes> bytes =
        co_await DM::Files().LoadBytesAsync(FilePath());
    com::orvanta::quintavo::CpaAnalyticsData data;
    // A missing file is no error: the counters just start empty. A failed parse may leave some
    // fields filled, hence the Clear below.
    if (bytes && !data.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) {
        engine::Log::Error(std::string(LOG_PREFIX) +
                           "The saved counters cannot be read, counting afresh: " + FilePath());
        data.Clear();
    }
    _data = std::move(data);
    CheckNewDay();
    _config = RemoteThresholds();
}

void CpaConditionMetAnalyticsService::CheckNewDay() {
    const engine::DateTime today = TodayUtc();
    if (_data.completeddates().empty()) {
        *_data.mutable_currentdate() = engine::ToTimestamp(today);
        return;
    }
    // A day without credit breaks the series. If the last credit is Monday's, a load on Tuesday
    // keeps it, but on Wednesday Monday lies before yesterday and everything is cleared.
    if (DateOf(*_data.completeddates().rbegin()) < today.AddDays(-1)) {
        _data.Clear();
        *_data.mutable_currentdate() = engine::ToTimestamp(today);
        Save();
        return;
    }
    // Only the day's count restarts on a new date, the credited days stay; a second launch on the
    // same day keeps the count too.
    if (!_data.has_currentdate() || DateOf(_data.currentdate()) != today) {
        _data.set_todaycompletedlevelscount(0);
        *_data.mutable_currentdate() = engine::ToTimestamp(today);
        Save();
    }
}

void CpaConditionMetAnalyticsService::LevelCompleted() {
    if (_isCompleted)
        return;
    _data.set_todaycompletedlevelscount(_data.todaycompletedlevelscount() + 1);

    // The count belongs to the current date (a session across midnight keeps counting for the day it began);
    // that day is credited once, under the date on which its threshold was reached.
    const engine::DateTime today = TodayUtc();
    const auto& dates = _data.completeddates();
    // With a threshold of 3, the third level credits the day and the fourth finds it credited. If
    // Monday was credited and the session runs into Tuesday, the second test still blocks another
    // credit, as the current date is still Monday.
    const bool credited =
        !dates.empty() &&
        (DateOf(*dates.rbegin()) == today ||
         (_data.has_currentdate() && DateOf(*dates.rbegin()) >= DateOf(_data.currentdate())));
    if (_data.todaycompletedlevelscount() >= _config.CountActiveGameStart && !credited)
        *_data.add_completeddates() = engine::ToTimestamp(today);

    // At least, not equal, because a newly fetched threshold may be lower than the number of days
    // already credited.
    if (_data.completeddates_size() >= _config.CountActiveDay) {
        _isCompleted = true;
        EventParameters parameters;
        parameters.Add("count_active_day", _config.CountActiveDay);
        parameters.Add("count_active_game_start", _config.CountActiveGameStart);
        SendOnce(Scripts::Analytics::AnalyticsConstants::CPA_CONDITION_MET, parameters,
                 AnalyticPlatforms::Firebase | AnalyticPlatforms::Adjust, true);
    }
    Save();
}

// New thresholds are only stored here; they are first applied when the next level is completed.
void CpaConditionMetAnalyticsService::FetchAndReloadIfChanged(bool fetched) {
    if (!fetched || _isCompleted)
        return;
    const CpaConfig config = RemoteThresholds();
    if (config != _config)
        _config = config;
}

CpaConditionMetAnalyticsService::CpaConfig CpaConditionMetAnalyticsService::ParseConfig(
    const std::string& raw) {
    // An empty or blank text means the defaults and logs nothing; only text that fails to parse
    // gives a warning.
    if (raw.find_first_not_of(" \t\r\n") == std::string::npos)
        return {};
    try {
        return engine::json::FromJson<CpaConfig>(raw);
    } catch (const engine::json::JsonError& error) {
        engine::Log::Warning(std::string(LOG_PREFIX) +
                             "The thresholds cannot be read, the defaults hold: " + error.what());
        return {};
    }
}

CpaConditionMetAnalyticsService::CpaConfig CpaConditionMetAnalyticsService::RemoteThresholds() {
    return ParseConfig(Orvanta::RemoteConfig::RemoteConfigManager::GetString(
        Client::RemoteConfig::RemoteKey::cpaConditionMet));
}

void CpaConditionMetAnalyticsService::Save() {
    // The folder is prepared before the write into it. A failed save is only logged: the counters
    // stay in memory, and the next Save writes the whole record again.
    DM::InitFolder({CacheFolder()});
    DM::Files().SaveProtobufAsync(_data, FilePath(), [](bool saved) {
        if (!saved)
            engine::Log::Warning(std::string(LOG_PREFIX) + "The counters were not saved: " + FilePath());
    });
}

}  // namespace Client::Analytics
