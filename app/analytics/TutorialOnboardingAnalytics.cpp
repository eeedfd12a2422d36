/*
 * Turns moments of the tutorial into event names and passes each to the inherited SendOnce, which
 * is where repeats stop. A step's number becomes part of its name, so steps are counted apart from
 * each other, and the last step also sends the end event.
 */
#include "app/analytics/TutorialOnboardingAnalytics.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "gametools/AnalyticsConstants.h"
#include "gametools/WindowsAnalyticsService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Analytics {

namespace Constants = Scripts::Analytics::AnalyticsConstants;
using Orvanta::Analytics::EventParameters;
using Orvanta::Localizations::AppLocalization;

const Orvanta::Analytics::ParameterGetters* TutorialOnboardingAnalytics::DefaultParams() const {
    return &Orvanta::Analytics::AnalyticsManager::OnboardingDefaultParams();
}

void TutorialOnboardingAnalytics::SendOnboardingTutorialStart() {
    SendOnce(Constants::ONBOARDING_TUTORIAL_START);
}

void TutorialOnboardingAnalytics::SendOnboardingTutorialStepFinished(std::int32_t step) {
    const auto& steps = Constants::ONBOARDING_TUTORIAL_STEPS;
    // The list is checked before a name is built, so 0 or 6 can't produce a step event of its own.
    if (std::find(steps.begin(), steps.end(), step) == steps.end())
        return;
    SendOnce(engine::Format(Constants::ONBOARDING_TUTORIAL_STEP_END_FORMAT, step));
    // A repeated last step gets here again, and the end can also be sent directly; both use one
    // name, so it still goes out once.
    if (step == Constants::MAX_TUTORIAL_STEP)
        SendOnboardingTutorialEnd();
}

void TutorialOnboardingAnalytics::SendOnboardingTutorialEnd() {
    SendOnce(Constants::ONBOARDING_TUTORIAL_END);
}

void TutorialOnboardingAnalytics::SendKeyboardShowOnTutorial(
    Orvanta::Localizations::SystemLanguageOrvanta language) {
    EventParameters parameters;
    parameters.Add("language", AppLocalization::GetLanguageString(language));
    SendOnce(Constants::ONBOARDING_TUTORIAL_KEYBOARD_SHOW, parameters);
}

void TutorialOnboardingAnalytics::SendKeyboardActionOnTutorial(
    com::orvanta::quintavo::KeyboardType type, Orvanta::Localizations::SystemLanguageOrvanta language) {
    EventParameters parameters;
    parameters.Add("type", WindowsAnalyticsService::KeyboardTypeName(type));
    parameters.Add("language", AppLocalization::GetLanguageString(language));
    // The parameters aren't part of the once-only key: after a first action with one type, a later
    // action with another type isn't sent.
    SendOnce(Constants::ONBOARDING_TUTORIAL_KEYBOARD_ACTION, parameters);
}

}  // namespace Client::Analytics
