/*
 * Builds the analytics parameters shared by a quiz run's events and clears the context between
 * runs.
 */
#include "gameplay/modes/QuizGameplayContext.h"

#include <utility>

#include "gameplay/modes/QuizGameplay.h"

namespace Client::GameLifecycle::Modes {

Orvanta::Analytics::Services::LevelProgressionAnalytics::LevelProgressionEventParams
QuizGameplayContext::LevelProgressionEventParams() const {
    Orvanta::Analytics::EventParameters parameters;
    parameters.Add("level_id", StartArgs.LevelId);
    // Index 2 is sent as 3; without a gameplay the level is 1.
    parameters.Add("level", (Gameplay ? Gameplay->TargetStep() : 0) + 1);
    // Without a name the key is still sent, holding an empty value.
    if (StartArgs.ThemeName)
        parameters.Add("themeName", *StartArgs.ThemeName);
    else
        parameters.Add("themeName", std::monostate{});
    parameters.Add("theme_id", _progress ? _progress->Progress().key() : std::int64_t{0});
    return Orvanta::Analytics::Services::LevelProgressionAnalytics::LevelProgressionEventParams(
        std::move(parameters));
}

void QuizGameplayContext::Reset() {
    _progress.reset();
    StartArgs = {};
    // Borrowed, so forgotten rather than deleted.
    Gameplay = nullptr;
}

}  // namespace Client::GameLifecycle::Modes
