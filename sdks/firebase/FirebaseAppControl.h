#pragma once

#include "sdks/common/AnswerScript.h"
#include "sdks/firebase/FirebaseApp.h"

namespace sdks::firebase {

// The test control of the Firebase application stand-in, one per App.
class FirebaseAppControl {
  public:
    static FirebaseAppControl& Current();

    // When the dependency check answers; a scripted failure is the status it then reports.
    AnswerScript<DependencyStatus>& DependencyCheck() { return _dependencyCheck; }
    FirebaseLogLevel LogLevel() const { return _logLevel; }

  private:
    friend class FirebaseApp;

    AnswerScript<DependencyStatus> _dependencyCheck;
    FirebaseLogLevel _logLevel = FirebaseLogLevel::Info;
};

}  // namespace sdks::firebase
