#pragma once

namespace Client::Scripts::DataManger::Services {

// The analytics service that counts completed levels towards its condition; the game's analytics layer
// implements it.
class ICpaConditionMetAnalyticsService {
  public:
    virtual ~ICpaConditionMetAnalyticsService() = default;
    virtual void LevelCompleted() = 0;
};

}  // namespace Client::Scripts::DataManger::Services
