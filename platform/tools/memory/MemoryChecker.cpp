/*
 * Folds each sample into running peaks, then hands out either the sample or those peaks.
 */
#include "platform/tools/memory/MemoryChecker.h"

#include <utility>

#include "engine/loop/Time.h"

namespace Orvanta::MemoryTool::Scripts {

MemoryChecker::MemoryChecker(float interval, Sampler sampler)
    : _interval(interval), _sampler(std::move(sampler)) {}

bool MemoryChecker::Check(Check::MemoryInfo& current) {
    current = _sampler();
    _max = _max ? _max->Max(current) : current;
    const float now = static_cast<float>(engine::Time::TimeSinceStart());
    // With an interval of 1 and a report at 5.0, a check at 5.5 returns false and one at 6.0
    // reports.
    if (now - _interval < _lastTimeSummarized)
        return false;
    current = *_max;
    _max.reset();
    _lastTimeSummarized = now;
    return true;
}

}  // namespace Orvanta::MemoryTool::Scripts
