#pragma once

#include <cstdint>

#include "User.pb.h"
#include "gametools/ADefaultAnalyticsService.h"
#include "model/SystemLanguageOrvanta.h"

namespace Client::Analytics {

// The first-run tutorial's onboarding events, each sent to Firebase at most once per installation (the
// event's name is also its preference key), with the SDK's onboarding parameters as the service's defaults.
class TutorialOnboardingAnalytics : public Scripts::Analytics::Services::ADefaultAnalyticsService {
  public:
    // The start-up opens the first-level tutorial: "onboarding_tutorial_start".
    virtual void SendOnboardingTutorialStart();
    // "onboarding_tutorial_step<step>_end" for the tutorial's steps 1 to 5; the last one is followed by
    // "onboarding_tutorial_end". Other numbers send nothing.
    virtual void SendOnboardingTutorialStepFinished(std::int32_t step);
    virtual void SendOnboardingTutorialEnd();
    // "onboarding_tutorial_keyboard_show" with "language" (the language's code), when the tutorial shows the
    // keyboard choice.
    virtual void SendKeyboardShowOnTutorial(Orvanta::Localizations::SystemLanguageOrvanta language);
    // "onboarding_tutorial_keyboard_action" with "type" (the keyboard's analytics name) and "language".
    virtual void SendKeyboardActionOnTutorial(com::orvanta::quintavo::KeyboardType type,
                                              Orvanta::Localizations::SystemLanguageOrvanta language);

  protected:
    const Orvanta::Analytics::ParameterGetters* DefaultParams() const override;
};

}  // namespace Client::Analytics
