/*
 * Builds remote configuration keys from a fixed prefix and a language code and returns the texts
 * stored under them. The public getters share ReadKey; the themes getter alone takes a language
 * value instead of a code and cuts its result out of a path-like text.
 */
#include "gametools/RemoteConfigHelper.h"

#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/Format.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Tools {

using Orvanta::RemoteConfig::RemoteConfigManager;

namespace {

// The code is upper-cased here, so callers may pass any case: "de" and "De" with the prefix
// dailyGroup both read dailyGroupDE.
std::string ReadKey(const char* prefix, std::string_view languageCode) {
    return RemoteConfigManager::GetString(prefix + engine::ToUpperInvariant(languageCode));
}

}  // namespace

std::string RemoteConfigHelper::GetThemesGroupKey(Orvanta::Localizations::SystemLanguageOrvanta language) {
    const std::string value =
        ReadKey(THEMES_SUBURL_KEY, Orvanta::Localizations::AppLocalization::GetLanguageString(language));
    const std::size_t first = value.find('/');
    const std::size_t last = value.rfind('/');
    // Positions as signed numbers, -1 for a missing "/", so that the log shows what was found.
    const long long start = first == std::string::npos ? 0 : static_cast<long long>(first) + 1;
    const long long end = last == std::string::npos ? -1 : static_cast<long long>(last);
    // With one slash, first and last are the same position, so end is start - 1: "one/" gives
    // start 4 and end 3. Two adjacent slashes give end == start, which passes and yields an empty
    // key without a log entry.
    if (end < start) {
        engine::Log::Exception(engine::ArgumentError(engine::Format(
            "Can't parse themes suburl from remote config. Full key: {0}, start: {1}, end: {2}", value, start,
            end)));
        return {};
    }
    // Past the check 0 <= start <= end holds, so neither cast can wrap round.
    return value.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

std::string RemoteConfigHelper::GetDailyGoalsGroupKey(std::string_view languageCode) {
    return ReadKey(DAILY_GOALS_GROUP_KEY, languageCode);
}

std::string RemoteConfigHelper::GetDailyGroupKey(std::string_view languageCode) {
    return ReadKey(DAILY_GROUP_KEY, languageCode);
}

std::string RemoteConfigHelper::GetQuizGroupKey(std::string_view languageCode) {
    return ReadKey(QUIZ_GROUP_KEY, languageCode);
}

}  // namespace Client::Tools
