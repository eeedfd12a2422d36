#pragma once

#include <functional>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Orvanta::Core::Tools {

// Awaitable waits. Delays count real time (the platform timer's), so the game's time scale does not stretch
// them; like every engine wait they are checked once per frame from the next frame on. Main thread only.
class TaskHelper {
  public:
    TaskHelper() = delete;

    // Tests func, and while it returns false waits 2 ms and tests again; completes at once when it is true
    // already. An exception from func faults the task.
    static engine::Task<> WaitUntil(std::function<bool()> func);
    // The same, completing when func returns false.
    static engine::Task<> WaitWhile(std::function<bool()> func);
    // Waits 10 ms.
    static engine::Task<> WaitTick();
    // Completes at once for 0 seconds or less; otherwise waits seconds × 1000 milliseconds, truncated to a
    // whole number.
    static engine::Task<> WaitTime(float seconds);
    // The same; ends as cancelled when the token is cancelled during the wait.
    static engine::Task<> WaitTime(float seconds, engine::CancellationToken cancellationToken);
};

}  // namespace Orvanta::Core::Tools
