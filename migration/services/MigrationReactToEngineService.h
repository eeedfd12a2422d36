#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "Quizzes.pb.h"
#include "Saves.pb.h"
#include "User.pb.h"
#include "engine/time/DateTime.h"
#include "gameplay/currencies/DefaultHintCurrencyManager.h"
#include "gameplay/currencies/FiftyFiftyHintCurrencyManager.h"
#include "migration/documents/PersistQuiz.h"
#include "migration/providers/MigrationAnalyticsProvider.h"
#include "migration/providers/MigrationDailyGoalsProvider.h"
#include "migration/providers/MigrationDailyProvider.h"
#include "migration/providers/MigrationKeyboardProvider.h"
#include "migration/providers/MigrationLeaderboardProvider.h"
#include "migration/providers/MigrationRemoteConfigProvider.h"
#include "migration/providers/MigrationThemeProvider.h"
#include "migration/services/ReactAnalyticsService.h"
#include "migration/storage/IAsyncLocalStorage.h"
#include "services/providers/LevelsDataProvider.h"
#include "services/user/UserDataService.h"
#include "ui/audio/AudioManagerDataModel.h"

namespace Client::Scripts::React::Services {

// Converts the previous edition's saved state into the current progress files, user file, caches and
// preferences, once: "mpk" records a complete run. Every step and every language is converted on its own: a
// step or language that meets data it cannot convert is logged with the error and skipped, so one bad file
// never blocks the start-up. The player's settings are applied once (the preference USER_DATA_APPLIED_KEY),
// so a run that repeats (no supported language yet, a save that failed) never undoes what was played since.
// Main thread only.
class MigrationReactToEngineService {
  public:
    using Language = Orvanta::Localizations::SystemLanguageOrvanta;
    using Dependencies = std::tuple<
        Data::IAsyncLocalStorage, Client::Currencies::DefaultHintCurrencyManager,
        Client::Currencies::FiftyFiftyHintCurrencyManager,
        Client::DataManger::AppDataProvider::LevelsDataProvider,
        Client::Scripts::DataManger::Services::UserDataService,
        Orvanta::Core::Audio::DataModel::AudioManagerDataModel, ReactAnalyticsService,
        Providers::Migrations::MigrationThemeProvider, Providers::Migrations::MigrationDailyProvider,
        Providers::Migrations::MigrationDailyGoalsProvider,
        Providers::Migrations::MigrationLeaderboardProvider, Providers::Migrations::MigrationKeyboardProvider,
        Providers::Migrations::MigrationRemoteConfigProvider,
        Providers::Migrations::MigrationAnalyticsProvider>;

    static constexpr const char* USER_FOLDER_NAME = "user";
    static constexpr const char* CACHED_NAME_FILE_NAME = "cached_user.bin";
    static constexpr const char* THEME_PROGRESS_PATH_TEMPLATE = "progress_{0}.bin";
    static constexpr const char* DAILY_FOLDER_NAME = "daily_themes";
    static constexpr const char* CACHED_DAILY_FILE_NAME = "cached_daily.bin";
    // Set once the user-data step has applied balances, counters, sound, vibration, session and language.
    static constexpr const char* USER_DATA_APPLIED_KEY = "mpk_user_data";

    MigrationReactToEngineService(
        std::shared_ptr<Data::IAsyncLocalStorage> localStorage,
        std::shared_ptr<Client::Currencies::DefaultHintCurrencyManager> defaultHintCurrencyManager,
        std::shared_ptr<Client::Currencies::FiftyFiftyHintCurrencyManager> fiftyFiftyHintCurrencyManager,
        std::shared_ptr<Client::DataManger::AppDataProvider::LevelsDataProvider> levelsDataProvider,
        std::shared_ptr<Client::Scripts::DataManger::Services::UserDataService> userDataService,
        std::shared_ptr<Orvanta::Core::Audio::DataModel::AudioManagerDataModel> audioManagerDataModel,
        std::shared_ptr<ReactAnalyticsService> reactAnalyticsService,
        std::shared_ptr<Providers::Migrations::MigrationThemeProvider> migrationTheme,
        std::shared_ptr<Providers::Migrations::MigrationDailyProvider> migrationDaily,
        std::shared_ptr<Providers::Migrations::MigrationDailyGoalsProvider> migrationDailyGoals,
        std::shared_ptr<Providers::Migrations::MigrationLeaderboardProvider> migrationLeaderboard,
        std::shared_ptr<Providers::Migrations::MigrationKeyboardProvider> migrationKeyboardProvider,
        std::shared_ptr<Providers::Migrations::MigrationRemoteConfigProvider> migrationRemoteConfigProvider,
        std::shared_ptr<Providers::Migrations::MigrationAnalyticsProvider> migrationAnalyticsProvider);

    // The conversion run; it never fails.
    engine::Task<> MigrateData();

    // Converts "persist-app"; false when there is none.
    engine::Task<bool> SyncUserData();
    engine::Task<> SyncTutorialData();
    engine::Task<
        std::pair<com::orvanta::quintavo::QuizProgressData, com::orvanta::quintavo::QuizzesUserProgressData>>
    SyncQuizData(std::optional<Models::PersistFiles::PersistQuiz>& file, Language language);
    // The class ladder reached with this many completed quizzes.
    com::orvanta::quintavo::ClassesProgressData GetClassesProgressData(std::int32_t userValue) const;
    engine::Task<> SyncClassesData();
    void SyncTotalLevels();
    void ApplyTutorialLevelToAppTotalsIfRequired();
    void SetMigratedLevelCounters(std::int32_t value);
    // Whether every file was saved.
    engine::Task<bool> SaveProgressData();
    engine::Task<bool> SaveUserData();

    static std::string CachePath();
    static std::string SavesPath();
    static std::string ProgressFilePath(Language language);
    static std::string UserFilePath();

    std::map<Language, com::orvanta::quintavo::ProgressData> ProgressData;
    com::orvanta::quintavo::UserData UserData;
    std::optional<Language> CurrentLanguage;
    // Completed quizzes each class takes, by class index.
    const std::map<std::int32_t, std::int32_t>& ClassTypeToLevelMap() const { return _classTypeToLevelMap; }

  private:
    // One language's conversion; absent when it has no theme progress or its goals group is unknown.
    engine::Task<std::optional<com::orvanta::quintavo::ProgressData>> MigrateLanguage(
        const std::string& code, Language language, std::optional<Models::PersistFiles::PersistQuiz>& quiz,
        const std::optional<com::orvanta::quintavo::DailyGoalsConfig>& goalsConfig,
        const std::optional<Data::UrlsConfig>& urlsConfig);

    std::shared_ptr<Data::IAsyncLocalStorage> _localStorage;
    std::shared_ptr<Client::Currencies::DefaultHintCurrencyManager> _defaultHintCurrencyManager;
    std::shared_ptr<Client::Currencies::FiftyFiftyHintCurrencyManager> _fiftyFiftyHintCurrencyManager;
    std::shared_ptr<Client::DataManger::AppDataProvider::LevelsDataProvider> _levelsDataProvider;
    std::shared_ptr<Client::Scripts::DataManger::Services::UserDataService> _userDataService;
    std::shared_ptr<Orvanta::Core::Audio::DataModel::AudioManagerDataModel> _audioManagerDataModel;
    std::shared_ptr<ReactAnalyticsService> _reactAnalyticsService;
    std::shared_ptr<Providers::Migrations::MigrationThemeProvider> _migrationTheme;
    std::shared_ptr<Providers::Migrations::MigrationDailyProvider> _migrationDaily;
    std::shared_ptr<Providers::Migrations::MigrationDailyGoalsProvider> _migrationDailyGoals;
    std::shared_ptr<Providers::Migrations::MigrationLeaderboardProvider> _migrationLeaderboard;
    std::shared_ptr<Providers::Migrations::MigrationKeyboardProvider> _migrationKeyboardProvider;
    std::shared_ptr<Providers::Migrations::MigrationRemoteConfigProvider> _migrationRemoteConfigProvider;
    std::shared_ptr<Providers::Migrations::MigrationAnalyticsProvider> _migrationAnalyticsProvider;

    engine::DateTime _reactSessionDate = engine::DateTime::MinValue;
    std::int32_t _migratedTotalLevelsFromApp = 0;
    std::map<std::int32_t, std::int32_t> _classTypeToLevelMap;
};

}  // namespace Client::Scripts::React::Services
