#pragma once

namespace Client::Analytics {

// The first-run tutorial's onboarding events, each sent to Firebase at most once per installation (the
// event's name is also its preference key). So far the start; the steps and the keyboard choice come with the
// tutorial.
class TutorialOnboardingAnalytics {
  public:
    static constexpr const char* ONBOARDING_TUTORIAL_START_EVENT = "onboarding_tutorial_start";

    virtual ~TutorialOnboardingAnalytics() = default;
    // The start-up opens the first-level tutorial.
    virtual void SendOnboardingTutorialStart();
};

}  // namespace Client::Analytics
