#pragma once

#include <memory>
#include <tuple>

#include "app/analytics/TutorialOnboardingAnalytics.h"
#include "app/loading/IFirstWindowRouting.h"
#include "core/loader/ALoadingStage.h"
#include "engine/di/EntryPoints.h"
#include "services/deeplinks/DeepLinkDataService.h"
#include "services/quiz/QuizDataService.h"
#include "services/reload/AppReloadService.h"
#include "tutorials/data/TutorialDataService.h"

namespace Client::Loading {

// 2100: opens the first window behind the splash, now and again after every reload for a new session, by the
// first rule that applies: a pending "promt_notification" link continues the main game; a "quiz_notification"
// link of today starts its quiz; a player who has not finished the tutorial plays it; anyone else sees the
// main menu. A quiz link of an earlier day is consumed and starts nothing. Dispose removes the reload
// subscription.
class StartGameLoadingStage : public Orvanta::Modules::Base::ALoadingStage, public engine::di::IDisposable {
  public:
    static constexpr const char* PROMPT_NOTIFICATION = "promt_notification";
    static constexpr const char* QUIZ_NOTIFICATION = "quiz_notification";

    using Dependencies =
        std::tuple<IFirstWindowRouting, Tutorials::TutorialDataService,
                   Scripts::DataManger::Services::DeepLinkDataService,
                   Scripts::DataManger::Services::QuizDataService, Services::Reload::AppReloadService,
                   Analytics::TutorialOnboardingAnalytics>;

    StartGameLoadingStage(
        std::shared_ptr<IFirstWindowRouting> routing,
        std::shared_ptr<Tutorials::TutorialDataService> tutorialDataService,
        std::shared_ptr<Scripts::DataManger::Services::DeepLinkDataService> deepLinkDataService,
        std::shared_ptr<Scripts::DataManger::Services::QuizDataService> quizDataService,
        std::shared_ptr<Services::Reload::AppReloadService> appReloadService,
        std::shared_ptr<Analytics::TutorialOnboardingAnalytics> tutorialOnboardingAnalytics);

    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;
    void Dispose() override;

  private:
    void OpenFirstWindow();
    // A quiz link of today whose quiz started.
    bool StartTodaysQuiz();

    std::shared_ptr<IFirstWindowRouting> _routing;
    std::shared_ptr<Tutorials::TutorialDataService> _tutorialDataService;
    std::shared_ptr<Scripts::DataManger::Services::DeepLinkDataService> _deepLinkDataService;
    std::shared_ptr<Scripts::DataManger::Services::QuizDataService> _quizDataService;
    std::shared_ptr<Services::Reload::AppReloadService> _appReloadService;
    std::shared_ptr<Analytics::TutorialOnboardingAnalytics> _tutorialOnboardingAnalytics;
    engine::HandlerId _reloadHandler{};
};

}  // namespace Client::Loading
