/*
 * Turns the gameplay's events into the end of the play state and the level's progress into one
 * start report. The scope supplies both sides: the gameplay raises the ends that a derived state
 * handles in OnWin, OnLose and OnExit, and the context supplies the progress and the base
 * parameters for analytics. InjectFrom has to run before the state is entered, because DoEnter
 * uses the signal producer and the analytics without a null check.
 */
#pragma once

#include <memory>
#include <string>

#include "core/signals/BaseSignalProducers.h"
#include "gameplay/lifecycle/IGameplay.h"
#include "gameplay/lifecycle/IGameplayContext.h"
#include "gameplay/lifecycle/states/AGameplayState.h"
#include "platform/analytics/services/LevelProgressionAnalytics.h"

namespace Orvanta::Core::GameLifecycle::Gameplay::States {

// The base of the state a level is played in. Entering it subscribes to the gameplay's three ends, tells the
// gameplay the level is loaded, sends the level-started signal and reports how the level starts: a continue
// of a level in progress, a restart (one more try), or a start. The gameplay's ends reach the state only
// while it is active.
template <class TArgs>
class AGameLoopState : public AGameplayState<TArgs> {
  public:
    using AGameplayState<TArgs>::AGameplayState;

    void InjectFrom(engine::di::IObjectResolver& resolver) override {
        AGameplayState<TArgs>::InjectFrom(resolver);
        LevelStarted = resolver.Resolve<Signaling::Base::LevelStartedSignalProducer>();
        ProgressionAnalytics = resolver.Resolve<Analytics::Services::LevelProgressionAnalytics>();
    }

  protected:
    void DoEnter(const TArgs& payload) override {
        IGameplay& gameplay = this->Scope().Gameplay();
        // The handlers are added before OnLoaded, so an end that the gameplay raises while it
        // loads still reaches this state.
        gameplay.Win().Add(this, &AGameLoopState::OnWin);
        gameplay.Lose().Add(this, &AGameLoopState::OnLose);
        gameplay.Exit().Add(this, &AGameLoopState::OnExit);
        gameplay.OnLoaded();
        LevelStarted->SendSignal();
        // A restart raises the try count in here, so code run by OnLoaded still reads the previous
        // count.
        TrackLevelStartAnalytics();
    }

    void DoExit() override {
        IGameplay& gameplay = this->Scope().Gameplay();
        // Each removal mirrors an addition in DoEnter. The gameplay outlives the level, so a
        // handler left behind would be joined by a second one at the next level.
        gameplay.Win().Remove(this, &AGameLoopState::OnWin);
        gameplay.Lose().Remove(this, &AGameLoopState::OnLose);
        gameplay.Exit().Remove(this, &AGameLoopState::OnExit);
    }

    virtual void OnWin() = 0;
    virtual void OnLose() = 0;
    virtual void OnExit() = 0;

    virtual void TrackLevelStartAnalytics() {
        ILevelProgressData* progress = this->Scope().Context().LevelProgressData();
        // The order decides: a level in progress is a continue even if it is also marked as a
        // restart, and a null progress falls through to a plain start.
        if (progress && progress->IsInProgress()) {
            SendContinueGameAnalytics();
        } else if (progress && progress->IsRestart()) {
            // The count is raised before the report reads it: a restart after try 2 stores 3 and
            // sends "try" as 3. A continue leaves the count alone.
            progress->SetTryCount(progress->TryCount() + 1);
            SendRestartGameAnalytics();
        } else {
            SendStartGameAnalytics();
        }
    }

    virtual void SendStartGameAnalytics() {
        ProgressionAnalytics->SendStartGame(this->Scope().Context().LevelProgressionEventParams());
    }
    virtual void SendRestartGameAnalytics() {
        const IGameplayContext& context = this->Scope().Context();
        // The dereference relies on the null check in TrackLevelStartAnalytics; any other caller
        // has to make sure that a level is prepared.
        const ILevelProgressData& progress = *context.LevelProgressData();
        ProgressionAnalytics->SendRestartGame(
            context.LevelProgressionEventParams(),
            Analytics::EventParameters{{"try", progress.TryCount()}, {"reason", progress.RestartReason()}});
    }
    virtual void SendContinueGameAnalytics() {
        const IGameplayContext& context = this->Scope().Context();
        const ILevelProgressData& progress = *context.LevelProgressData();
        ProgressionAnalytics->SendContinueGame(
            context.LevelProgressionEventParams(),
            Analytics::EventParameters{{"time_spent", progress.TimeSpent()}, {"try", progress.TryCount()}});
    }

    std::shared_ptr<Signaling::Base::LevelStartedSignalProducer> LevelStarted;
    std::shared_ptr<Analytics::Services::LevelProgressionAnalytics> ProgressionAnalytics;
};

}  // namespace Orvanta::Core::GameLifecycle::Gameplay::States
