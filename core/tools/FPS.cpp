/*
 * Samples the current frame's rate once scaled time reaches a deadline, then moves the deadline on
 * by whole periods, which keeps refreshes aligned to the start time.
 */
#include "core/tools/FPS.h"

#include "engine/loop/Time.h"
#include "engine/text/Format.h"

namespace Orvanta::Core::Tools {

void FPS::RefreshFps() {
    _fps = 1 / engine::Time::UnscaledDeltaTime();
    // Without a label the rate is still kept for Fps.
    if (_text)
        _text->SetText(engine::Format("FPS: {0:F1}", _fps));
}

void FPS::Start() {
    _nextRefresh = engine::Time::TimeSinceStart() + kRefreshPeriod;
}

void FPS::Update() {
    const double now = engine::Time::TimeSinceStart();
    if (now < _nextRefresh)
        return;
    RefreshFps();
    // A frame longer than a period refreshes once.
    while (_nextRefresh <= now)
        _nextRefresh += kRefreshPeriod;
}

}  // namespace Orvanta::Core::Tools
