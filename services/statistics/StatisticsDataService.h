#pragma once

#include "services/recording/CallRecorder.h"

namespace Client::Scripts::DataManger::Services {

// The player's statistics pop-up, as the menu reaches it; the pop-up's sources are not gathered yet, so
// opening it is only recorded. Main thread only.
class StatisticsDataService {
  public:
    void OpenWindowStatistics() { _recorder.Record("OpenWindowStatistics"); }

    const ::Client::Services::CallRecorder& Recorded() const { return _recorder; }

  private:
    ::Client::Services::CallRecorder _recorder{"StatisticsDataService"};
};

}  // namespace Client::Scripts::DataManger::Services
