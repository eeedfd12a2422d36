#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Levels.pb.h"
#include "Saves.pb.h"
#include "engine/tasks/Task.h"
#include "gameplay/common/CommonGameplayServices.h"
#include "gameplay/common/IProgressDataService.h"
#include "model/SystemLanguageOrvanta.h"
#include "services/progress/INewDayInRealTimeObserver.h"
#include "services/providers/ProgressDataProvider.h"
#include "services/reload/IGlobalReInitable.h"
#include "services/user/UserDataService.h"

namespace Client::Scripts::DataManger::Services {

// The player's progress in the game language: one live message for the whole run, handed out by reference
// and written back whole on request. Besides loading and saving it moves the main-road position, keeps the
// record of the themes completed today with their rank points (dropped once its day has passed), and repairs
// a negative theme-loading index: in the current language at every load, and once per installation in the
// other languages' files, reporting each repair to analytics. Main thread only.
class ProgressDataService : public ::Client::Services::Reload::IGlobalReInitable,
                            public INewDayInRealTimeObserver,
                            public ::Client::GameLifecycle::Data::IProgressDataService,
                            public std::enable_shared_from_this<ProgressDataService> {
  public:
    using Interfaces = std::tuple<::Client::GameLifecycle::Data::IProgressSaver,
                                  ::Client::GameLifecycle::Data::IProgressDataService>;
    using ProgressDataProvider = ::Client::DataManger::AppDataProvider::ProgressDataProvider;
    using Dependencies = std::tuple<ProgressDataProvider, UserDataService>;
    using Language = Orvanta::Localizations::SystemLanguageOrvanta;

    // Set once the other languages' files have been repaired.
    static constexpr const char* INDEXES_HEALED_KEY = "ntihck";
    static constexpr const char* INDEX_RESTORED_EVENT = "loading_index_restored";

    ProgressDataService(std::shared_ptr<ProgressDataProvider> progressDataProvider,
                        std::shared_ptr<UserDataService> userDataService);

    // The live progress and its current level; both throw engine::InvalidOperationError before a load.
    com::orvanta::quintavo::ProgressData& ProgressData() override;
    com::orvanta::quintavo::ThemeLevelProgressData& CurrentLevelProgressData() override;

    // Registers for language changes, loads the game language's progress (a new one when there is none),
    // repairs its loading index, starts the repair of the other languages and drops an outdated day record.
    // Fails when the file cannot be read or the repaired progress cannot be saved.
    engine::Task<> LoadDataAsync();
    // Loads the progress of the game language current now; the argument is not used.
    engine::Task<> ReInit(Language language) override;
    // Writes the live progress as it stands now to the loaded language's file; the provider's success flag.
    engine::Task<bool> SaveProgressDataAsync();
    // The same save, left to run without anybody waiting; a failure is logged with the file.
    void SaveProgress() override;
    // Drops the record of the themes completed on a day other than today, and saves without waiting.
    void ClearTempProgressDataIfRequired();
    void HandleNewDayInRealTime() override;
    // Counts the theme as completed today with its rank points; the caller saves.
    void CompleteTheme(const com::orvanta::quintavo::ThemeData& theme);
    void CompleteLevel();
    // Skips a theme with no record and no points.
    void EmergencyUpdateThemeIndex();
    // The current level was begun.
    bool WasProgressCurrentLevel();

    // The rank points of a theme completed after `completedBefore` others on the same day.
    static std::int32_t RankPoints(int completedBefore);

  private:
    engine::Task<std::optional<std::int32_t>> HealCurrentLanguageIndex();
    engine::Task<> EmergencyResetIndexesForOtherLanguagesIfRequired(
        std::optional<std::int32_t> currentLanguageNegativeIndex);
    engine::Task<> HealOtherLanguages(std::vector<std::string>& seen, std::vector<std::string>& healed);
    void SendIndexRestored(const std::string& userId, std::optional<std::int32_t> negativeIndex,
                           const std::string& seen, const std::string& healed, bool failed);

    std::shared_ptr<ProgressDataProvider> _progressDataProvider;
    std::shared_ptr<UserDataService> _userDataService;
    std::unique_ptr<com::orvanta::quintavo::ProgressData> _progressData;
    Language _currentLanguage = Language::English;
};

}  // namespace Client::Scripts::DataManger::Services
