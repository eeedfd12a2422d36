#pragma once

#include <optional>
#include <utility>

#include "gameplay/common/StartArgs.h"
#include "gameplay/lifecycle/IGameplayContext.h"
#include "model/progress/LevelProgress.h"

namespace Client::GameLifecycle::Data {

// The current word level of a variant: its start arguments and its saved progress seen as the level's
// progress (TProgress, a view over the saved record).
template <class TProgress>
class AWordGameplayContext : public Orvanta::Core::GameLifecycle::Gameplay::IGameplayContext {
  public:
    Data::StartArgs StartArgs;

    // "levelId", "level", "themeName", "theme_id" of the start arguments; a missing text is an absent value.
    Orvanta::Analytics::Services::LevelProgressionAnalytics::LevelProgressionEventParams
    LevelProgressionEventParams() const override {
        Orvanta::Analytics::EventParameters parameters;
        parameters.Add("levelId", StartArgs.LevelId);
        parameters.Add("level", StartArgs.LevelIndex);
        parameters.Add("themeName", Text(StartArgs.ThemeName));
        parameters.Add("theme_id", Text(StartArgs.ThemeId));
        return Orvanta::Analytics::Services::LevelProgressionAnalytics::LevelProgressionEventParams(
            std::move(parameters));
    }
    Orvanta::Core::GameLifecycle::Gameplay::ILevelProgressData* LevelProgressData() const override {
        return Progress();
    }
    void Reset() override {
        _progress.reset();
        StartArgs = {};
    }

    // The progress of the level being prepared, replacing the previous one.
    template <class... Args>
    TProgress& SetProgress(Args&&... args) {
        return _progress.emplace(std::forward<Args>(args)...);
    }
    TProgress* Progress() const { return _progress ? &*_progress : nullptr; }

  private:
    static Orvanta::Analytics::ParameterValue Text(const std::optional<std::string>& text) {
        if (text)
            return *text;
        return std::monostate{};
    }

    mutable std::optional<TProgress> _progress;
};

// Theme levels: the main progress's current level.
class MainGameplayContext final
    : public AWordGameplayContext<com::orvanta::quintavo::ProgressDataLevelProgress> {};
// The first level: the main progress's current level too.
class TutorialGameplayContext final
    : public AWordGameplayContext<com::orvanta::quintavo::ProgressDataLevelProgress> {};
// Daily puzzles: the chosen date's level.
class DailyGameplayContext final
    : public AWordGameplayContext<com::orvanta::quintavo::DailyDateLevelProgress> {};

}  // namespace Client::GameLifecycle::Data
