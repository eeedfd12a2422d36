/*
 * Runs the lives on moments stored as ticks, so that time spent with the app closed can be worked
 * out at the next start. A change of the visible balance reaches OnVisibleValueChanged, which
 * stops the countdown and starts it again from the stored restore point or, at the maximum, clears
 * that point. When the countdown is due, TryRestore adds the lives, which changes the balance and
 * closes the loop. Initialize connects these paths and must precede play; Dispose takes them
 * apart. TryRestore has to run before StartRestoreTimer wherever both are called.
 */
#include "gameplay/lives/LivesController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/tools/ApplicationPauseExecute.h"
#include "core/tools/MainTimer.h"
#include "gameplay/lives/LivesConstants.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Orvanta::Core::Lives {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using RemoteConfig::CoreModuleRemoteKey;
using RemoteConfig::RemoteConfigManager;
using Tools::ApplicationPauseExecute;
using Tools::MainTimer;

namespace {

// Stored ticks carry no kind, so they are marked as local to match DateTime::Now(). A stored 0
// becomes the earliest date and so reads as long past.
DateTime Moment(std::int64_t ticks) {
    return DateTime(ticks, DateTimeKind::Local);
}

}  // namespace

LivesController::LivesController(
    std::shared_ptr<LivesDataModel> dataModel, std::shared_ptr<LivesCurrencyManager> currency,
    std::vector<std::shared_ptr<DataModel::ILevelsCompletedDataProvider>> dataProviders,
    std::shared_ptr<Analytics::Services::GameEconomyAnalytics> gameEconomyAnalytics)
    : _dataModel(std::move(dataModel)),
      _currency(std::move(currency)),
      _dataProviders(std::move(dataProviders)),
      _gameEconomyAnalytics(std::move(gameEconomyAnalytics)) {}

void LivesController::Initialize() {
    // Followed before the configuration runs, because taking the deposit or restoring lives there
    // changes the balance and the countdown has to react.
    VisibleValueChanged().Add(this, &LivesController::OnVisibleValueChanged);
    OnConfiguration();
    if (!RemoteConfigManager::FetchedAndActivated()) {
        RemoteConfigManager::OnFetchComplete().Add(this, &LivesController::OnFetchComplete);
        _isFollowingFetches = true;
    }
    ApplicationPauseExecute::OnApplicationFocusEvent().Add(this, &LivesController::OnApplicationFocus);
}

void LivesController::Dispose() {
    // Every subscription goes, enabled or not, so that nothing calls the controller once it is gone.
    StopRestoreTimer();
    MainTimer::EverySecondTime().Remove(this, &LivesController::OnUnlimitedTick);
    if (MainTimer::ExistSubscription(LivesConstants::LifeUnlimitedFinishedTimerKey))
        MainTimer::Unsubscribe(LivesConstants::LifeUnlimitedFinishedTimerKey);
    VisibleValueChanged().Remove(this, &LivesController::OnVisibleValueChanged);
    ApplicationPauseExecute::OnApplicationFocusEvent().Remove(this, &LivesController::OnApplicationFocus);
    if (_isFollowingFetches)
        RemoteConfigManager::OnFetchComplete().Remove(this, &LivesController::OnFetchComplete);
    _isFollowingFetches = false;
}

void LivesController::UpdateVisible() {
    _currency->UpdateVisible();
}

std::int32_t LivesController::Count() {
    // While lives are disabled this equals the maximum, which also makes TryRestore and
    // StartRestoreTimer return early.
    return _isEnabled ? _currency->Data().GetVisibleValue() : MaxLives();
}

bool LivesController::IsUnlimited() const {
    return _dataModel->UnlimitedEndTimeTicks() > DateTime::Now().Ticks();
}

TimeSpan LivesController::UnlimitedTimer() const {
    // Not clamped: the result is negative once the end has passed.
    return Moment(_dataModel->UnlimitedEndTimeTicks()) - DateTime::Now();
}

std::optional<TimeSpan> LivesController::RestoreTimer() const {
    if (!_isActiveTimer)
        return std::nullopt;
    return _nextRestoreTime - DateTime::Now();
}

engine::Event<std::int32_t>& LivesController::VisibleValueChanged() {
    return _currency->Data().OnVisibleChanged;
}

bool LivesController::CanUse() {
    return _currency->Get() > 0;
}

bool LivesController::TryUse(std::int32_t count, bool updateVisible) {
    if (IsUnlimited() || !IsActivated())
        return true;
    return _currency->Use(count, updateVisible);
}

void LivesController::Add(std::int32_t count, bool updateVisible) {
    _currency->Add(count, updateVisible);
}

bool LivesController::IsTimeToShowNotEnough() {
    return IsActivated() && !IsUnlimited() && _currency->Get() <= 0;
}

void LivesController::OnLevelStart() {
    if (!IsActivated())
        return;
    // Saved at once, because the deposit matters just when the app goes away before OnLevelEnd can
    // clear it.
    _dataModel->HasLiveOnDeposit = true;
    _dataModel->SetDepositDateTimeTicks(DateTime::Now().Ticks());
    _dataModel->Save();
}

void LivesController::OnLevelEnd() {
    if (!IsActivated())
        return;
    _dataModel->HasLiveOnDeposit = false;
    _dataModel->SetDepositDateTimeTicks(0);
    _dataModel->Save();
}

void LivesController::OnLevelCompleted() {
    // Completing a level can reach the activation threshold. The flags and settings are read
    // again, but the deposit and the countdown are not touched.
    ReadConfiguration();
}

void LivesController::ReadConfiguration() {
    _isEnabled = RemoteConfigManager::GetBool(CoreModuleRemoteKey::lives_enable);
    // Switching lives off keeps the last maximum and period, so Count() then answers with that
    // last maximum.
    if (_isEnabled) {
        _defaultCount = RemoteConfigManager::GetInt(CoreModuleRemoteKey::max_lives);
        _restoreTime = RemoteConfigManager::GetInt(CoreModuleRemoteKey::lives_restore_time);
    }
    // The threshold is inclusive: with a start level of 5, four completed levels leave lives
    // inactive and five activate them.
    _isActivated = _isEnabled &&
                   LevelsCompleted() >= RemoteConfigManager::GetInt(CoreModuleRemoteKey::lives_start_level);
}

void LivesController::OnConfiguration() {
    ReadConfiguration();
    _currency->Data().UpdateDefaultValue(_currency->DefaultValue());
    if (!_isEnabled)
        return;
    // The deposit goes first, since it may spend a life and set the restore point that the next
    // two calls measure from.
    if (_dataModel->HasLiveOnDeposit)
        TakeDeposit();
    TryRestore();
    StartRestoreTimer();
    // This method runs again after fetches, so the check keeps a running unlimited period from
    // being scheduled twice.
    if (IsUnlimited() && !MainTimer::ExistSubscription(LivesConstants::LifeUnlimitedFinishedTimerKey))
        ScheduleUnlimitedEnd();
}

void LivesController::OnFetchComplete(bool success) {
    OnConfiguration();
}

void LivesController::TakeDeposit() {
    const DateTime deposit = Moment(_dataModel->DepositDateTimeTicks());
    if ((DateTime::Now() - deposit).TotalSeconds() < _restoreTime) {
        // Read before the spend, because the balance change runs OnVisibleValueChanged, which may
        // itself write a restore point.
        const bool hadRestorePoint = _dataModel->LastRestoreTimeTicks() != 0;
        // Only a life really taken is reported: while unlimited or not activated nothing is spent.
        const bool counts = IsActivated() && !IsUnlimited();
        if (counts && _currency->Use(1, true)) {
            _gameEconomyAnalytics->SendSSValueSpend(
                "main_screen",
                Analytics::Services::BuyProductSink{
                    .ResourceType = "lives", .ProductId = "lives", .Currency = "unit", .Amount = 1});
            if (!hadRestorePoint) {
                // Moves the start of the period back to the deposit. With a period of 1800 s and a
                // deposit 600 s old, the next life is due in 1200 s. Stopping the countdown below
                // lets OnConfiguration start it again from this point; a running one would make
                // StartRestoreTimer return at once.
                _dataModel->SetLastRestoreTimeTicks(deposit.Ticks());
                // The spend started the countdown from now; the period counts from the deposit.
                StopRestoreTimer();
            }
        }
    }
    // Cleared whether or not a life was taken, so that a later configuration run cannot take the
    // same deposit again.
    _dataModel->HasLiveOnDeposit = false;
    _dataModel->SetDepositDateTimeTicks(0);
    _dataModel->Save();
}

void LivesController::TryRestore() {
    // A restore point of 0 means that no period is running. The check on the period also protects
    // the division below.
    if (Count() >= MaxLives() || _dataModel->LastRestoreTimeTicks() == 0 || _restoreTime <= 0)
        return;
    const DateTime now = DateTime::Now();
    const double elapsed = (now - Moment(_dataModel->LastRestoreTimeTicks())).TotalSeconds();
    if (elapsed < _restoreTime)
        return;
    const auto periods = static_cast<std::int64_t>(elapsed / _restoreTime);
    const std::int32_t missing = MaxLives() - Count();
    if (periods < 1 || missing < 1)
        return;
    // Keeps the part period. With a period of 1800 s, 4000 s elapsed and three lives missing, two
    // lives are added and the point becomes 400 s ago, so the next is due in 1400 s. It is stored
    // before the lives are added, because the balance change restarts the countdown from it.
    _dataModel->SetLastRestoreTimeTicks(now.AddSeconds(-std::fmod(elapsed, _restoreTime)).Ticks());
    _dataModel->Save();
    // The smaller value is picked in 64 bits, so a very long absence cannot overflow the narrower
    // count.
    _currency->Add(static_cast<std::int32_t>(std::min<std::int64_t>(periods, missing)), true);
    OnRestoreHandle();
}

void LivesController::StartRestoreTimer() {
    if (_isActiveTimer || Count() >= MaxLives())
        return;
    MainTimer::EverySecondTime().Remove(this, &LivesController::OnRestoreTick);
    _isActiveTimer = true;
    const DateTime now = DateTime::Now();
    _nextRestoreTime = Moment(_dataModel->LastRestoreTimeTicks()).AddSeconds(_restoreTime);
    // Covers both an expired point and an unset one, whose 0 ticks lie far in the past: a full
    // period starts now. This overwrites the old point, so periods not yet credited by TryRestore
    // would be lost.
    if (_nextRestoreTime < now) {
        _nextRestoreTime = now.AddSeconds(_restoreTime);
        _dataModel->SetLastRestoreTimeTicks(now.Ticks());
        _dataModel->Save();
    }
    MainTimer::Subscribe(
        LivesConstants::LifeRestoreTimerKey, [this] { TryRestore(); }, _nextRestoreTime);
    MainTimer::EverySecondTime().Add(this, &LivesController::OnRestoreTick);
    StartRestoreTimerHandle(_nextRestoreTime - now);
}

void LivesController::StopRestoreTimer() {
    // Only a running countdown reports its stop, with the time it had left.
    const std::optional<TimeSpan> left = RestoreTimer();
    MainTimer::EverySecondTime().Remove(this, &LivesController::OnRestoreTick);
    // The time left was read first, because RestoreTimer() has no value once the countdown is
    // marked inactive.
    _nextRestoreTime = DateTime::MaxValue;
    if (MainTimer::ExistSubscription(LivesConstants::LifeRestoreTimerKey))
        MainTimer::Unsubscribe(LivesConstants::LifeRestoreTimerKey);
    _isActiveTimer = false;
    // Raised last, so that listeners find the countdown already stopped.
    if (left)
        StopRestoreTimerHandle(*left);
}

void LivesController::OnVisibleValueChanged(std::int32_t value) {
    if (!_isEnabled)
        return;
    // The restart keeps the stored point, so spending another life does not lengthen the wait: 500
    // s into a period of 1800 s, the new countdown again has 1300 s left.
    StopRestoreTimer();
    if (Count() < MaxLives()) {
        StartRestoreTimer();
    } else {
        // Clearing the point at the maximum makes the next spend begin a full period.
        _dataModel->SetLastRestoreTimeTicks(0);
        _dataModel->Save();
    }
}

void LivesController::ActivateUnlimited(std::int32_t minutes) {
    if (!_isEnabled)
        return;
    // Read before the end moves, since IsUnlimited() would be true afterwards and an extension
    // would look like a new activation.
    const bool wasRunning = IsUnlimited();
    // Only the countdown stops; the restore point stays, so OnFinishedUnlimited can credit the
    // periods that passed meanwhile.
    StopRestoreTimer();
    MainTimer::EverySecondTime().Remove(this, &LivesController::OnUnlimitedTick);
    const DateTime now = DateTime::Now();
    const DateTime storedEnd = Moment(_dataModel->UnlimitedEndTimeTicks());
    // Extends from the later of now and the stored end: 30 minutes added with 10 left give 40, and
    // after an expired period they give 30.
    const DateTime end = (storedEnd < now ? now : storedEnd).AddMinutes(minutes);
    _dataModel->SetUnlimitedEndTimeTicks(end.Ticks());
    _dataModel->Save();
    ScheduleUnlimitedEnd();
    if (!wasRunning)
        OnUnlimitedActivated.Invoke();
}

void LivesController::DisableUnlimited() {
    // An end in the past makes IsUnlimited() false before any listener of the finish event runs.
    _dataModel->SetUnlimitedEndTimeTicks(DateTime::Now().AddMinutes(-1).Ticks());
    _dataModel->Save();
    MainTimer::Unsubscribe(LivesConstants::LifeUnlimitedFinishedTimerKey);
    OnFinishedUnlimited();
}

void LivesController::ScheduleUnlimitedEnd() {
    MainTimer::Subscribe(
        LivesConstants::LifeUnlimitedFinishedTimerKey, [this] { OnFinishedUnlimited(); },
        Moment(_dataModel->UnlimitedEndTimeTicks()));
    MainTimer::EverySecondTime().Add(this, &LivesController::OnUnlimitedTick);
}

void LivesController::OnFinishedUnlimited() {
    MainTimer::EverySecondTime().Remove(this, &LivesController::OnUnlimitedTick);
    // Due lives are credited first, then the countdown starts for what is still missing, and
    // listeners hear of the end after both.
    TryRestore();
    StartRestoreTimer();
    OnFinishedUnlimitedEventHandle();
}

void LivesController::OnRestoreTick() {
    if (auto left = RestoreTimer())
        OnUpdateRestoreTimerHandle(*left);
}

void LivesController::OnUnlimitedTick() {
    OnUpdateUnlimitedTimerHandle(UnlimitedTimer());
}

void LivesController::OnApplicationFocus(bool focused) {
    if (!focused)
        return;
    // Publishes the times as soon as focus returns, without waiting for the next one-second tick.
    if (IsUnlimited())
        OnUpdateUnlimitedTimerHandle(UnlimitedTimer());
    // The dereference holds because RestoreTimer() has a value exactly while _isActiveTimer is
    // set.
    if (_isActiveTimer)
        OnUpdateRestoreTimerHandle(*RestoreTimer());
}

std::int32_t LivesController::LevelsCompleted() const {
    return _dataProviders.empty() ? 0 : _dataProviders.back()->LevelsCompleted();
}

void LivesController::OnUpdateUnlimitedTimerHandle(TimeSpan left) {
    OnUpdateUnlimitedTimer.Invoke(left);
}

void LivesController::OnFinishedUnlimitedEventHandle() {
    OnFinishedUnlimitedEvent.Invoke();
}

void LivesController::OnUpdateRestoreTimerHandle(TimeSpan left) {
    OnUpdateRestoreTimer.Invoke(left);
}

void LivesController::StartRestoreTimerHandle(TimeSpan left) {
    OnStartRestoreTimer.Invoke(left);
}

void LivesController::StopRestoreTimerHandle(TimeSpan left) {
    OnStopRestoreTimer.Invoke(left);
}

void LivesController::OnRestoreHandle() {
    // Raised once per restore, not per life: two lives that come back together give one call.
    OnRestore.Invoke();
}

}  // namespace Orvanta::Core::Lives
