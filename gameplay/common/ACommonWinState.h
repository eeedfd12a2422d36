#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Levels.pb.h"
#include "ads/IAdsController.h"
#include "engine/object/Object.h"
#include "gameplay/common/IAlertPopups.h"
#include "gameplay/common/IFactImageService.h"
#include "gameplay/common/IGameScreens.h"
#include "gameplay/common/IRateUsModule.h"
#include "gameplay/common/IThemesDataService.h"
#include "gameplay/common/IWinWindow.h"
#include "gameplay/common/WinArgs.h"
#include "gameplay/lifecycle/states/AWinState.h"
#include "platform/analytics/services/LevelProgressionAnalytics.h"

namespace Client::GameLifecycle::AStates {

// The win state of the word levels. It sets the win screen up from the solved level and swaps it in, reports
// "win_screen_show", wires the continue and share buttons and counts the seconds the screen is shown; once
// the screen has opened it offers the rating prompt, or else the "win" interstitial, with the screen's input
// off meanwhile. Continue needs a connection (without one the no-internet alert offers a retry); what follows
// it is the variant's OpenNextWindow. Leaving drops every button handler and the level's cached fact picture.
// The level was already completed and saved by the gameplay: nothing is saved here.
class ACommonWinState : public Orvanta::Core::GameLifecycle::Gameplay::States::AWinState<Data::WinArgs> {
  public:
    explicit ACommonWinState(Orvanta::Core::GameLifecycle::Gameplay::Scope scope) : AWinState(scope) {}

    void InjectFrom(engine::di::IObjectResolver& resolver) override;

  protected:
    void DoEnter(const Data::WinArgs& payload) override;
    void DoExit() override;
    void ShowWinWindow(const Data::WinArgs& payload) override;

    virtual void AddListeners();
    virtual void RemoveListeners();
    // The continue step of the variant: it opens the next screen and leaves the state.
    virtual void OpenNextWindow() {}
    virtual void CheckConnectionAndOpenNextWindow();
    virtual void TryOpenRateUsOrInter();
    virtual void TryAgainNoInternetClickCallback();

    void GoToDisposeState();
    // The no-internet alert with try-again for the win screen. However the alert goes (try again, its close
    // button, the back key), the screen takes input again once no pop-up is left over it.
    void ShowNoInternetAlert();
    void ShareFact();
    void ResetTimer() { _timer = 0; }
    void UpdateTimer() { ++_timer; }
    void SendWinScreenShowAnalytics();
    void SendWinScreenActionAnalytics(std::string_view action);

    // Whether the win screen in use still exists.
    bool HasWinWindow() const { return WinWindow && _winWindowObject.Get(); }

    com::orvanta::quintavo::ThemeLevel Level;
    Data::IWinWindow* WinWindow = nullptr;
    std::shared_ptr<Scripts::Services::IAlertPopups> AlertPopupsBehaviorService;
    std::shared_ptr<Data::IThemesDataService> ThemesDataService;
    std::shared_ptr<Data::IFactImageService> FactImageService;
    std::shared_ptr<Orvanta::Analytics::Services::LevelProgressionAnalytics> ProgressionAnalytics;
    std::shared_ptr<Orvanta::Ads::IAdsController> AdsController;
    std::shared_ptr<Data::IGameScreens> GameScreens;

  private:
    void AllowInput();
    void AllowInputOnceNoPopupIsOpen();

    std::shared_ptr<Data::IRateUsModule> _rateUsModule;
    engine::Ref<Orvanta::UI::BaseWindow> _winWindowObject;
    std::int32_t _timer = 0;
};

}  // namespace Client::GameLifecycle::AStates
