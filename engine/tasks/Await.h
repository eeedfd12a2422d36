#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/tasks/AsyncOperation.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace engine {

// Which clock a delay counts.
enum class DelayType {
    DeltaTime,          // scaled frame time: stands still while the time scale is 0
    UnscaledDeltaTime,  // unscaled frame time
    Realtime,           // real time since start-up
};

// All waits below need the current App and are checked once per frame, starting with the next frame. A
// cancelled token ends the wait at once as cancelled (OperationCanceledException when awaited).

// Completes at the next frame, before the components' Update.
Task<> NextFrame(CancellationToken token = {});
// Completes at the end of the current frame (after LateUpdate), or of the next one outside a frame.
Task<> WaitForEndOfFrame(CancellationToken token = {});
// Completes once the given time has passed; a zero or negative delay completes at the next frame.
Task<> Delay(std::chrono::milliseconds delay, DelayType type = DelayType::DeltaTime,
             CancellationToken token = {});
Task<> Delay(std::chrono::milliseconds delay, CancellationToken token);
Task<> DelaySeconds(float seconds, DelayType type = DelayType::DeltaTime, CancellationToken token = {});
// Completes at the first frame in which the predicate holds (or no longer holds). A throwing predicate faults
// it.
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token = {});
// Completes at the first frame in which the operation is done.
Task<> AwaitOperation(std::shared_ptr<AsyncOperation> operation, CancellationToken token = {});

// Completes when every task has completed: with the first error (in list order) if any faulted, as cancelled
// if any was cancelled, otherwise with the results in list order.
Task<> WhenAll(std::vector<Task<>> tasks);
template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks);
template <class... Tasks>
Task<> WhenAll(Task<> first, Tasks... rest) {
    return WhenAll(std::vector<Task<>>{std::move(first), std::move(rest)...});
}

// Completes with the index of the first task to complete (whatever its outcome).
Task<size_t> WhenAny(std::vector<Task<>> tasks);

// Runs the function on a worker thread of the current App; the task completes on the main thread.
template <class F>
auto RunOnWorker(F function) -> Task<std::invoke_result_t<F>>;

namespace detail {
void EnqueueOnWorker(std::function<void()> work);

// Completes once every task has completed, whatever their outcomes.
template <class T>
Task<> AllCompleted(const std::vector<Task<T>>& tasks) {
    TaskCompletionSource<> all;
    auto remaining = std::make_shared<size_t>(tasks.size());
    if (tasks.empty())
        all.TrySetResult();
    for (const auto& task : tasks)
        task.OnCompleted([remaining, all]() mutable {
            if (--*remaining == 0)
                all.TrySetResult();
        });
    return all.GetTask();
}

// Rethrows the first error in list order, else throws OperationCanceledException if any task was cancelled.
template <class T>
void ThrowFirstFailure(const std::vector<Task<T>>& tasks) {
    for (const auto& task : tasks)
        if (task.IsFaulted())
            std::rethrow_exception(task.Exception());
    for (const auto& task : tasks)
        if (task.IsCanceled())
            throw OperationCanceledException();
}
}  // namespace detail

template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    co_await detail::AllCompleted(tasks);
    detail::ThrowFirstFailure(tasks);
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& task : tasks)
        results.push_back(task.GetResult());
    co_return results;
}

template <class F>
auto RunOnWorker(F function) -> Task<std::invoke_result_t<F>> {
    using R = std::invoke_result_t<F>;
    TaskCompletionSource<R> source;
    detail::EnqueueOnWorker([source, function = std::move(function)]() mutable {
        try {
            if constexpr (std::is_void_v<R>) {
                function();
                source.TrySetResult();
            } else {
                source.TrySetResult(function());
            }
        } catch (...) {
            source.TrySetException(std::current_exception());
        }
    });
    return source.GetTask();
}

}  // namespace engine
