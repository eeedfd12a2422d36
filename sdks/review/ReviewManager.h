#pragma once

#include <optional>

#include "engine/tasks/Task.h"

namespace sdks::review {

// Why the store's in-app review flow could not go on.
enum class ReviewErrorCode { NoError, StoreUnavailable, NoNetwork, InternalError };

// The store's permission to show its review dialog once.
struct ReviewInfo {};

// The answer to a review-flow request: information to launch with, or the error.
struct ReviewFlowRequest {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::optional<ReviewInfo> info;
};

// The store's in-app review flow. The store alone decides whether a dialog shows, and tells nothing of the
// player's answer. On the desktop both steps succeed at the next frame and the launch writes a line to the
// log. Main thread only; tasks complete on the main thread.
class ReviewManager {
  public:
    engine::Task<ReviewFlowRequest> RequestReviewFlow();
    engine::Task<ReviewErrorCode> LaunchReviewFlow(const ReviewInfo& info);
};

}  // namespace sdks::review
