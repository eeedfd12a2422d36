#pragma once

#include <cstdint>
#include <memory>

#include "ads/IAdsController.h"
#include "engine/di/IObjectResolver.h"
#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/tween/Sequence.h"
#include "gameplay/lifecycle/IGameplay.h"
#include "gameplay/lifecycle/Scope.h"
#include "platform/analytics/services/LevelProgressionAnalytics.h"
#include "ui/vibration/IVibrationManager.h"
#include "ui/windows/BaseGameWindow.h"
#include "ui/windows/WindowsManager.h"

namespace Orvanta::Core::GameLifecycle::Gameplay {

// The base of a variant's gameplay. Once the level is loaded it counts the seconds spent on it (from the
// saved time, on the main timer's every-second tick, so paused game time does not count but an open pause
// window does) and follows the game window's home and pause notifications. It orders the ends of a level: a
// win updates the data, reports it and plays the win sequence (an interstitial at 1.2 s, then Win); a loss
// reports it, updates the data and shows an interstitial, then Lose; leaving stops following, reports it and
// shows an interstitial, then Exit. The ads controller calls each interstitial's close callback exactly once.
class AGameplay : public IGameplay, public engine::di::IInjectable {
  public:
    void InjectFrom(engine::di::IObjectResolver& resolver) override;

    engine::Event<>& Win() override { return _win; }
    engine::Event<>& Lose() override { return _lose; }
    engine::Event<>& Exit() override { return _exit; }

    // Takes the variant's game window, the saved time and subscribes.
    void OnLoaded() override;
    void Reset() override {}

    const Gameplay::Scope& Scope() const { return _scope; }

  protected:
    virtual void OnWin();
    virtual void OnLose();
    virtual void OnExit();
    virtual void OnPause(bool isPaused) {}
    // The screen this level is played on. By default the first cached game window, which is only right
    // while the game has a single game screen; a variant with a screen of its own names it.
    virtual UI::BaseGameWindow* LevelGameWindow();
    // Unsubscribes first, so handlers are never doubled.
    virtual void Subscribe();
    virtual void Unsubscribe();
    // Writes the timer into the level's TimeSpent; storing the progress is the variant's.
    virtual void SaveProgress(bool completed);
    virtual void UpdateDataOnWin() {}
    // 2 s: a vibration at the start; at 1.2 s input off and the "game_win" interstitial, on whose close input
    // comes back on and Win is raised.
    virtual engine::Sequence CreateWinSequence();
    virtual void UpdateDataOnLose() {}
    virtual void SendQuitGameAnalytics();
    virtual void SendFailGameAnalytics();
    virtual void SendWinGameAnalytics();

    void LoadTimerData();
    void UpdateTimeOnLevel();
    void CallWin();
    void CallLose();
    void CallExit();

    // The seconds counted on this level.
    std::int32_t Timer() const { return _timer; }
    // The open game window, taken in OnLoaded; empty before or once destroyed.
    const engine::Ref<UI::BaseGameWindow>& GameWindow() const { return _gameWindow; }

    std::shared_ptr<Analytics::Services::LevelProgressionAnalytics> ProgressionAnalytics;
    std::shared_ptr<UI::IVibrationManager> VibrationManager;
    engine::Ref<UI::WindowsManager> WindowsManager;
    std::shared_ptr<Ads::IAdsController> AdsController;

  private:
    Analytics::EventParameters EndOfLevelParameters() const;
    void SetWindowInteractable(bool value);

    Gameplay::Scope _scope;
    engine::Ref<UI::BaseGameWindow> _gameWindow;
    std::int32_t _timer = 0;
    engine::Event<> _win;
    engine::Event<> _lose;
    engine::Event<> _exit;
};

}  // namespace Orvanta::Core::GameLifecycle::Gameplay
