#include "app/analytics/TutorialOnboardingAnalytics.h"

#include "platform/analytics/AnalyticsManager.h"

namespace Client::Analytics {

using Orvanta::Analytics::AnalyticPlatforms;
using Orvanta::Analytics::AnalyticsManager;
using Orvanta::Analytics::EventParameters;

void TutorialOnboardingAnalytics::SendOnboardingTutorialStart() {
    AnalyticsManager::LogOnce(ONBOARDING_TUTORIAL_START_EVENT, ONBOARDING_TUTORIAL_START_EVENT,
                              EventParameters{}, AnalyticPlatforms::Firebase);
}

}  // namespace Client::Analytics
