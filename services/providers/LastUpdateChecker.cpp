/*
 * Reads a time stamp in milliseconds from a server path through the JSON loader and converts it to
 * a date. Callers first build the path from a group key and a theme or date, then pass it to one
 * of the two read methods, which share one implementation. Failures of loading and of conversion
 * are logged and come back as DateTime::MinValue.
 */
#include "services/providers/LastUpdateChecker.h"

#include <exception>
#include <utility>

#include "gametools/DateConverter.h"
#include "engine/text/Format.h"
#include "services/providers/ContentPaths.h"

namespace Client::DataManger::AppDataProvider {

using engine::DateTime;
using Orvanta::Core::DataManager::Provider::ServerRequestControl;

LastUpdateChecker::LastUpdateChecker(std::shared_ptr<JsonDataProvider> jsonDataProvider)
    : _dailyLastUpdatePathTemplate(JoinPath({HOST, DAILY_LAST_UPDATE_TEMPLATE})),
      _themeLastUpdatePathTemplate(JoinPath({HOST, THEME_LAST_UPDATE_TEMPLATE})),
      _jsonDataProvider(std::move(jsonDataProvider)) {}

engine::Task<DateTime> LastUpdateChecker::GetThemeLastUpdate(std::string path,
                                                             std::shared_ptr<ServerRequestControl> control) {
    return GetLastUpdate(std::move(path), std::move(control));
}

engine::Task<DateTime> LastUpdateChecker::GetDailyLastUpdate(std::string path,
                                                             std::shared_ptr<ServerRequestControl> control) {
    return GetLastUpdate(std::move(path), std::move(control));
}

engine::Task<DateTime> LastUpdateChecker::GetLastUpdate(std::string path,
                                                        std::shared_ptr<ServerRequestControl> control) {
    // The errors are swallowed here, so they are logged here, through the loader's once-a-path log.
    std::int64_t milliseconds = 0;
    try {
        // The path is passed as a copy because both handlers below still need it. A missing
        // document does not throw: it gives 0, which goes on to the conversion.
        engine::Task<std::int64_t> loading =
            _jsonDataProvider->LoadJsonDataFromServer<std::int64_t>(path, std::move(control), 0);
        milliseconds = co_await loading;
    } catch (const std::exception& error) {
        _jsonDataProvider->ReportFailure(path, error.what());
        co_return DateTime::MinValue;
    }
    try {
        co_return Tools::DateConverter::FromLongToDateTime(milliseconds);
    } catch (const std::exception& error) {
        // The load returned only the number, not the host that sent it, so the line has to speak
        // of a content host in general.
        _jsonDataProvider->ReportFailure(
            path, JsonDataProvider::DescribeFailure(
                      path, {{"a content host", std::string("a stamp no date holds: ") + error.what()}}));
    }
    co_return DateTime::MinValue;
}

// The group key goes through PathSegment before it enters the template; the theme's number is
// inserted directly.
std::string LastUpdateChecker::GetThemeLastUpdatePath(std::string_view groupKey, std::int64_t themeID) const {
    return engine::Format(_themeLastUpdatePathTemplate, PathSegment(groupKey), themeID);
}

std::string LastUpdateChecker::GetDailyLastUpdatePath(std::string_view groupKey, DateTime date) const {
    return engine::Format(_dailyLastUpdatePathTemplate, PathSegment(groupKey),
                          date.ToString(DAILY_DATE_FORMAT));
}

}  // namespace Client::DataManger::AppDataProvider
