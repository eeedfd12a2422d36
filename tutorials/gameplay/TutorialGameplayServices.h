#pragma once

#include <cstdint>

#include "User.pb.h"
#include "engine/event/Event.h"
#include "model/SystemLanguageOrvanta.h"

// What the tutorial level needs of the services above the tutorials; the root implements these.
namespace Client::GameLifecycle::Tutorials {

// The first-run tutorial's onboarding events.
class ITutorialOnboarding {
  public:
    virtual ~ITutorialOnboarding() = default;
    // A step of the first level's lesson is done (1 to 5).
    virtual void SendOnboardingTutorialStepFinished(std::int32_t step) = 0;
    // The tutorial asks for a keyboard type, and the type the player chose.
    virtual void SendKeyboardShowOnTutorial(Orvanta::Localizations::SystemLanguageOrvanta language) = 0;
    virtual void SendKeyboardActionOnTutorial(com::orvanta::quintavo::KeyboardType type,
                                              Orvanta::Localizations::SystemLanguageOrvanta language) = 0;
};

// The local notifications' set-up after the tutorial level, which asks the player's permission.
class ITutorialNotifications {
  public:
    virtual ~ITutorialNotifications() = default;
    virtual void InitializeNotification() = 0;
    // Raised once the player has answered the permission request.
    virtual engine::Event<>& CallPermissionEvent() = 0;
};

}  // namespace Client::GameLifecycle::Tutorials
