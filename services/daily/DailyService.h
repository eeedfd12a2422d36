#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/tasks/Task.h"
#include "services/recording/CallRecorder.h"
#include "services/reload/IGlobalReInitable.h"
#include "services/themes/IAdsAnalyticsParamsGetter.h"

namespace Client::Scripts::DataManger::Services {

// The daily puzzles, as far as the start-up and the menu reach them. There are no daily puzzles on the device
// yet, so they stay locked and their window is only recorded. Main thread only.
class DailyService : public ::Client::Services::Reload::IGlobalReInitable, public IAdsAnalyticsParamsGetter {
  public:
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

    // No daily level has been played: the first level of the day, none completed.
    std::string AnalyticsMode() const override { return "daily"; }
    std::int32_t AnalyticsLevelTotalMode() const override { return 0; }
    std::int32_t AnalyticsLevel() const override { return 1; }

    const ::Client::Services::CallRecorder& Recorded() const { return _recorder; }

  private:
    ::Client::Services::CallRecorder _recorder{"DailyService"};
};

}  // namespace Client::Scripts::DataManger::Services
