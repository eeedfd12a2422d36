#pragma once

namespace Client::Scripts::DataManger::Services {

// A service that keeps records of one calendar day and is told when the day changes while the game runs.
class INewDayInRealTimeObserver {
  public:
    virtual ~INewDayInRealTimeObserver() = default;
    virtual void HandleNewDayInRealTime() = 0;
};

}  // namespace Client::Scripts::DataManger::Services
