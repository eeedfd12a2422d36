/*
 * Drives the onboarding events through one run and a restart, and compares what Firebase accepted
 * with the full expected list, order included. Each step is finished twice, so repeats and numbers
 * outside the tutorial are tried together.
 */
#include "app/analytics/TutorialOnboardingAnalytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/RestartFixture.h"
#include "platform/analytics/testing/AcceptedEvents.h"

namespace Client::Analytics {
namespace {

using Orvanta::Localizations::SystemLanguageOrvanta;
using sdks::firebase::LoggedEvent;
using Names = std::vector<std::string>;

class TutorialOnboardingAnalyticsTest : public engine::testing::RestartFixture {
  protected:
    static Names SentNames() {
        Names names;
        // Only names are kept, because the step test is about which events go out and in what
        // order; the keyboard test compares the parameters as well.
        for (const LoggedEvent& event : Orvanta::Analytics::testing::FirebaseEventsAccepted())
            names.push_back(event.name);
        return names;
    }
    // Runs every step of the tutorial twice, as a repeated tutorial would, with numbers around them.
    void RunTheSteps() {
        for (int round = 0; round < 2; ++round)
            for (const int step : {0, 1, 2, 3, 4, 5, 6})
                analytics.SendOnboardingTutorialStepFinished(step);
    }

    TutorialOnboardingAnalytics analytics;
};

TEST_F(TutorialOnboardingAnalyticsTest, EachStepAndTheEndAreReportedOncePerInstallation) {
    analytics.SendOnboardingTutorialStart();
    // Step 5 of the first round brings the end event by itself. The second round and the numbers 0
    // and 6 must add nothing to the seven names.
    RunTheSteps();
    EXPECT_EQ(SentNames(), (Names{"onboarding_tutorial_start", "onboarding_tutorial_step1_end",
                                  "onboarding_tutorial_step2_end", "onboarding_tutorial_step3_end",
                                  "onboarding_tutorial_step4_end", "onboarding_tutorial_step5_end",
                                  "onboarding_tutorial_end"}));

    // After the restart the same calls, plus a direct one for the end, must stay silent: the marks
    // of the first run still count.
    Restart();
    analytics.SendOnboardingTutorialStart();
    RunTheSteps();
    analytics.SendOnboardingTutorialEnd();
    EXPECT_TRUE(SentNames().empty());
}

TEST_F(TutorialOnboardingAnalyticsTest, TheKeyboardChoiceNamesTheLayoutAndTheLanguageOnce) {
    analytics.SendKeyboardShowOnTutorial(SystemLanguageOrvanta::German);
    analytics.SendKeyboardActionOnTutorial(com::orvanta::quintavo::QWERTZ, SystemLanguageOrvanta::German);
    // Another layout under the same event name is dropped, so the expected list holds only the
    // QWERTZ action.
    analytics.SendKeyboardActionOnTutorial(com::orvanta::quintavo::QWERTY, SystemLanguageOrvanta::German);
    EXPECT_EQ(
        Orvanta::Analytics::testing::FirebaseEventsAccepted(),
        (std::vector<LoggedEvent>{{"onboarding_tutorial_keyboard_show", {{"language", std::string("de")}}},
                                  {"onboarding_tutorial_keyboard_action",
                                   {{"type", std::string("QWERTZ")}, {"language", std::string("de")}}}}));
}

}  // namespace
}  // namespace Client::Analytics
