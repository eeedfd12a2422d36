/*
 * Subscribes to reloads for a new session and then makes the same window choice that each of those
 * reloads makes again. OpenFirstWindow tries its rules in order and returns at the first that
 * applies, which leaves the main menu as the fallback. Asking for a pending link also consumes it,
 * so each key is asked for once in a pass.
 */
#include "app/loading/StartGameLoadingStage.h"

#include <utility>

#include "core/loader/LoadingPriorities.h"
#include "engine/time/DateTime.h"

namespace Client::Loading {

StartGameLoadingStage::StartGameLoadingStage(
    std::shared_ptr<IFirstWindowRouting> routing,
    std::shared_ptr<Tutorials::TutorialDataService> tutorialDataService,
    std::shared_ptr<Scripts::DataManger::Services::DeepLinkDataService> deepLinkDataService,
    std::shared_ptr<Scripts::DataManger::Services::QuizDataService> quizDataService,
    std::shared_ptr<Services::Reload::AppReloadService> appReloadService,
    std::shared_ptr<Analytics::TutorialOnboardingAnalytics> tutorialOnboardingAnalytics)
    : _routing(std::move(routing)),
      _tutorialDataService(std::move(tutorialDataService)),
      _deepLinkDataService(std::move(deepLinkDataService)),
      _quizDataService(std::move(quizDataService)),
      _appReloadService(std::move(appReloadService)),
      _tutorialOnboardingAnalytics(std::move(tutorialOnboardingAnalytics)) {}

int StartGameLoadingStage::Priority() const {
    return Orvanta::Modules::Base::LoadingPriorities::StartGame;
}

engine::Task<> StartGameLoadingStage::LoadAsync(engine::CancellationToken) {
    // Drops the subscription of an earlier load, so that one reload does not choose the window
    // twice.
    Dispose();
    _reloadHandler = _appReloadService->OnAppReloadAfterNewSession().Add([this] { OpenFirstWindow(); });
    _routing->AddListenerForReinit();
    OpenFirstWindow();
    co_return;
}

void StartGameLoadingStage::Dispose() {
    if (_reloadHandler)
        _appReloadService->OnAppReloadAfterNewSession().Remove(_reloadHandler);
    // Zero stands for no subscription, so a second Dispose removes nothing.
    _reloadHandler = 0;
}

void StartGameLoadingStage::OpenFirstWindow() {
    if (_deepLinkDataService->IsAnythingToShow(PROMPT_NOTIFICATION)) {
        _routing->StartGame(false, std::nullopt);
        return;
    }
    if (StartTodaysQuiz())
        return;
    if (_tutorialDataService->IsNeededShowGameplayTutorial()) {
        _tutorialOnboardingAnalytics->SendOnboardingTutorialStart();
        _tutorialDataService->OpenTutorialGameplay();
        return;
    }
    _routing->OpenMainMenu();
}

bool StartGameLoadingStage::StartTodaysQuiz() {
    // From here on the link is used up, whatever the tests below decide.
    if (!_deepLinkDataService->IsAnythingToShow(QUIZ_NOTIFICATION))
        return false;
    // Tested before the quiz starts: an earlier day's quiz would only be saved for the next window to
    // replace.
    if (_deepLinkDataService->GetNotificationTime() != engine::DateTime::Today())
        return false;
    // False when the quiz cannot start; OpenFirstWindow then goes on to the tutorial or the menu.
    return _quizDataService->StartQuizDeeplink();
}

}  // namespace Client::Loading
