#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "ads/IAdsController.h"
#include "engine/di/EntryPoints.h"
#include "engine/event/Event.h"
#include "engine/time/TimeSpan.h"
#include "gameplay/common/CommonGameplayServices.h"
#include "gameplay/currencies/DefaultHintCurrencyManager.h"
#include "gametools/ClientNotification.h"
#include "gametools/WindowsAnalyticsService.h"
#include "services/hintsreward/IGiftSplashOpener.h"
#include "services/providers/hints/IHintRewardProvider.h"
#include "services/user/UserDataService.h"
#include "ui/audio/AudioManager.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Scripts::DataManger::Services {

// The timed hint gift. LoadData picks the gift source (a free hint, or bonus hints for a rewarded video when
// the remote "enable_bonus_hints" is on) and gives it the stored time of the next gift; every real-time second
// the service announces a ready gift; a claim grants the hints, stores the next time in the user record, shows
// the gift splash and plans the notification of the next gift. One claim runs at a time. Main thread only.
class HintsRewardService : public ::Client::GameLifecycle::Data::IFreeHintRewards,
                           public ::Client::Scripts::Data::Notifications::IClientNotification,
                           public engine::di::IDisposable {
  public:
    using HintRewardProvider = ::Client::DataManger::AppDataProvider::Hints::IHintRewardProvider;
    using ClientNotification = ::Client::Scripts::Data::Notifications::ClientNotification;
    using IClientNotification = ::Client::Scripts::Data::Notifications::IClientNotification;
    using NotificationId = ::Client::Scripts::Data::Notifications::NotificationId;
    using Interfaces = std::tuple<::Client::GameLifecycle::Data::IFreeHintRewards,
                                  ::Client::GameLifecycle::Data::IFreeHintAvailability, IClientNotification>;
    using Dependencies =
        std::tuple<UserDataService, Orvanta::UI::WindowsManager, ::Client::Currencies::DefaultHintCurrencyManager,
                   Orvanta::Ads::IAdsController, ::Client::Analytics::WindowsAnalyticsService,
                   Orvanta::Core::Audio::AudioManager, IGiftSplashOpener>;

    static constexpr const char* ENABLE_BONUS_HINTS_KEY = "enable_bonus_hints";
    static constexpr const char* SCHEDULE_TYPE = "notification_free_hint";
    static constexpr const char* GIFT_SOUND = "shopHint";

    HintsRewardService(std::shared_ptr<UserDataService> userDataService,
                       std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager,
                       std::shared_ptr<::Client::Currencies::DefaultHintCurrencyManager> hintCurrency,
                       std::shared_ptr<Orvanta::Ads::IAdsController> adsController,
                       std::shared_ptr<::Client::Analytics::WindowsAnalyticsService> windowsAnalyticsService,
                       std::shared_ptr<Orvanta::Core::Audio::AudioManager> audioManager,
                       std::shared_ptr<IGiftSplashOpener> splashOpener);
    ~HintsRewardService() override;

    // A new gift source with the stored next time; then OnChangeFreeHint with its readiness.
    void LoadData();
    // Follows the real-time second and the remote configuration's fetches until Dispose.
    void AddListener();
    void Dispose() override;

    // Claims the ready gift; the placement is reported with it. Nothing while no gift is ready or while a
    // claim runs.
    void GiveUserFreeHint(const std::string& placement);
    // OnTimerUpdated with the time left, unless the gift is past due.
    void UpdateTimer();

    ::Client::DataManger::AppDataProvider::Hints::HintsType HintsType() const;
    bool IsFreeHintAvailable() const override;
    // Empty while there is no source.
    ::Client::DataManger::AppDataProvider::Hints::GiftData GiftData() const;
    // The hints one gift gives: one while there is no source.
    std::int32_t CountHints() const override;

    // Raised with the gift's readiness.
    engine::Event<bool>& OnChangeFreeHint() override { return _onChangeFreeHint; }
    engine::Event<engine::TimeSpan>& OnTimerUpdated() { return _onTimerUpdated; }

    std::string ScheduleType() const override { return SCHEDULE_TYPE; }
    bool IsEnabled() const override { return _hintRewardProvider != nullptr; }
    // The notification of the next gift; none while there is no source or the gift is ready.
    std::vector<ClientNotification> GetNotifications() const override;
    std::vector<NotificationId> GetNotificationIdsForCancel() const override { return {NotificationId::Hint}; }
    engine::Event<IClientNotification&>& OnPlaningNotification() override { return _onPlaningNotification; }
    engine::Event<IClientNotification&>& OnCancelNotification() override { return _onCancelNotification; }

  private:
    void CheckFreeHint();
    void RemoteConfigFetch(bool success);
    void AfterGetHint(const std::shared_ptr<HintRewardProvider>& source, bool success);
    // Stores the source's next time in the user record and starts saving it; the stored Unix milliseconds.
    std::int64_t SaveGetNextHint(const HintRewardProvider& source);
    void OpenFreeGift(std::int32_t amount);
    void PlaySoundSfx();
    // The stored next time when it is set and holds a date; a time no date can hold is logged once.
    std::optional<std::int64_t> StoredNextTime();

    std::shared_ptr<UserDataService> _userDataService;
    engine::Ref<Orvanta::UI::WindowsManager> _windowsManager;
    std::shared_ptr<::Client::Currencies::DefaultHintCurrencyManager> _hintCurrency;
    std::shared_ptr<Orvanta::Ads::IAdsController> _adsController;
    std::shared_ptr<::Client::Analytics::WindowsAnalyticsService> _windowsAnalyticsService;
    std::shared_ptr<Orvanta::Core::Audio::AudioManager> _audioManager;
    std::shared_ptr<IGiftSplashOpener> _splashOpener;

    std::shared_ptr<HintRewardProvider> _hintRewardProvider;
    std::string _placement;
    // The source whose claim runs, and its one-shot handler.
    std::shared_ptr<HintRewardProvider> _claiming;
    engine::HandlerId _claimHandler = 0;
    bool _listening = false;
    bool _unreadableTimeLogged = false;

    engine::Event<bool> _onChangeFreeHint;
    engine::Event<engine::TimeSpan> _onTimerUpdated;
    engine::Event<IClientNotification&> _onPlaningNotification;
    engine::Event<IClientNotification&> _onCancelNotification;
};

}  // namespace Client::Scripts::DataManger::Services
