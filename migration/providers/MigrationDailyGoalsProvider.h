#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "DailyGoals.pb.h"
#include "migration/providers/MigrationRemoteConfigProvider.h"
#include "migration/records/DailyProgressAndConfigs.h"
#include "migration/records/GoalsData.h"
#include "migration/storage/IAsyncLocalStorage.h"

namespace Client::Scripts::React::Providers::Migrations {

// The previous edition's daily goals: today's goals with their counters, the goals level and the run of
// completed days, the goals set's index, the goals configuration cached per goals group, and the quiz goal.
// Goals of any other day than today are not carried over.
class MigrationDailyGoalsProvider {
  public:
    using Dependencies = std::tuple<Data::IAsyncLocalStorage>;
    using Language = Orvanta::Localizations::SystemLanguageOrvanta;
    using Result = std::pair<com::orvanta::quintavo::DailyGoalsProgressData,
                             com::orvanta::quintavo::DailyGoalsUserProgressData>;

    static constexpr const char* CACHED_GOALS_FILE_NAME = "cached_goals.bin";
    static constexpr const char* DAYS_GOALS_FOLDER_NAME = "days_goals";

    explicit MigrationDailyGoalsProvider(std::shared_ptr<Data::IAsyncLocalStorage> localStorage)
        : _localStorage(std::move(localStorage)) {}

    // The kept texts parsed; absent for absent or empty text; MigrationError when malformed.
    static std::optional<com::orvanta::quintavo::DailyGoalsConfig> GetGoalsConfig(
        const MigrationRemoteConfigProvider& remoteConfigProvider);
    static std::optional<Data::UrlsConfig> GetUrlsConfig(
        const MigrationRemoteConfigProvider& remoteConfigProvider);

    engine::Task<Result> GetDailyGoalsDataAsync(Enums::TypeReactFolder folder, Language language,
                                                std::int32_t daysToIncreaseLevel);
    Result SyncDailyGoals(const std::optional<Data::RGoalsData>& file,
                          std::int32_t daysToIncreaseLevel) const;

    // cache/<language>/days_goals/<group>/cached_goals.bin; false (logged with the path) when it cannot be
    // saved or the group is no plain folder name.
    static engine::Task<bool> SaveCachedDailyGoalsConfigAsync(
        std::optional<com::orvanta::quintavo::DailyGoalsConfig> config, Language language,
        std::string dailyGoalsGroup);
    // Adds the quiz goal when today has none.
    static void SetQuizGoalComplete(com::orvanta::quintavo::DailyGoalsProgressData& progressData,
                                    bool isCompleted);

  private:
    engine::Task<std::optional<Data::RGoalsData>> GetGoalsFile(Enums::TypeReactFolder folder,
                                                               Language language);

    std::shared_ptr<Data::IAsyncLocalStorage> _localStorage;
};

}  // namespace Client::Scripts::React::Providers::Migrations
