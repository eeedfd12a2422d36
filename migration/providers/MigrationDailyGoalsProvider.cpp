#include "migration/providers/MigrationDailyGoalsProvider.h"

#include <filesystem>

#include "data/providers/DM.h"
#include "engine/io/IoError.h"
#include "engine/io/Paths.h"
#include "engine/log/Log.h"
#include "migration/documents/GoalsAndClasses.h"
#include "migration/extensions/DataTimeExtensions.h"
#include "migration/extensions/EnumExtensions.h"
#include "migration/extensions/ReactJsonExtensions.h"
#include "migration/providers/MigrationThemeProvider.h"
#include "migration/records/Backups.h"
#include "migration/storage/ReactConstants.h"
#include "model/goals/DailyGoalsProgress.h"
#include "services/providers/LanguageName.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Scripts::React::Providers::Migrations {

namespace {

using Enums::TypeReactFolder;
using Orvanta::Core::DataManager::DM;
namespace pb = com::orvanta::quintavo;

bool PlainFolderName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

std::int32_t GetSequenceGoals(const std::optional<Data::GoalsLevelState>& state, bool allDone) {
    if (!state)
        return 0;
    if (state->CompletedInARow >= 1)
        return state->CompletedInARow - (allDone ? 1 : 0);
    if (state->IncompletedInARow >= 1)
        return -state->IncompletedInARow;
    return 0;
}

}  // namespace

std::optional<pb::DailyGoalsConfig> MigrationDailyGoalsProvider::GetGoalsConfig(
    const MigrationRemoteConfigProvider& remoteConfigProvider) {
    return Extensions::ReactJsonExtensions::ToDailyGoalsConfig(
        Serialization::Deserialize<std::optional<Data::RemoteConfigGoalsConfig>>(
            remoteConfigProvider.DailyGoalsConfig));
}

std::optional<Data::UrlsConfig> MigrationDailyGoalsProvider::GetUrlsConfig(
    const MigrationRemoteConfigProvider& remoteConfigProvider) {
    return Serialization::Deserialize<std::optional<Data::UrlsConfig>>(remoteConfigProvider.UrlsConfig,
                                                                       {"urlsConfig", {}});
}

engine::Task<std::optional<Data::RGoalsData>> MigrationDailyGoalsProvider::GetGoalsFile(
    TypeReactFolder folder, Language language) {
    if (folder == TypeReactFolder::Persist) {
        auto loading = _localStorage->LoadAsync<Models::PersistFiles::PersistGoals>(
            folder, ReactConstants::Persists::REACT_GOALS);
        const auto document = co_await loading;
        if (document)
            co_return Extensions::ReactJsonExtensions::ToGoalsData(*document);
    } else if (folder == TypeReactFolder::Backup) {
        auto loading = _localStorage->LoadAsync<Data::Backups::BackupGoals>(
            folder, Orvanta::Localizations::AppLocalization::GetLanguageString(language) + "/" +
                        ReactConstants::Backups::BackupGoals());
        auto backup = co_await loading;
        if (backup)
            co_return std::move(backup->Goals);
    }
    co_return std::nullopt;
}

engine::Task<MigrationDailyGoalsProvider::Result> MigrationDailyGoalsProvider::GetDailyGoalsDataAsync(
    TypeReactFolder folder, Language language, std::int32_t daysToIncreaseLevel) {
    auto loading = GetGoalsFile(folder, language);
    const std::optional<Data::RGoalsData> file = co_await loading;
    co_return SyncDailyGoals(file, daysToIncreaseLevel);
}

MigrationDailyGoalsProvider::Result MigrationDailyGoalsProvider::SyncDailyGoals(
    const std::optional<Data::RGoalsData>& file, std::int32_t daysToIncreaseLevel) const {
    Result result;
    auto& [progress, user] = result;
    if (!file)
        return result;
    const std::optional<engine::DateTime> day = Extensions::DataTimeExtensions::ParseDayMonth(file->Date);
    if (!day || day->Date().Ticks() != engine::DateTime::Now().Date().Ticks())
        return result;

    bool allDone = true;
    bool doneForRank = file->TodayGoals && !file->TodayGoals->empty();
    if (file->TodayGoals)
        for (const auto& [name, goal] : *file->TodayGoals) {
            allDone = allDone && goal.Completed;
            doneForRank = doneForRank && (goal.Completed || goal.Counter >= goal.TargetCount);
        }
    if (file->TodayGoalsLevel < file->GoalsLevel) {
        user.set_complexity(static_cast<pb::GoalComplexityType>(file->TodayGoalsLevel));
        user.set_sequencegoals(daysToIncreaseLevel <= 0 ? 0 : daysToIncreaseLevel - 1);
        progress.set_iscompleted(true);
    } else {
        user.set_complexity(static_cast<pb::GoalComplexityType>(file->GoalsLevel));
        user.set_sequencegoals(GetSequenceGoals(file->GoalsLevelState, allDone));
        progress.set_iscompleted(doneForRank);
    }
    user.set_indexdailygoals(file->GoalsIndex);
    progress.set_dategoals(day->Date().Ticks());
    if (file->TodayGoals)
        for (const auto& [name, goal] : *file->TodayGoals) {
            const std::optional<pb::GoalType> type = Extensions::GoalTypeExtensions::FromOriginalName(name);
            if (!type)
                continue;
            pb::GoalProgress* entry = pb::FindTodayGoal(progress, *type);
            if (!entry) {
                auto* added = progress.add_todaygoals();
                added->set_key(*type);
                entry = added->mutable_value();
            }
            entry->set_target(goal.TargetCount);
            entry->set_current(goal.Counter);
            entry->set_iscompleted(goal.Completed);
            if (goal.Completed || goal.Counter >= goal.TargetCount)
                progress.add_completedgoalstoday(*type);
        }
    return result;
}

engine::Task<bool> MigrationDailyGoalsProvider::SaveCachedDailyGoalsConfigAsync(
    std::optional<pb::DailyGoalsConfig> config, Language language, std::string dailyGoalsGroup) {
    if (!config)
        co_return false;
    if (!PlainFolderName(dailyGoalsGroup)) {
        engine::Log::Warning("[Migration] goals group is no folder name: " + dailyGoalsGroup);
        co_return false;
    }
    const std::string folder = engine::io::PathJoin(
        MigrationThemeProvider::CachePath(), ::Client::DataManger::AppDataProvider::LanguageName(language),
        DAYS_GOALS_FOLDER_NAME, dailyGoalsGroup);
    const std::string path = engine::io::PathJoin(folder, CACHED_GOALS_FILE_NAME);
    try {
        DM::InitFolder({folder});
    } catch (const engine::io::IoError&) {
        engine::Log::Error("[Migration] cannot save " + path);
        co_return false;
    }
    engine::Task<bool> saving = DM::Files().SaveProtobufAsync(*config, path);
    const bool saved = co_await saving;
    if (!saved)
        engine::Log::Error("[Migration] cannot save " + path);
    co_return saved;
}

void MigrationDailyGoalsProvider::SetQuizGoalComplete(pb::DailyGoalsProgressData& progressData,
                                                      bool isCompleted) {
    if (pb::FindTodayGoal(progressData, pb::quiz_solved))
        return;
    auto* entry = progressData.add_todaygoals();
    entry->set_key(pb::quiz_solved);
    entry->mutable_value()->set_target(1);
    entry->mutable_value()->set_current(isCompleted ? 1 : 0);
    entry->mutable_value()->set_iscompleted(isCompleted);
}

}  // namespace Client::Scripts::React::Providers::Migrations
