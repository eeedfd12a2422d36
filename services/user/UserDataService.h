#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "User.pb.h"
#include "data/models/ILevelsCompletedDataProvider.h"
#include "data/prefs/ComplexPrefsInt.h"
#include "engine/di/EntryPoints.h"
#include "engine/event/Event.h"
#include "engine/tasks/Task.h"
#include "gameplay/common/GameplayServices.h"
#include "model/SystemLanguageOrvanta.h"
#include "services/providers/UserDataProvider.h"

namespace Client::Scripts::DataManger::Services {

// The player's user record, one for all languages, and the three level counters kept in the preferences.
// The live record is handed out by reference: callers change it in place and ask for a save. Setters that
// save start the save without waiting. The record must be loaded before it is read. Main thread only.
class UserDataService : public Orvanta::Core::DataModel::ILevelsCompletedDataProvider,
                        public Client::GameLifecycle::Data::IUserDataSource,
                        public engine::di::IDisposable {
  public:
    using UserDataProvider = ::Client::DataManger::AppDataProvider::UserDataProvider;
    using Dependencies = std::tuple<UserDataProvider>;
    using Interfaces = std::tuple<Client::GameLifecycle::Data::IUserDataSource>;

    static constexpr const char* COMPLETED_LEVELS_KEY = "cml";
    static constexpr const char* STARTED_LEVELS_KEY = "slc";
    static constexpr const char* TOTAL_COMPLETED_GAMES_KEY = "tcgc";

    explicit UserDataService(std::shared_ptr<UserDataProvider> userDataProvider);

    // The stored record, or a new empty one.
    engine::Task<> LoadDataAsync();
    // Writes the record as it stands now; the provider's success flag.
    engine::Task<bool> SaveUserDataAsync();
    // The same save, left to run without anybody waiting; a failure is logged with the file.
    void SaveUserDataWithoutWaiting();

    // The record has been loaded (or made).
    bool HasUserData() const { return _userData.has_value(); }
    // The live record; throws engine::InvalidOperationError before LoadDataAsync.
    com::orvanta::quintavo::UserData& UserData() override;

    const std::string& UserId();
    void SetUserId(std::string userId);
    // A blank stored name is first replaced by a first user name, which is saved.
    const std::string& UserName();
    // A blank name is ignored.
    void SetUserName(std::string userName);
    bool TutorialCompleted();
    void SetTutorialCompleted(bool completed);
    // The game language: the content of levels is in it.
    Orvanta::Localizations::SystemLanguageOrvanta LevelsLanguage() const;
    // Adds to the completed levels (stored at once) and announces the new total.
    void CompletedLevelsCountAdd(std::int32_t count);
    // Changes the record only; the caller saves.
    void UpdateFontSize(com::orvanta::quintavo::FontSize fontSize);
    // The completed levels minus one.
    std::int32_t LevelsCompleted() const override;

    engine::Event<std::int32_t>& OnCompletedLevelsWasIncreased() { return _onCompletedLevelsWasIncreased; }
    void Dispose() override;

    // Every level completed in any mode, levels begun, and games completed.
    Orvanta::Core::DataManager::ComplexPrefsInt CompletedLevelsCount{COMPLETED_LEVELS_KEY, 0};
    Orvanta::Core::DataManager::ComplexPrefsInt StartedLevelsCount{STARTED_LEVELS_KEY, 0};
    Orvanta::Core::DataManager::ComplexPrefsInt TotalCompletedGamesCount{TOTAL_COMPLETED_GAMES_KEY, 0};

  private:
    std::shared_ptr<UserDataProvider> _userDataProvider;
    std::optional<com::orvanta::quintavo::UserData> _userData;
    engine::Event<std::int32_t> _onCompletedLevelsWasIncreased;
};

}  // namespace Client::Scripts::DataManger::Services
