/*
 * Adapts the feature switches and the quiz data to the narrow interfaces the classes use. Each
 * view shares ownership of one service and forwards its calls there, keeping no state of its own.
 * The Interfaces and Dependencies tuples repeat the base class and the constructor's parameter, so
 * they have to change together with them.
 */
#pragma once

#include <memory>
#include <tuple>

#include "services/classes/ClassesServices.h"
#include "services/providers/features/FeaturesStateService.h"
#include "services/quiz/QuizDataService.h"

namespace Client::Scripts::DataManger::Services {

// The classes' views of the game's services, as the root scope registers them.
class ClassesFeaturesView final : public IClassesFeatures {
  public:
    using Interfaces = std::tuple<IClassesFeatures>;
    using Dependencies = std::tuple<FeaturesStateService>;

    // The service must not be null, since the getters use it unchecked.
    explicit ClassesFeaturesView(std::shared_ptr<FeaturesStateService> features)
        : _features(std::move(features)) {}

    bool IsClassesEnabled() const override { return _features->IsClassesEnabled(); }
    bool IsDailyGoalsEnabled() const override { return _features->IsDailyGoalsEnabled(); }
    bool IsQuizEnabled() const override { return _features->IsQuizEnabled(); }

  private:
    std::shared_ptr<FeaturesStateService> _features;
};

class ClassesQuizzesView final : public IClassesQuizzes {
  public:
    using Interfaces = std::tuple<IClassesQuizzes>;
    using Dependencies = std::tuple<QuizDataService>;

    explicit ClassesQuizzesView(std::shared_ptr<QuizDataService> quizzes) : _quizzes(std::move(quizzes)) {}

    // Hands out the quiz service's own event, so handlers are added to that service and not to
    // this view.
    engine::Event<>& OnCompletedQuiz() override { return _quizzes->OnCompletedQuiz(); }
    std::int32_t QuantityCompletedLevels() const override { return _quizzes->QuantityCompletedLevels(); }

  private:
    std::shared_ptr<QuizDataService> _quizzes;
};

}  // namespace Client::Scripts::DataManger::Services
