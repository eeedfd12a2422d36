#pragma once

#include "sdks/plugins/Activity.h"

namespace Orvanta::Core::Tools {

// The engine player's platform objects as the native plug-ins receive them.
class AndroidTools {
  public:
    // The current activity, read once per App and kept. Main thread only.
    static const sdks::plugins::Activity& Activity();
};

}  // namespace Orvanta::Core::Tools
