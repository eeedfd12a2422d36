/*
 * Two adapters let the tutorial level reach the onboarding analytics and the notification manager
 * through its own interfaces. Calls pass straight through with their arguments unchanged, and
 * neither adapter keeps any state besides its target. The pointers are used unchecked, so both
 * constructors need a non-null service.
 */
#pragma once

#include <memory>
#include <tuple>

#include "app/analytics/TutorialOnboardingAnalytics.h"
#include "app/notifications/LocalNotificationManager.h"
#include "tutorials/gameplay/TutorialGameplayServices.h"

namespace Client::Gameplay {

// The tutorial level's onboarding events, sent by the game's onboarding analytics.
class TutorialOnboarding final : public GameLifecycle::Tutorials::ITutorialOnboarding {
  public:
    using Interfaces = std::tuple<GameLifecycle::Tutorials::ITutorialOnboarding>;
    using Dependencies = std::tuple<Analytics::TutorialOnboardingAnalytics>;

    explicit TutorialOnboarding(std::shared_ptr<Analytics::TutorialOnboardingAnalytics> analytics)
        : _analytics(std::move(analytics)) {}

    void SendOnboardingTutorialStepFinished(std::int32_t step) override {
        _analytics->SendOnboardingTutorialStepFinished(step);
    }
    void SendKeyboardShowOnTutorial(Orvanta::Localizations::SystemLanguageOrvanta language) override {
        _analytics->SendKeyboardShowOnTutorial(language);
    }
    void SendKeyboardActionOnTutorial(com::orvanta::quintavo::KeyboardType type,
                                      Orvanta::Localizations::SystemLanguageOrvanta language) override {
        _analytics->SendKeyboardActionOnTutorial(type, language);
    }

  private:
    // A strong hold, unlike the weak one WeakRoute keeps on the routers: the analytics live at
    // least as long as this adapter.
    std::shared_ptr<Analytics::TutorialOnboardingAnalytics> _analytics;
};

// The notifications' set-up after the tutorial level, by the game's notification manager.
class TutorialNotifications final : public GameLifecycle::Tutorials::ITutorialNotifications {
  public:
    using Interfaces = std::tuple<GameLifecycle::Tutorials::ITutorialNotifications>;
    using Dependencies = std::tuple<Managers::LocalNotificationManager>;

    explicit TutorialNotifications(std::shared_ptr<Managers::LocalNotificationManager> notifications)
        : _notifications(std::move(notifications)) {}

    void InitializeNotification() override { _notifications->InitializeNotification(); }
    // Hands out the reference the manager returns, so a handler is added to that very event and
    // not to a copy. The adapter does not track such handlers; whoever adds one has to remove it.
    engine::Event<>& CallPermissionEvent() override { return _notifications->CallPermissionEvent(); }

  private:
    std::shared_ptr<Managers::LocalNotificationManager> _notifications;
};

}  // namespace Client::Gameplay
