#pragma once

#include <string_view>

#include "sdks/common/EventParameters.h"

namespace sdks::engineanalytics {

// The game engine's own analytics service. It holds events back until it is told to resume its
// initialisation, then sends them in order. Calls may come from any thread; the stand-in takes them over on
// the main thread.
class EngineAnalytics {
  public:
    static void CustomEvent(std::string_view name, EventParameters parameters);
    static void ResumeInitialization();
};

}  // namespace sdks::engineanalytics
