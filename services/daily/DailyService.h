#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

#include "engine/event/Event.h"
#include "engine/tasks/Task.h"
#include "gameplay/modes/IDailyService.h"
#include "services/recording/CallRecorder.h"
#include "services/reload/IGlobalReInitable.h"
#include "services/themes/IAdsAnalyticsParamsGetter.h"
#include "services/themes/IDataStatistics.h"

namespace Client::Scripts::DataManger::Services {

// The daily puzzles, as far as the start-up, the menu and the daily levels reach them. There are no daily
// puzzles on the device yet, so they stay locked, the chosen date (today) has no level, and the window and a
// booked level are only recorded. Main thread only.
class DailyService : public ::Client::Services::Reload::IGlobalReInitable,
                     public IAdsAnalyticsParamsGetter,
                     public IDataStatistics,
                     public ::Client::GameLifecycle::Modes::IDailyService {
  public:
    using Interfaces = std::tuple<::Client::GameLifecycle::Modes::IDailyService, IDataStatistics>;

    // The daily puzzles' local data; there is none to load yet.
    virtual engine::Task<> LoadLocalDataAsync();
    engine::Task<> ReInit(Orvanta::Localizations::SystemLanguageOrvanta language) override;

    virtual bool IsUnlocked() const { return false; }
    // How many main levels the player still has to complete before the daily puzzles open.
    virtual std::int32_t CountOfLevelsForUnlockDaily() const { return 0; }
    // The pop-up announcing that the daily puzzles have opened has been shown (preference "dupws", saved at
    // once).
    bool UnlockedPopupWasShown() const;
    void SetUnlockedPopupWasShown(bool shown);
    void UpdateReactUnlockedPopupWasShown();

    // openMainMenu leads back from the daily window.
    virtual void OpenDailyWindow(std::function<void()> openMainMenu, bool needToAnimate,
                                 bool isBackFromDailyGameplay);

    // IDataStatistics ("daily"): shown once the daily puzzles are unlocked.
    bool IsEnable() const override { return IsUnlocked(); }
    std::string Key() const override { return "daily"; }
    std::int32_t QuantityCompletedQuests() const override { return 0; }

    // No daily level has been played: the first level of the day, none completed.
    std::string AnalyticsMode() const override { return "daily"; }
    std::int32_t AnalyticsLevelTotalMode() const override { return 0; }
    std::int32_t AnalyticsLevel() const override { return 1; }

    // The chosen date is today; it has no record, no progress and no puzzles.
    engine::DateTime CurrentDate() const override;
    com::orvanta::quintavo::ThemeLevelProgressData* GetCurrentLevelProgressData() override { return nullptr; }
    std::int32_t GetCurrentDailyDateProgress() const override { return -1; }
    const com::orvanta::quintavo::ThemeLevel* GetCurrentDailyLevel() const override { return nullptr; }
    const com::orvanta::quintavo::DailyData* GetCurrentDailyTheme() const override { return nullptr; }
    // "{month} {day}, {year}" with the first three characters of the translated month name ("month_0" is
    // January): "Mar 5, 2026", "мар 5, 2026".
    std::string GetCurrentDailyDateTitle() const override;
    std::int32_t QuantityCompletedLevels() const override { return 0; }
    void CompleteDailyLevel(std::int32_t countOfWordsInLevel) override;
    engine::Event<const std::string&>& OnSolutionWasChangedInProcess() override {
        return _onSolutionWasChangedInProcess;
    }
    engine::Event<const Words&>& OnQuestionWasChangedInProcess() override {
        return _onQuestionWasChangedInProcess;
    }

    const ::Client::Services::CallRecorder& Recorded() const { return _recorder; }

  private:
    ::Client::Services::CallRecorder _recorder{"DailyService"};
    engine::Event<const std::string&> _onSolutionWasChangedInProcess;
    engine::Event<const Words&> _onQuestionWasChangedInProcess;
};

}  // namespace Client::Scripts::DataManger::Services
