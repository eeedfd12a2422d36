#include "migration/providers/MigrationDailyProvider.h"

#include <algorithm>
#include <utility>

#include "migration/documents/PersistLevel.h"
#include "migration/documents/PersistThemesDaily.h"
#include "migration/extensions/DataTimeExtensions.h"
#include "migration/extensions/ReactJsonExtensions.h"
#include "migration/records/Backups.h"
#include "migration/records/DailyProgressAndConfigs.h"
#include "migration/storage/ReactConstants.h"
#include "model/progress/DailyProgress.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Scripts::React::Providers::Migrations {

namespace {

using Enums::TypeReactFolder;
using Extensions::DataTimeExtensions;
using Models::Themes::Daily::ReactThemesDaily;
namespace pb = com::orvanta::quintavo;

constexpr std::int32_t DayCompleted = 7;

}  // namespace

MigrationDailyProvider::MigrationDailyProvider(
    std::shared_ptr<Data::IAsyncLocalStorage> localStorage,
    std::shared_ptr<ReactLevelProgressProvider> levelProgressProvider,
    std::shared_ptr<Client::Scripts::DataManger::Services::DailyService> dailyService)
    : _localStorage(std::move(localStorage)),
      _levelProgressProvider(std::move(levelProgressProvider)),
      _dailyService(std::move(dailyService)) {}

std::int32_t MigrationDailyProvider::MapDayState(std::int32_t state) {
    switch (state) {
        case 4:
            return 1;
        case 5:
            return 2;
        case 6:
            return 3;
        default:
            return 0;
    }
}

engine::Task<std::optional<ReactThemesDaily>> MigrationDailyProvider::GetThemesAndLevel(
    TypeReactFolder folder, Language language) {
    if (folder == TypeReactFolder::Persist) {
        auto loading = _localStorage->LoadAsync<Models::PersistFiles::PersistThemesDaily>(
            folder, ReactConstants::Persists::REACT_THEMES_DAILY);
        const auto document = co_await loading;
        if (document)
            co_return Extensions::ReactJsonExtensions::ToThemesDaily(*document);
    } else if (folder == TypeReactFolder::Backup) {
        auto loading = _localStorage->LoadAsync<Data::Backups::ThemesBackup>(
            folder, Orvanta::Localizations::AppLocalization::GetLanguageString(language) + "/" +
                        ReactConstants::Backups::BackupThemes());
        auto backup = co_await loading;
        if (backup)
            co_return std::move(backup->ThemesDaily);
    }
    co_return std::nullopt;
}

engine::Task<MigrationDailyProvider::Result> MigrationDailyProvider::GetDailyProgressDataAsync(
    TypeReactFolder folder, Language language) {
    Result result;
    auto loading = GetThemesAndLevel(folder, language);
    const std::optional<ReactThemesDaily> record = co_await loading;
    if (!record)
        co_return result;
    if (!_dailyService->UnlockedPopupWasShown() && record->welcomePopupShown)
        _dailyService->SetUnlockedPopupWasShown(true);
    const std::string code = Orvanta::Localizations::AppLocalization::GetLanguageString(language);

    // Months in the order their first day was met, each with its days in order.
    std::vector<std::pair<std::int32_t, std::vector<std::pair<std::int32_t, std::int32_t>>>> months;
    if (record->daysProgress)
        for (const auto& [day, state] : *record->daysProgress) {
            const engine::DateTime date = DataTimeExtensions::ParseDate(day);
            const std::int32_t monthKey = pb::GetMonthKeyFromDate(date);
            auto month = std::find_if(months.begin(), months.end(),
                                      [&](const auto& m) { return m.first == monthKey; });
            if (month == months.end())
                month = months.insert(months.end(), {monthKey, {}});
            month->second.emplace_back(pb::GetDayKeyFromDate(date), state);
        }
    // The daily level in play is read once: every day in progress is compared with it.
    std::optional<Models::ReactLevelData> level;
    if (!months.empty()) {
        auto loadingLevel = _localStorage->LoadAsync<Models::PersistFiles::PersistLevelDaily>(
            TypeReactFolder::Persist, ReactConstants::Persists::REACT_LEVEL_DAILY);
        const auto document = co_await loadingLevel;
        if (document)
            level = Extensions::ReactJsonExtensions::ToReactLevelData(*document);
    }
    for (const auto& [monthKey, days] : months) {
        std::vector<bool> trophies(3, false);
        if (record->monthTrophies) {
            const auto found = record->monthTrophies->find(
                DataTimeExtensions::ToYearMonthString(pb::GetMonthFromKey(monthKey)));
            if (found != record->monthTrophies->end())
                trophies = found->second;
        }
        auto building = GetMonthDailyData(trophies, days, code, level);
        (*result.Progress.mutable_progressdata())[monthKey] = co_await building;
    }
    result.CompletedLevels = record->modeLevels;
    result.CompletedWords = record->modeWords;
    co_return result;
}

engine::Task<pb::MonthDailyData> MigrationDailyProvider::GetMonthDailyData(
    const std::vector<bool>& trophies, const std::vector<std::pair<std::int32_t, std::int32_t>>& days,
    const std::string& code, const std::optional<Models::ReactLevelData>& level) {
    pb::MonthDailyData month;
    for (bool trophy : trophies)
        month.add_receivedtrophies(trophy);
    for (const auto& [dayKey, state] : days) {
        if (state == DayCompleted) {
            (*month.mutable_completeddates())[dayKey] = true;
            continue;
        }
        auto progress = GetDailyDateProgress(dayKey, MapDayState(state), code, level);
        (*month.mutable_inprogressdates())[dayKey] = co_await progress;
    }
    co_return month;
}

engine::Task<pb::DailyDateProgress> MigrationDailyProvider::GetDailyDateProgress(
    std::int32_t dayKey, std::int32_t progress, std::string code,
    const std::optional<Models::ReactLevelData>& level) {
    const std::string day = DataTimeExtensions::ToDateString(pb::GetDayFromKey(dayKey));
    pb::DailyDateProgress date;
    date.set_progress(progress);
    std::optional<pb::ThemeLevelProgressData> letters;
    if (level && level->Lang == code && level->LevelTitle == day) {
        letters = _levelProgressProvider->GetEngineLevelProgress(level);
    } else {
        auto loadingDay = _localStorage->LoadAsync<Data::Levels::ReactLevelDailyProgress>(
            TypeReactFolder::Data, code + "/" + ReactConstants::Folders::PATH_DAILY + "/" + day + ".data");
        const auto saved = co_await loadingDay;
        if (saved && saved->Level && saved->Level->Lang == code)
            letters = _levelProgressProvider->GetEngineLevelProgress(saved->Level);
    }
    *date.mutable_currentlevelprogress() = letters.value_or(pb::ThemeLevelProgressData{});
    co_return date;
}

}  // namespace Client::Scripts::React::Providers::Migrations
