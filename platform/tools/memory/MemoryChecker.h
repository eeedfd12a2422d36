#pragma once

#include <functional>
#include <limits>
#include <optional>

#include "platform/tools/memory/MemoryInfo.h"

namespace Orvanta::MemoryTool::Scripts {

// Samples the memory at every check and reports, at most once per interval of engine time, the peak of each
// figure since the last report. The first check reports.
class MemoryChecker {
  public:
    using Sampler = std::function<Check::MemoryInfo()>;

    explicit MemoryChecker(float interval, Sampler sampler = &Check::MemoryInfo::Sample);

    // Gives out the sample and returns false, or, once the interval has passed since the last report, the
    // peaks and returns true.
    bool Check(Check::MemoryInfo& current);

  private:
    float _interval;
    float _lastTimeSummarized = std::numeric_limits<float>::lowest();
    std::optional<Check::MemoryInfo> _max;
    Sampler _sampler;
};

}  // namespace Orvanta::MemoryTool::Scripts
