#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Levels.pb.h"
#include "engine/tasks/Task.h"
#include "gameplay/common/GameplayServices.h"
#include "keyboard/data/KeyboardLetterData.h"
#include "model/records/LockType.h"
#include "model/user/UserDataMasks.h"
#include "screens/routing/GameplayRouting.h"
#include "services/progress/ProgressDataService.h"
#include "services/reload/IGlobalReInitable.h"
#include "services/user/UserDataService.h"

namespace Client::Tutorials {

// The one source of whether the player has seen a tutorial, and of the first-level tutorial's content: the
// packaged tutorial level of the game language, the word each step is about and the keys its letters sit
// on. Every flag lives in the user record's tutorial mask; the service keeps only the loaded level and the
// lock types of the level prepared last. Main thread only.
class TutorialDataService : public GameLifecycle::Data::ITutorialLockTypes,
                            public Services::Reload::IGlobalReInitable,
                            public std::enable_shared_from_this<TutorialDataService> {
  public:
    using Interfaces = std::tuple<GameLifecycle::Data::ITutorialLockTypes>;
    using Dependencies = std::tuple<Scripts::DataManger::Services::UserDataService, Routing::GameplayRouting,
                                    Scripts::DataManger::Services::ProgressDataService>;
    using LockType = Scripts::Data::LockType;
    using LockTypes = std::set<LockType>;
    using Language = Orvanta::Localizations::SystemLanguageOrvanta;

    static constexpr const char* FILE_TUTORIAL_NAME = "tutorial_{0}";
    static constexpr const char* FILE_TUTORIAL_PATH = "embedded/tutorials";

    TutorialDataService(
        std::shared_ptr<Scripts::DataManger::Services::UserDataService> userDataService,
        std::shared_ptr<Routing::GameplayRouting> gameplay,
        std::shared_ptr<Scripts::DataManger::Services::ProgressDataService> progressDataService);
    virtual ~TutorialDataService() = default;

    // Start-up: registers for language changes and loads the level while the tutorial is still to be played.
    virtual engine::Task<> LoadDataAsync();
    // A change of language loads the level of the new language, needed or not.
    engine::Task<> ReInit(Language language) override;
    // Loads the game language's packaged level; fails naming the file and the language when it is missing or
    // does not parse.
    engine::Task<> LoadTutorialLevelAsync();

    // No user record, or the first-level tutorial not completed.
    virtual bool IsNeededShowGameplayTutorial() const;
    bool IsNeededShowTutorialForClasses() const;
    // Starts the tutorial level, as a new game while the current level was never begun.
    virtual void OpenTutorialGameplay();

    // The lock types of the level prepared last.
    void SetCachedLockTypes(std::shared_ptr<const LockTypes> lockTypes) override;
    const LockTypes& CachedLockTypes() const { return _cachedLockTypes ? *_cachedLockTypes : kNoLockTypes; }
    // The level holds the kind and its tutorial has not been shown; for None, whether the level holds it.
    bool IsTutorialLocksGameplay(LockType lockType) const;
    // Marks the kind's tutorial shown (None marks nothing) and starts saving the user record.
    void CompletedShownTutorialLock(LockType lockType);
    void CompletedShownTutorialClasses();
    // Marks the first-level tutorial; completing it also counts a completed level.
    void SetCompletedTutorial(bool value);

    const com::orvanta::quintavo::ThemeLevel* GetCurrentTutorialLevel() const;
    // The word step number `step` (from 1) is about; the last step's is the phrase word holding the first
    // letter of the last clue word that the earlier clue words lack. Empty when there is none.
    std::string GetCorrectWordForStep(int step) const;
    // The clue answers in level order; empty before a level is loaded.
    std::vector<std::string> GetAllWords() const;
    // The key of the current keyboard that types the one-character text: row × 100 + column of the first key
    // with that base letter, else of the first key listing it as a variant; -1 when no key does.
    int GetIdForChar(const std::string& inputChar) const;
    static int FormatId(int row, int col, int symbolIndex) { return row * 100 + col; }
    int GetUniqueKeyboardIdsForWord(const std::string& letter) const { return GetIdForChar(letter); }
    // The layout of the chosen keyboard type of the game language, else its default layout; built anew.
    ClientMigration::Scripts::KeyboardLayout Keyboard() const;

  private:
    const com::orvanta::quintavo::UserData* StoredUserData() const;
    static std::optional<com::orvanta::quintavo::TutorialType> LockBit(LockType lockType);

    inline static const LockTypes kNoLockTypes;
    std::string _language;
    std::optional<com::orvanta::quintavo::ThemeLevel> _currentTutorialLevel;
    std::shared_ptr<Routing::GameplayRouting> _gameplay;
    std::shared_ptr<Scripts::DataManger::Services::UserDataService> _userDataService;
    std::shared_ptr<Scripts::DataManger::Services::ProgressDataService> _progressDataService;
    std::shared_ptr<const LockTypes> _cachedLockTypes;
};

}  // namespace Client::Tutorials
