#pragma once

#include <string>

namespace Client::DataManger::AppDataProvider {

// The content group keys of the current language that the feature states hold (read from the remote
// configuration, so outside input). The levels data provider reads them through this; the feature-state
// service implements it.
class IFeaturesGroupKeys {
  public:
    virtual ~IFeaturesGroupKeys() = default;
    // The daily-goals group key; may be empty.
    virtual std::string DailyGoalsGroup() const = 0;
    // The quiz group key; may be empty.
    virtual std::string QuizGroup() const = 0;
};

}  // namespace Client::DataManger::AppDataProvider
