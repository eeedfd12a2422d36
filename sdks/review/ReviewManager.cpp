/*
 * Plays both steps of the review flow from the control's scripts: each takes its script's next
 * answer, waits for that answer to arrive, then completes with success or the scripted error code.
 */
#include "sdks/review/ReviewManager.h"

#include "engine/loop/App.h"
#include "sdks/common/StandInLog.h"
#include "sdks/review/ReviewControl.h"

namespace sdks::review {

ReviewControl& ReviewControl::Current() {
    return engine::App::Current().Local<ReviewControl>();
}

engine::Task<ReviewFlowRequest> ReviewManager::RequestReviewFlow() {
    Answer<ReviewErrorCode> answer = ReviewControl::Current()._request.Next();
    co_await Arrival(answer.timing);
    // A failed request carries no info, so callers must check before using it to launch.
    if (answer.Failed())
        co_return ReviewFlowRequest{*answer.failure, std::nullopt};
    co_return ReviewFlowRequest{ReviewErrorCode::NoError, ReviewInfo{}};
}

engine::Task<ReviewErrorCode> ReviewManager::LaunchReviewFlow(const ReviewInfo&) {
    auto& control = ReviewControl::Current();
    Answer<ReviewErrorCode> answer = control._launch.Next();
    co_await Arrival(answer.timing);
    if (answer.Failed())
        co_return *answer.failure;
    // Reached only on success, so a failed launch is neither counted nor logged.
    ++control._flowsLaunched;
    LogStandIn("Review", "the store's review dialog may show now");
    co_return ReviewErrorCode::NoError;
}

}  // namespace sdks::review
