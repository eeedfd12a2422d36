/*
 * Lets code finish a Task by hand with a result, an error or a cancellation. Copies of a source
 * share one Core, whose claimed flag picks a single winner among competing completions. The winner
 * hands a closure to Deliver, which runs it at once or posts it to the main thread's queue. The
 * closure first stores the outcome in the task state and then runs the continuations, so awaiting
 * code finds the outcome in place.
 */
#pragma once

#include <atomic>
#include <memory>
#include <type_traits>

#include "engine/tasks/MainThreadQueue.h"
#include "engine/tasks/Task.h"

namespace engine {

// Completes a Task by hand. Safe to complete from any thread: completion from another thread is delivered on
// the main thread at the start of the next frame. The first completion wins. When the last copy of a source
// goes away without completing it, its task ends as cancelled, so nothing awaits it forever.
template <class T = void>
class TaskCompletionSource {
  public:
    TaskCompletionSource() : _core(std::make_shared<Core>()) {}

    Task<T> GetTask() const { return Task<T>(_core->state); }
    // Turns true as soon as a completion is claimed, which for one posted from another thread is
    // before the task itself completes.
    bool IsCompleted() const { return _core->claimed.load(std::memory_order_acquire); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        if (!_core->Claim())
            return false;
        // Captures the state and not the Core, so a posted closure still works after the last copy
        // of the source is gone.
        _core->Deliver([state = _core->state, value = std::move(value)]() mutable {
            state->SetValue(std::move(value));
            state->RunContinuations();
        });
        return true;
    }

    bool TrySetResult() requires std::is_void_v<T> {
        if (!_core->Claim())
            return false;
        _core->Deliver([state = _core->state] {
            state->SetValue();
            state->RunContinuations();
        });
        return true;
    }

    bool TrySetException(std::exception_ptr error) {
        if (!_core->Claim())
            return false;
        _core->Deliver([state = _core->state, error] {
            state->SetError(error);
            state->RunContinuations();
        });
        return true;
    }

    bool TrySetCanceled() {
        if (!_core->Claim())
            return false;
        _core->Cancel();
        return true;
    }

    template <class... U>
    void SetResult(U&&... value) {
        if (!TrySetResult(std::forward<U>(value)...))
            throw InvalidOperationError("The task was already completed.");
    }
    void SetException(std::exception_ptr error) {
        if (!TrySetException(std::move(error)))
            throw InvalidOperationError("The task was already completed.");
    }
    void SetCanceled() {
        if (!TrySetCanceled())
            throw InvalidOperationError("The task was already completed.");
    }

  private:
    struct Core {
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
        // Looked up once, when the source is constructed, and held weakly so that a source does
        // not keep the queue alive.
        std::weak_ptr<MainThreadQueue> queue = CurrentMainThreadQueue();
        std::atomic<bool> claimed{false};

        ~Core() {
            if (Claim())
                Cancel();
        }
        // exchange returns the old value, so the first caller alone gets true.
        bool Claim() { return !claimed.exchange(true, std::memory_order_acq_rel); }
        void Cancel() {
            // Copies the shared pointer because this also runs from the destructor, where a
            // captured this would dangle in a posted closure.
            Deliver([state = state] {
                state->SetCanceled();
                state->RunContinuations();
            });
        }
        template <class F>
        void Deliver(F&& apply) {
            auto mainQueue = queue.lock();
            // Once the queue is destroyed there is nowhere to post, so the closure runs on the
            // calling thread.
            if (!mainQueue || mainQueue->IsMainThread())
                apply();
            else
                mainQueue->Post(std::forward<F>(apply));
        }
    };
    std::shared_ptr<Core> _core;
};

}  // namespace engine
