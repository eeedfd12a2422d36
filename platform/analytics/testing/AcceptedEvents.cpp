/*
 * Derives the Firebase view of the recorded events, keeping the list in storage local to the
 * current App so that it can be returned by reference.
 */
#include "platform/analytics/testing/AcceptedEvents.h"

#include "engine/loop/App.h"
#include "platform/analytics/AnalyticsEventRecorder.h"
#include "platform/analytics/platforms/FirebaseAnalyticsPlatform.h"

namespace Orvanta::Analytics::testing {
namespace {

struct AcceptedState {
    std::vector<sdks::firebase::LoggedEvent> events;
};

}  // namespace

const std::vector<sdks::firebase::LoggedEvent>& FirebaseEventsAccepted() {
    auto& events = engine::App::Current().Local<AcceptedState>().events;
    // The same vector is refilled, so a caller comparing two moments must copy the first result.
    events.clear();
    for (const AnalyticsEvent& event : AnalyticsEventRecorder::Events())
        if (HasFlag(event.Platforms, AnalyticPlatforms::Firebase))
            events.push_back({event.Name, ToFirebaseParameters(event.Parameters)});
    return events;
}

}  // namespace Orvanta::Analytics::testing
