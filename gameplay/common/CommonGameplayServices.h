#pragma once

#include <cstdint>
#include <string>

#include "User.pb.h"
#include "engine/event/Event.h"
#include "gameplay/common/GameplayServices.h"

// What the play of a word level needs of the services above the gameplay; they implement these.
namespace Client::GameLifecycle::Data {

// The saved progress of the game language, written whole; the write is started, not awaited.
class IProgressSaver {
  public:
    virtual ~IProgressSaver() = default;
    virtual void SaveProgress() = 0;
};

// The player's user record as the board changes it.
class IGameplayUserData {
  public:
    virtual ~IGameplayUserData() = default;
    // Stores the chosen font size and saves the user record, not awaited.
    virtual void SetFontSizeAndSave(com::orvanta::quintavo::FontSize size) = 0;
    virtual std::int32_t CompletedLevelsCount() const = 0;
};

// The periodic free hint: whether it can be claimed, how many hints it gives, and when that changes.
class IFreeHintRewards : public IFreeHintAvailability {
  public:
    virtual std::int32_t CountHints() const = 0;
    // Raised with the new availability.
    virtual engine::Event<bool>& OnChangeFreeHint() = 0;
};

// The word events of a level: "game_word_end" and "game_word_fail".
class IWordProgressionAnalytics {
  public:
    struct WordEvent {
        std::int32_t LevelIndexInTheme = 0;
        std::int64_t LevelId = 0;
        std::int32_t CountOfRestarts = 0;
        std::string ThemeName;
        std::string ThemeId;
        std::string Answer;
        // "words" for a clue row, "solution" for a phrase word.
        std::string Type;
    };

    virtual ~IWordProgressionAnalytics() = default;
    virtual void SendGameWordEnd(const WordEvent& word) = 0;
    // The same, with the word as typed.
    virtual void SendGameWordFailed(const WordEvent& word, const std::string& result) = 0;
};

// The one-time milestones of a new player's first games.
class IOnboardingGameAnalytics {
  public:
    virtual ~IOnboardingGameAnalytics() = default;
    // "onboarding_game_1_start" once, when the count is 1.
    virtual void SendOnboardingGameStart(std::int32_t completedLevels) = 0;
    // A played level ended.
    virtual void SendOnboardingGameNEnd() = 0;
};

}  // namespace Client::GameLifecycle::Data
