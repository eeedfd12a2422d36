/*
 * Holds one gift source at a time, picked by a remote switch, and turns its readiness into events.
 * Until LoadData has run the source is null, and the queries answer with defaults. A claim goes
 * from GiveUserFreeHint through the source's OnGrantReward to AfterGetHint, which saves the next
 * time; StoredNextTime reads it back at a later LoadData. A fetch can replace the source while a
 * claim runs, so the claim keeps its own pointer in _claiming, apart from _hintRewardProvider.
 */
#include "services/hintsreward/HintsRewardService.h"

#include <utility>

#include "core/tools/MainTimer.h"
#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/time/DateTime.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "services/providers/hints/AdTimedGiftProvider.h"
#include "services/providers/hints/BaseTimedGiftProvider.h"

namespace Client::Scripts::DataManger::Services {

namespace Hints = ::Client::DataManger::AppDataProvider::Hints;
using Orvanta::Core::Tools::MainTimer;
using Orvanta::RemoteConfig::RemoteConfigManager;

HintsRewardService::HintsRewardService(
    std::shared_ptr<UserDataService> userDataService, std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager,
    std::shared_ptr<::Client::Currencies::DefaultHintCurrencyManager> hintCurrency,
    std::shared_ptr<Orvanta::Ads::IAdsController> adsController,
    std::shared_ptr<::Client::Analytics::WindowsAnalyticsService> windowsAnalyticsService,
    std::shared_ptr<Orvanta::Core::Audio::AudioManager> audioManager,
    std::shared_ptr<IGiftSplashOpener> splashOpener)
    : _userDataService(std::move(userDataService)),
      _windowsManager(windowsManager.get()),
      _hintCurrency(std::move(hintCurrency)),
      _adsController(std::move(adsController)),
      _windowsAnalyticsService(std::move(windowsAnalyticsService)),
      _audioManager(std::move(audioManager)),
      _splashOpener(std::move(splashOpener)) {}

HintsRewardService::~HintsRewardService() {
    Dispose();
    // The claim's handler captures this, and the source is shared, so it could outlive the service
    // and call back into it.
    if (_claiming)
        _claiming->OnGrantReward().Remove(_claimHandler);
}

void HintsRewardService::LoadData() {
    if (RemoteConfigManager::GetBool(ENABLE_BONUS_HINTS_KEY))
        _hintRewardProvider = std::make_shared<Hints::AdTimedGiftProvider>(_adsController);
    else
        _hintRewardProvider = std::make_shared<Hints::BaseTimedGiftProvider>();
    // The time has to be set before IsReady is asked below; an empty one leaves the gift ready.
    _hintRewardProvider->LastClaimAt(StoredNextTime());
    _onChangeFreeHint.Invoke(_hintRewardProvider->IsReady());
}

std::optional<std::int64_t> HintsRewardService::StoredNextTime() {
    if (!_userDataService || !_userDataService->HasUserData())
        return std::nullopt;
    const std::int64_t stored = _userDataService->UserData().timegivefreehint();
    // A record that never saw a claim holds 0, which counts as no stored time, as does a negative
    // value.
    if (stored <= 0)
        return std::nullopt;
    try {
        // The result is dropped: the conversion runs for its range check, which throws for a value
        // such as INT64_MAX.
        engine::DateTime::FromUnixTimeMilliseconds(stored);
    } catch (const engine::ArgumentError&) {
        if (!_unreadableTimeLogged)
            engine::Log::Warning("[HintsRewardService] The stored time of the next free hint (" +
                                 std::to_string(stored) + ") holds no date; the gift is ready.");
        // Stays set for the service's life, because LoadData runs again after each successful
        // fetch and would repeat the warning.
        _unreadableTimeLogged = true;
        return std::nullopt;
    }
    return stored;
}

void HintsRewardService::AddListener() {
    // A second call would register both handlers twice and double the announcements.
    if (_listening)
        return;
    _listening = true;
    MainTimer::EveryRealtimeSecondTime().Add(this, &HintsRewardService::CheckFreeHint);
    RemoteConfigManager::OnFetchComplete().Add(this, &HintsRewardService::RemoteConfigFetch);
}

void HintsRewardService::Dispose() {
    if (!_listening)
        return;
    // Cleared before the App check, so the destructor's call after an explicit Dispose returns
    // early.
    _listening = false;
    // Both events belong to the App; once it has ended there is nothing left to leave.
    if (!engine::App::TryCurrent())
        return;
    MainTimer::EveryRealtimeSecondTime().Remove(this, &HintsRewardService::CheckFreeHint);
    RemoteConfigManager::OnFetchComplete().Remove(this, &HintsRewardService::RemoteConfigFetch);
}

void HintsRewardService::RemoteConfigFetch(bool success) {
    if (!success)
        return;
    // Replaces the source even when the switch did not change, and leaves it non-null for the
    // check below.
    LoadData();
    if (_hintRewardProvider->IsReady())
        _onCancelNotification.Invoke(*this);
    else
        _onPlaningNotification.Invoke(*this);
}

// Nothing remembers an earlier announcement, so both events repeat each second while the gift
// stays ready; listeners must bear repeats.
void HintsRewardService::CheckFreeHint() {
    if (!_hintRewardProvider || !_hintRewardProvider->IsReady())
        return;
    _onChangeFreeHint.Invoke(true);
    _onCancelNotification.Invoke(*this);
}

void HintsRewardService::UpdateTimer() {
    if (!_hintRewardProvider)
        return;
    const engine::TimeSpan remaining = _hintRewardProvider->GetRemainingTime();
    // Exactly zero is still reported; a negative rest is not.
    if (remaining >= engine::TimeSpan())
        _onTimerUpdated.Invoke(remaining);
}

void HintsRewardService::GiveUserFreeHint(const std::string& placement) {
    // A second press while the video of the first plays would grant twice, or lose the first grant.
    if (_claiming || !_hintRewardProvider || !_hintRewardProvider->IsReady())
        return;
    _placement = placement;
    _claiming = _hintRewardProvider;
    // Subscribed before GetHintReward, since a free gift is granted within that call.
    _claimHandler = _claiming->OnGrantReward().Add([this](bool success) {
        // Emptying _claiming first ends the claim on failure too, so the next press can start one;
        // the local pointer keeps the source for AfterGetHint.
        std::shared_ptr<HintRewardProvider> source = std::move(_claiming);
        source->OnGrantReward().Remove(_claimHandler);
        AfterGetHint(source, success);
    });
    // The handler may empty _claiming while GetHintReward still runs, so this copy keeps the
    // source alive.
    std::shared_ptr<HintRewardProvider> claimed = _claiming;
    claimed->GetHintReward();
}

void HintsRewardService::AfterGetHint(const std::shared_ptr<HintRewardProvider>& source, bool success) {
    if (!source || !success)
        return;
    const std::int32_t amount = source->RewardAmount();
    source->NextHintReward();
    // Must follow NextHintReward, as it reads the time that call has just moved on.
    const std::int64_t nextTime = SaveGetNextHint(*source);
    // A fetch during the video loaded the new source with the old stored time; without this it
    // would offer another gift at once.
    if (_hintRewardProvider && _hintRewardProvider != source)
        _hintRewardProvider->LastClaimAt(nextTime);
    const std::string productId = source->ProductId();
    _hintCurrency->Add(amount, "shop", productId.empty() ? "shop_free" : productId, true);
    OpenFreeGift(amount);
    UpdateTimer();
    _onChangeFreeHint.Invoke(_hintRewardProvider && _hintRewardProvider->IsReady());
    // Planned after the time has moved, because GetNotifications returns nothing while the gift is
    // ready.
    _onPlaningNotification.Invoke(*this);
    _windowsAnalyticsService->SendShopAction(_placement, "reward_hint", amount);
}

std::int64_t HintsRewardService::SaveGetNextHint(const HintRewardProvider& source) {
    // A claim at 07:00 UTC with a 360 minute interval stores 13:00 UTC, whatever the device's
    // zone.
    const std::int64_t nextTime = source.NextTime().ToUniversalTime().ToUnixTimeMilliseconds();
    if (_userDataService && _userDataService->HasUserData()) {
        _userDataService->UserData().set_timegivefreehint(nextTime);
        _userDataService->SaveUserDataWithoutWaiting();
    }
    // Returned even when there is no user record to store it in, so a replaced source still gets
    // its time.
    return nextTime;
}

void HintsRewardService::OpenFreeGift(std::int32_t amount) {
    if (!_splashOpener || !_windowsManager)
        return;
    // The sound goes along as a callback, so the opener decides when it plays.
    _splashOpener->OpenFreeGift(*_windowsManager, amount, [this] { PlaySoundSfx(); });
}

void HintsRewardService::PlaySoundSfx() {
    if (auto* sfx = _audioManager ? _audioManager->Sfx() : nullptr)
        sfx->Play(GIFT_SOUND, 1, 1, true);
}

Hints::HintsType HintsRewardService::HintsType() const {
    return _hintRewardProvider ? _hintRewardProvider->HintsType() : Hints::HintsType::FreeHint;
}

bool HintsRewardService::IsFreeHintAvailable() const {
    return _hintRewardProvider && _hintRewardProvider->IsReady();
}

Hints::GiftData HintsRewardService::GiftData() const {
    return _hintRewardProvider ? _hintRewardProvider->GetGiftData() : Hints::GiftData{};
}

std::int32_t HintsRewardService::CountHints() const {
    return _hintRewardProvider ? _hintRewardProvider->RewardAmount() : 1;
}

std::vector<HintsRewardService::ClientNotification> HintsRewardService::GetNotifications() const {
    // A ready gift has its time behind it, so there is no moment left to notify for.
    if (!_hintRewardProvider || _hintRewardProvider->IsReady())
        return {};
    return {{NotificationId::Hint, _hintRewardProvider->NotificationTitle(), _hintRewardProvider->NotificationBody(),
             _hintRewardProvider->NextTime(), SCHEDULE_TYPE}};
}

}  // namespace Client::Scripts::DataManger::Services
