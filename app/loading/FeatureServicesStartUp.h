#pragma once

#include <memory>
#include <tuple>

#include "engine/di/EntryPoints.h"
#include "engine/event/Event.h"
#include "engine/tasks/Task.h"
#include "model/records/FeatureType.h"
#include "services/classes/ClassesDataService.h"
#include "services/daily/DailyService.h"
#include "services/dailygoals/DailyGoalsService.h"
#include "services/providers/features/FeaturesStateService.h"
#include "services/quiz/QuizDataService.h"

namespace Client::Loading {

// The switchable services' part of the server-dependent start-up: the daily puzzles when they are on; the
// daily goals and the quizzes together, only when both are on, and then the classes; and what follows a
// feature switched on by a fetch, a local re-evaluation of the features and a reload for a new session.
// The handlers stay until Dispose. Main thread only.
class FeatureServicesStartUp : public engine::di::IDisposable {
  public:
    using FeatureType = Scripts::Data::FeatureType;
    using Dependencies = std::tuple<
        Scripts::DataManger::Services::FeaturesStateService, Scripts::DataManger::Services::DailyService,
        Scripts::DataManger::Services::DailyGoalsService, Scripts::DataManger::Services::QuizDataService,
        Scripts::DataManger::Services::ClassesDataService>;

    FeatureServicesStartUp(std::shared_ptr<Scripts::DataManger::Services::FeaturesStateService> features,
                           std::shared_ptr<Scripts::DataManger::Services::DailyService> daily,
                           std::shared_ptr<Scripts::DataManger::Services::DailyGoalsService> dailyGoals,
                           std::shared_ptr<Scripts::DataManger::Services::QuizDataService> quiz,
                           std::shared_ptr<Scripts::DataManger::Services::ClassesDataService> classes);

    // Starts the services whose features are on, enrols the four for re-initialisation and follows the
    // features' changes.
    engine::Task<> StartAsync();
    // A reload for a new session starts the daily goals and the quizzes again, then the classes, when both
    // are on; not awaited.
    void ReloadAfterNewSession();
    void Dispose() override;

  private:
    engine::Task<> StartDaily();
    engine::Task<> StartDailyGoals();
    engine::Task<> StartQuiz();
    void StartClasses();
    bool DailyGoalsAndQuizEnabled() const;
    // A fetch switched a feature: only a switch on starts its service.
    void OnFeatureStateChangedAfterFetch(FeatureType type, bool state);
    void OnFeatureStateChangedAfterLocalReinit(FeatureType type, bool enabled);

    std::shared_ptr<Scripts::DataManger::Services::FeaturesStateService> _features;
    std::shared_ptr<Scripts::DataManger::Services::DailyService> _daily;
    std::shared_ptr<Scripts::DataManger::Services::DailyGoalsService> _dailyGoals;
    std::shared_ptr<Scripts::DataManger::Services::QuizDataService> _quiz;
    std::shared_ptr<Scripts::DataManger::Services::ClassesDataService> _classes;
    bool _subscribed = false;
};

}  // namespace Client::Loading
