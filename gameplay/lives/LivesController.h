#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "data/models/ILevelsCompletedDataProvider.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/EntryPoints.h"
#include "engine/event/Event.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "gameplay/lives/LivesCurrencyManager.h"
#include "gameplay/lives/LivesDataModel.h"
#include "platform/analytics/services/GameEconomyAnalytics.h"

namespace Orvanta::Core::Lives {

// The rules of the player's lives. Lives are a currency with a maximum; below it one life comes back per
// restore period, counted from the record's restore point (a part period carries over, also across restarts);
// an unlimited period lets levels cost nothing; a life put on deposit when a level starts is taken at the
// next start if the app was closed within a period. The remote configuration switches the lives on and tunes
// them, and they count only once the player has completed enough levels (IsActivated). Moments are the
// device's local clock (DateTime::Now()). The countdown and the unlimited period run on the main timer. Main
// thread only.
class LivesController : public engine::di::IDisposable {
  public:
    using Dependencies = std::tuple<LivesDataModel, LivesCurrencyManager,
                                    engine::di::All<DataModel::ILevelsCompletedDataProvider>,
                                    Analytics::Services::GameEconomyAnalytics>;

    // The completed levels are read from the last provider in the list; without one no level counts.
    LivesController(std::shared_ptr<LivesDataModel> dataModel, std::shared_ptr<LivesCurrencyManager> currency,
                    std::vector<std::shared_ptr<DataModel::ILevelsCompletedDataProvider>> dataProviders,
                    std::shared_ptr<Analytics::Services::GameEconomyAnalytics> gameEconomyAnalytics);

    // Called once by the lives start-up stage: follows the balance's visible value, runs the configuration
    // event (the deposit, what is due, the countdown, a running unlimited period), runs it again after every
    // fetch of the remote configuration unless its values are fetched and activated already, and follows the
    // application's focus.
    void Initialize();
    // Stops the countdown and the unlimited period's calls and every subscription.
    void Dispose() override;
    virtual void UpdateVisible();

    // The visible balance while enabled; MaxLives otherwise.
    std::int32_t Count();
    // The maximum; 0 until lives have been enabled once in this run.
    std::int32_t MaxLives() const { return _defaultCount; }
    bool IsEnabled() const { return _isEnabled; }
    bool IsActivated() const { return _isActivated; }
    bool IsUnlimited() const;
    engine::TimeSpan UnlimitedTimer() const;
    // The time to the next life while a countdown is scheduled.
    std::optional<engine::TimeSpan> RestoreTimer() const;
    // The balance's visible-value event.
    engine::Event<std::int32_t>& VisibleValueChanged();

    bool CanUse();
    // True without spending while unlimited or not activated; otherwise the balance's Use.
    bool TryUse(std::int32_t count, bool updateVisible);
    // No cap at the maximum.
    void Add(std::int32_t count, bool updateVisible);
    bool IsTimeToShowNotEnough();

    void OnLevelStart();
    void OnLevelEnd();
    void OnLevelCompleted();

    // Starts an unlimited period, or extends the running one, by minutes.
    void ActivateUnlimited(std::int32_t minutes);
    void DisableUnlimited();

    engine::Event<engine::TimeSpan> OnUpdateUnlimitedTimer;
    engine::Event<> OnUnlimitedActivated;
    engine::Event<> OnFinishedUnlimitedEvent;
    engine::Event<engine::TimeSpan> OnUpdateRestoreTimer;
    // Raised with the time to the next life each time a countdown starts, and with the time it had left
    // each time a running one stops (a life spent restarts it: a stop, then a start).
    engine::Event<engine::TimeSpan> OnStartRestoreTimer;
    engine::Event<engine::TimeSpan> OnStopRestoreTimer;
    engine::Event<> OnRestore;

  protected:
    void OnUpdateUnlimitedTimerHandle(engine::TimeSpan left);
    void OnFinishedUnlimitedEventHandle();
    void OnUpdateRestoreTimerHandle(engine::TimeSpan left);
    void StartRestoreTimerHandle(engine::TimeSpan left);
    void StopRestoreTimerHandle(engine::TimeSpan left);
    void OnRestoreHandle();

  private:
    void ReadConfiguration();
    void OnConfiguration();
    void OnFetchComplete(bool success);
    void TakeDeposit();
    void TryRestore();
    void StartRestoreTimer();
    void StopRestoreTimer();
    void OnVisibleValueChanged(std::int32_t value);
    void OnFinishedUnlimited();
    void ScheduleUnlimitedEnd();
    void OnRestoreTick();
    void OnUnlimitedTick();
    void OnApplicationFocus(bool focused);
    std::int32_t LevelsCompleted() const;

    std::int32_t _defaultCount = 0;
    std::int32_t _restoreTime = 0;
    bool _isActiveTimer = false;
    engine::DateTime _nextRestoreTime = engine::DateTime::MaxValue;
    std::shared_ptr<LivesDataModel> _dataModel;
    std::shared_ptr<LivesCurrencyManager> _currency;
    std::vector<std::shared_ptr<DataModel::ILevelsCompletedDataProvider>> _dataProviders;
    std::shared_ptr<Analytics::Services::GameEconomyAnalytics> _gameEconomyAnalytics;
    bool _isActivated = false;
    bool _isEnabled = false;
    bool _isFollowingFetches = false;
};

}  // namespace Orvanta::Core::Lives
