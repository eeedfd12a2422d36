#pragma once

#include <cstdint>

#include "engine/event/Event.h"

namespace Client::Scripts::DataManger::Services {

// The feature switches the classes depend on.
class IClassesFeatures {
  public:
    virtual ~IClassesFeatures() = default;
    virtual bool IsClassesEnabled() const = 0;
    virtual bool IsDailyGoalsEnabled() const = 0;
    virtual bool IsQuizEnabled() const = 0;
};

// What the classes need of the quizzes: each completed quiz, and how many were completed in all.
class IClassesQuizzes {
  public:
    virtual ~IClassesQuizzes() = default;
    virtual engine::Event<>& OnCompletedQuiz() = 0;
    virtual std::int32_t QuantityCompletedLevels() const = 0;
};

}  // namespace Client::Scripts::DataManger::Services
