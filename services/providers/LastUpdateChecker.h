#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/providers/ServerRequestControl.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"
#include "services/providers/JsonDataProvider.h"

namespace Client::DataManger::AppDataProvider {

// Asks the content hosts when a theme or a day's daily puzzle last changed. The answer is an encrypted JSON
// number, Unix milliseconds. A failed check answers a date never later than any cached stamp, so the callers
// fetch nothing then. Main thread only.
class LastUpdateChecker {
  public:
    static constexpr const char* DAILY_DATE_FORMAT = "yyyy-MM-dd";
    static constexpr const char* HOST = "db";
    static constexpr const char* DAILY_LAST_UPDATE_TEMPLATE = "dailygroup/{0}/{1}/lastupdate";
    static constexpr const char* THEME_LAST_UPDATE_TEMPLATE = "themegroup/{0}/{1}/lastupdate";

    // The loader is shared with the levels data provider that owns it.
    explicit LastUpdateChecker(std::shared_ptr<JsonDataProvider> jsonDataProvider);

    // The stamp at the path as a UTC date (single pass, priority 0). No document gives 1970-01-01 00:00 UTC;
    // any failure (a damaged document, one that is no number or a number outside the dates) gives
    // DateTime::MinValue and is logged. Never throws.
    engine::Task<engine::DateTime> GetThemeLastUpdate(
        std::string path,
        std::shared_ptr<Orvanta::Core::DataManager::Provider::ServerRequestControl> control);
    engine::Task<engine::DateTime> GetDailyLastUpdate(
        std::string path,
        std::shared_ptr<Orvanta::Core::DataManager::Provider::ServerRequestControl> control);

    // "db/themegroup/<group>/<key>/lastupdate"; the group key as one percent-encoded segment.
    std::string GetThemeLastUpdatePath(std::string_view groupKey, std::int64_t themeID) const;
    // "db/dailygroup/<group>/<yyyy-MM-dd>/lastupdate".
    std::string GetDailyLastUpdatePath(std::string_view groupKey, engine::DateTime date) const;

  private:
    engine::Task<engine::DateTime> GetLastUpdate(
        std::string path,
        std::shared_ptr<Orvanta::Core::DataManager::Provider::ServerRequestControl> control);

    std::string _dailyLastUpdatePathTemplate;
    std::string _themeLastUpdatePathTemplate;
    std::shared_ptr<JsonDataProvider> _jsonDataProvider;
};

}  // namespace Client::DataManger::AppDataProvider
