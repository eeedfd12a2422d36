/*
 * Moves work from other threads onto the main thread. A worker's post becomes a closure in a
 * mutex-guarded queue that Update or Tick drains, while a post from the main thread runs without
 * queueing. The queue and the main thread's id belong to shared service state, not to the
 * component, so waiting work outlives a replaced instance.
 */
#include "core/tools/EngineMainThreadDispatcher.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "core/tools/CoroutineManager.h"
#include "core/tools/PersistentService.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace Orvanta::Core::Tools {
namespace {

struct DispatcherState {
    engine::Ref<EngineMainThreadDispatcher> instance;        // main thread
    std::atomic<EngineMainThreadDispatcher*> live{nullptr};  // the same instance, for other threads
    std::atomic<std::thread::id> mainThread;
    // Held while the queue drains, so that work posted meanwhile waits for the next frame. Recursive because
    // a drained callback may pump the queue itself with Tick.
    std::recursive_mutex queueLock;
    std::deque<std::function<void()>> executionQueue;
};

DispatcherState& State() {
    return ServiceState<DispatcherState>();
}

void Drain() {
    DispatcherState& state = State();
    std::lock_guard lock(state.queueLock);
    while (!state.executionQueue.empty()) {
        // The entry leaves the queue before it is called, so a nested Tick goes on with the next
        // one, and a callback that throws is not run again.
        std::function<void()> callback = std::move(state.executionQueue.front());
        state.executionQueue.pop_front();
        callback();
    }
}

}  // namespace

bool EngineMainThreadDispatcher::Exists() {
    DispatcherState& state = State();
    // The Ref is read only on the main thread; other threads go by the atomic pointer, which
    // OnDestroy clears when the engine destroys the component.
    if (engine::IsMainThread())
        return static_cast<bool>(state.instance);
    return state.live.load() != nullptr;
}

void EngineMainThreadDispatcher::Ensure() {
    if (Exists())
        return;
    DispatcherState& state = State();
    state.instance = CreatePersistentComponent<EngineMainThreadDispatcher>("EngineMainThreadDispatcher");
    // Stored before live is published, so a worker that finds the instance also finds the main
    // thread's id in place.
    state.mainThread = std::this_thread::get_id();
    state.live = state.instance.Get();
}

EngineMainThreadDispatcher& EngineMainThreadDispatcher::Instance() {
    if (!engine::IsMainThread()) {
        if (EngineMainThreadDispatcher* live = State().live.load())
            return *live;
        throw engine::InvalidOperationError(
            "EngineMainThreadDispatcher.Ensure must first run on the main thread.");
    }
    Ensure();
    return *State().instance;
}

// The callback is taken by value, so the coroutine frame owns it until its step runs, after the
// posting call has returned.
engine::Routine EngineMainThreadDispatcher::ActionWrapper(std::function<void()> callback) {
    callback();
    co_yield nullptr;
}

bool EngineMainThreadDispatcher::IsOnMainThread() const {
    return std::this_thread::get_id() == State().mainThread.load();
}

void EngineMainThreadDispatcher::Enqueue(engine::Routine routine) {
    if (IsOnMainThread()) {
        CoroutineManager::StartCoroutineStatic(std::move(routine));
        return;
    }
    DispatcherState& state = State();
    std::lock_guard lock(state.queueLock);
    state.executionQueue.push_back([routine = std::move(routine)]() mutable {
        CoroutineManager::StartCoroutineStatic(std::move(routine));
    });
}

void EngineMainThreadDispatcher::Enqueue(std::function<void()> callback) {
    if (!IsOnMainThread()) {
        Enqueue(ActionWrapper(std::move(callback)));
        return;
    }
    if (callback)
        callback();
}

engine::Task<bool> EngineMainThreadDispatcher::EnqueueAsync(std::function<void()> callback) {
    engine::TaskCompletionSource<bool> source;
    // The lambda's copy of source completes the task returned below. Catching here hands the
    // exception to whoever reads the task instead of letting it escape into the routine.
    Enqueue(ActionWrapper([source, callback = std::move(callback)]() mutable {
        try {
            callback();
            source.TrySetResult(true);
        } catch (...) {
            source.TrySetException(std::current_exception());
        }
    }));
    return source.GetTask();
}

void EngineMainThreadDispatcher::Tick() {
    Drain();
}

void EngineMainThreadDispatcher::Dispose() {
    DispatcherState& state = State();
    // Only the references go; queued entries stay for the next drain.
    state.instance = nullptr;
    state.live = nullptr;
}

void EngineMainThreadDispatcher::Update() {
    Drain();
}

void EngineMainThreadDispatcher::OnDestroy() {
    EngineMainThreadDispatcher* self = this;
    // Clears live only while it still points to this component. If a disposed instance is
    // destroyed after its successor was made, the exchange fails and workers can still reach the
    // successor.
    State().live.compare_exchange_strong(self, nullptr);
}

}  // namespace Orvanta::Core::Tools
