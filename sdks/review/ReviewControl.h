#pragma once

#include "sdks/common/AnswerScript.h"
#include "sdks/review/ReviewManager.h"

namespace sdks::review {

// The test control of the review stand-in, one per App; a failure is the error code the step reports.
class ReviewControl {
  public:
    static ReviewControl& Current();

    AnswerScript<ReviewErrorCode>& Request() { return _request; }
    AnswerScript<ReviewErrorCode>& Launch() { return _launch; }
    // Launches that succeeded: the times the store could have shown its dialog.
    int FlowsLaunched() const { return _flowsLaunched; }

  private:
    friend class ReviewManager;

    AnswerScript<ReviewErrorCode> _request;
    AnswerScript<ReviewErrorCode> _launch;
    int _flowsLaunched = 0;
};

}  // namespace sdks::review
