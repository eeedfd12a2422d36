#pragma once

#include <vector>

#include "sdks/firebase/FirebaseAnalyticsControl.h"

namespace Orvanta::Analytics::testing {

// The events the analytics manager accepted for Firebase in the current App, oldest first, in the form the
// Firebase platform sends them (without the common parameters), whether or not the platforms have started.
// The list is rebuilt at each call.
const std::vector<sdks::firebase::LoggedEvent>& FirebaseEventsAccepted();

}  // namespace Orvanta::Analytics::testing
