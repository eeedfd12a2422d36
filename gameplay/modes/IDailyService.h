#pragma once

#include <cstdint>
#include <string>

#include "Levels.pb.h"
#include "Saves.pb.h"
#include "engine/event/Event.h"
#include "engine/time/DateTime.h"

namespace Client::GameLifecycle::Modes {

// The daily puzzles of the date the player chose, as the daily levels see them; the daily service implements
// it over the cached puzzles and the saved calendar.
class IDailyService {
  public:
    using Words = google::protobuf::RepeatedPtrField<com::orvanta::quintavo::ThemeLevelWord>;

    virtual ~IDailyService() = default;

    // The chosen calendar day.
    virtual engine::DateTime CurrentDate() const = 0;
    // The date's level record in the saved calendar; none when the date has none.
    virtual com::orvanta::quintavo::ThemeLevelProgressData* GetCurrentLevelProgressData() = 0;
    // How many of the date's levels are completed; -1 when the date has no entry.
    virtual std::int32_t GetCurrentDailyDateProgress() const = 0;
    // The date's level at its progress; none when the date is not cached or is completed.
    virtual const com::orvanta::quintavo::ThemeLevel* GetCurrentDailyLevel() const = 0;
    // The date's cached puzzles; none when absent.
    virtual const com::orvanta::quintavo::DailyData* GetCurrentDailyTheme() const = 0;
    // The date as the screens title it ("Mar 5, 2026").
    virtual std::string GetCurrentDailyDateTitle() const = 0;
    // Every daily level the player has completed.
    virtual std::int32_t QuantityCompletedLevels() const = 0;
    // Books the solved level of the date and saves.
    virtual void CompleteDailyLevel(std::int32_t countOfWordsInLevel) = 0;

    // The phrase of the level in play changed (its new text).
    virtual engine::Event<const std::string&>& OnSolutionWasChangedInProcess() = 0;
    // The clues of the level in play changed (the level's new clue list).
    virtual engine::Event<const Words&>& OnQuestionWasChangedInProcess() = 0;
};

}  // namespace Client::GameLifecycle::Modes
