/*
 * Builds the frame-based waits on one helper. ScheduleWait adds a check to the App's loop and
 * returns a task that ends when the check holds, throws, or the token is cancelled. The public
 * waits differ in their loop phase and their condition. WhenAll and WhenAny add no loop item and
 * rely on the completion of the given tasks.
 */
#include "engine/tasks/Await.h"

#include "engine/loop/App.h"

namespace engine {
namespace {

// One pending wait: the frame loop checks it; a cancelled token ends it at once.
struct WaitOperation {
    TaskCompletionSource<> source;
    CancellationRegistration registration;
    bool done = false;

    void Finish(std::exception_ptr error = nullptr) {
        if (done)
            return;
        // Set before the source completes, so a Cancel that arrives during completion returns
        // without effect.
        done = true;
        if (error)
            source.TrySetException(error);
        else
            source.TrySetResult();
        // Takes the callback off the token, so a long-lived token does not collect callbacks of
        // finished waits.
        registration.Dispose();
    }
    void Cancel() {
        if (done)
            return;
        done = true;
        source.TrySetCanceled();
    }
};

Task<> ScheduleWait(LoopPhase phase, std::function<bool()> isDone, const CancellationToken& token) {
    if (token.IsCancellationRequested())
        return Task<>::FromCanceled();
    App& app = App::Current();
    if (app.IsShuttingDown())
        return Task<>::FromCanceled();
    auto operation = std::make_shared<WaitOperation>();
    Task<> task = operation->source.GetTask();
    // The token's callback holds a weak pointer; a strong one would keep the operation alive for
    // as long as the token holds the callback.
    std::weak_ptr<WaitOperation> weak = operation;
    operation->registration = token.Register([weak] {
        // Cancel may come from another thread, but done is a plain bool that the loop also reads,
        // so the change is moved to the main thread.
        RunOnMainThread([weak] {
            if (auto op = weak.lock())
                op->Cancel();
        });
    });
    // Returning true keeps the item for the next frame, false ends it. After a cancel the
    // condition is not called again.
    app.AddLoopItem(phase, [operation, isDone = std::move(isDone)] {
        if (operation->done)
            return false;
        try {
            if (!isDone())
                return true;
        } catch (...) {
            operation->Finish(std::current_exception());
            return false;
        }
        operation->Finish();
        return false;
    });
    return task;
}

float FrameTime(DelayType type) {
    const TimeState& time = App::Current().GetTime();
    return type == DelayType::DeltaTime ? time.deltaTime : time.unscaledDeltaTime;
}

}  // namespace

Task<> NextFrame(CancellationToken token) {
    return ScheduleWait(
        LoopPhase::Update, [] { return true; }, token);
}

Task<> WaitForEndOfFrame(CancellationToken token) {
    return ScheduleWait(
        LoopPhase::EndOfFrame, [] { return true; }, token);
}

Task<> DelaySeconds(float seconds, DelayType type, CancellationToken token) {
    if (type == DelayType::Realtime) {
        double due = App::Current().GetTime().realtimeSinceStartup + seconds;
        return ScheduleWait(
            LoopPhase::Update, [due] { return App::Current().GetTime().realtimeSinceStartup >= due; }, token);
    }
    // Shared, because the lambda is const and can change the total only through a pointer. With
    // 0.5 seconds and frames of 0.2 the sum runs 0.2, 0.4, 0.6, so the third check ends the wait.
    auto elapsed = std::make_shared<double>(0);
    return ScheduleWait(
        LoopPhase::Update,
        [elapsed, seconds, type] {
            *elapsed += FrameTime(type);
            return *elapsed >= seconds;
        },
        token);
}

Task<> Delay(std::chrono::milliseconds delay, DelayType type, CancellationToken token) {
    return DelaySeconds(static_cast<float>(delay.count()) / 1000.0f, type, std::move(token));
}

Task<> Delay(std::chrono::milliseconds delay, CancellationToken token) {
    return Delay(delay, DelayType::DeltaTime, std::move(token));
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return ScheduleWait(LoopPhase::Update, std::move(predicate), token);
}

Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    return ScheduleWait(
        LoopPhase::Update, [predicate = std::move(predicate)] { return !predicate(); }, token);
}

Task<> AwaitOperation(std::shared_ptr<AsyncOperation> operation, CancellationToken token) {
    if (!operation)
        throw ArgumentError("AwaitOperation: no operation.");
    return ScheduleWait(
        LoopPhase::Update, [operation] { return operation->IsDone(); }, token);
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    // This wait succeeds even if tasks failed, so the failures are looked for afterwards.
    co_await detail::AllCompleted(tasks);
    detail::ThrowFirstFailure(tasks);
}

Task<size_t> WhenAny(std::vector<Task<>> tasks) {
    // Without a task nothing would ever set the result.
    if (tasks.empty())
        throw ArgumentError("WhenAny needs at least one task.");
    TaskCompletionSource<size_t> first;
    // The callbacks share one source; the first to complete sets its index and later attempts
    // change nothing.
    for (size_t i = 0; i < tasks.size(); ++i)
        tasks[i].OnCompleted([first, i]() mutable { first.TrySetResult(i); });
    return first.GetTask();
}

namespace detail {
void EnqueueOnWorker(std::function<void()> work) {
    App& app = App::Current();
    // Work started while the App's objects are destroyed, after its queue has closed, runs at once: a worker's
    // result could no longer reach the main thread, and its awaiting coroutine would stay suspended.
    if (app.MainQueue().IsClosed()) {
        work();
        return;
    }
    app.Workers().Enqueue(std::move(work));
}
}  // namespace detail

}  // namespace engine
