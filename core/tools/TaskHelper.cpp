/*
 * Builds its waits on one real-time engine delay. The condition waits are coroutines that test,
 * delay and test again, while the timed waits hand back the delay's own task.
 */
#include "core/tools/TaskHelper.h"

#include <chrono>

#include "engine/tasks/Await.h"

namespace Orvanta::Core::Tools {
namespace {

using std::chrono::milliseconds;

// Delays are checked once per frame, so a delay shorter than a frame means one test per frame.
constexpr milliseconds kPollDelay{2};
constexpr milliseconds kTickDelay{10};

engine::Task<> RealTimeDelay(milliseconds delay, engine::CancellationToken token = {}) {
    return engine::Delay(delay, engine::DelayType::Realtime, std::move(token));
}

}  // namespace

// The coroutine keeps its own copy of func across suspensions; whatever func captures by reference
// must outlive the wait.
engine::Task<> TaskHelper::WaitUntil(std::function<bool()> func) {
    while (!func())
        co_await RealTimeDelay(kPollDelay);
}

engine::Task<> TaskHelper::WaitWhile(std::function<bool()> func) {
    while (func())
        co_await RealTimeDelay(kPollDelay);
}

engine::Task<> TaskHelper::WaitTick() {
    return RealTimeDelay(kTickDelay);
}

engine::Task<> TaskHelper::WaitTime(float seconds) {
    return WaitTime(seconds, {});
}

engine::Task<> TaskHelper::WaitTime(float seconds, engine::CancellationToken cancellationToken) {
    if (seconds <= 0)
        return engine::Task<>::CompletedTask();
    // The cast truncates: 0.0005 seconds is 0.5 ms and becomes a delay of 0 ms, which still goes
    // through the engine.
    auto delay =
        std::chrono::duration_cast<milliseconds>(std::chrono::duration<float, std::milli>(seconds * 1000));
    return RealTimeDelay(delay, std::move(cancellationToken));
}

}  // namespace Orvanta::Core::Tools
