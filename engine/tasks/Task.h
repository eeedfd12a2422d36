#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/errors/Errors.h"

namespace engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

// Called with the error of a task that faulted while nobody observed it (awaited it or read its result) by
// the time its last handle went away. The default handler logs it. Cancellations are never reported.
using UnobservedTaskExceptionHandler = std::function<void(std::exception_ptr)>;
void SetUnobservedTaskExceptionHandler(UnobservedTaskExceptionHandler handler);
void ReportUnobservedTaskException(std::exception_ptr error);

template <class T = void>
class Task;

namespace detail {

// The shared completion state of a task. Touched only on the main thread; completion from other threads is
// posted there first (see TaskCompletionSource).
class TaskStateBase {
  public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase() {
        if (_status == TaskStatus::Faulted && !_observed)
            ReportUnobservedTaskException(_error);
    }

    TaskStatus Status() const { return _status; }
    bool IsCompleted() const { return _status != TaskStatus::Pending; }

    // Runs the callback when the task completes: at once, inside this call, when it already has.
    void OnCompleted(std::function<void()> callback) {
        if (IsCompleted())
            callback();
        else
            _continuations.push_back(std::move(callback));
    }

    void SetError(std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const OperationCanceledException&) {
            _status = TaskStatus::Canceled;
        } catch (...) {
            _status = TaskStatus::Faulted;
            _error = error;
        }
    }
    void SetCanceled() { _status = TaskStatus::Canceled; }

    // Runs the continuations registered while the task was pending.
    void RunContinuations() {
        auto continuations = std::move(_continuations);
        _continuations.clear();
        for (auto& continuation : continuations)
            continuation();
    }

    std::exception_ptr Error() {
        _observed = true;
        return _error;
    }

    void ThrowIfFailed() {
        _observed = true;
        if (_status == TaskStatus::Faulted)
            std::rethrow_exception(_error);
        if (_status == TaskStatus::Canceled)
            throw OperationCanceledException();
        if (_status == TaskStatus::Pending)
            throw InvalidOperationError("The task has not completed.");
    }

  protected:
    void MarkSucceeded() { _status = TaskStatus::Succeeded; }

  private:
    TaskStatus _status = TaskStatus::Pending;
    std::exception_ptr _error;
    bool _observed = false;
    std::vector<std::function<void()>> _continuations;
};

template <class T>
class TaskState : public TaskStateBase {
  public:
    template <class U>
    void SetValue(U&& value) {
        _value.emplace(std::forward<U>(value));
        MarkSucceeded();
    }
    const T& Value() {
        ThrowIfFailed();
        return *_value;
    }
    T TakeValue() {
        ThrowIfFailed();
        return std::move(*_value);
    }

  private:
    std::optional<T> _value;
};

template <>
class TaskState<void> : public TaskStateBase {
  public:
    void SetValue() { MarkSucceeded(); }
    void Value() { ThrowIfFailed(); }
    void TakeValue() { ThrowIfFailed(); }
};

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }

    // The frame is destroyed before continuations run, so an awaiting coroutine never sees this frame alive.
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
            std::shared_ptr<TaskState<T>> completed = std::move(handle.promise().state);
            handle.destroy();
            completed->RunContinuations();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept { state->SetError(std::current_exception()); }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& value) {
        this->state->SetValue(std::forward<U>(value));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    Task<void> get_return_object();
    void return_void() { state->SetValue(); }
};

template <class T, bool Move>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;
    bool await_ready() const noexcept { return state->IsCompleted(); }
    void await_suspend(std::coroutine_handle<> handle) {
        state->OnCompleted([handle] { handle.resume(); });
    }
    decltype(auto) await_resume() {
        if constexpr (std::is_void_v<T>)
            state->Value();
        else if constexpr (Move)
            return state->TakeValue();
        else
            return T(state->Value());
    }
};

}  // namespace detail

// An awaitable result on the main thread, built on C++20 coroutines. A coroutine returning Task runs at once,
// inside the call, up to its first suspension; continuations of an awaiting coroutine run inside the call
// that completes the task. A task whose handle is dropped keeps running ("fire and forget"); if it then
// faults, the fault goes to the unobserved-exception handler.
template <class T>
class Task {
  public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->SetError(std::move(error));
        return Task(std::move(state));
    }
    static Task FromCanceled() {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->SetCanceled();
        return Task(std::move(state));
    }
    template <class U = T>
    requires(!std::is_void_v<U>) static Task FromResult(U value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->SetValue(std::move(value));
        return Task(std::move(state));
    }
    static Task CompletedTask() requires std::is_void_v<T> {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->SetValue();
        return Task(std::move(state));
    }

    bool IsValid() const { return _state != nullptr; }
    TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Pending; }
    bool IsCompleted() const { return _state && _state->IsCompleted(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // The error of a faulted task (observes it), or null.
    std::exception_ptr Exception() const { return _state ? _state->Error() : nullptr; }

    // The result of a completed task; rethrows its error, throws OperationCanceledException when cancelled
    // and InvalidOperationError while it is pending.
    decltype(auto) GetResult() const {
        if (!_state)
            throw InvalidOperationError("The task is empty.");
        return _state->Value();
    }

    // Calls the callback once the task has completed (at once if it has).
    void OnCompleted(std::function<void()> callback) const {
        if (!_state)
            throw InvalidOperationError("The task is empty.");
        _state->OnCompleted(std::move(callback));
    }

    // Drops this handle without waiting; a later fault reaches the unobserved-exception handler.
    void Forget() { _state.reset(); }

    auto operator co_await() const& { return detail::TaskAwaiter<T, false>{Checked()}; }
    auto operator co_await() && { return detail::TaskAwaiter<T, true>{Checked()}; }

  private:
    const std::shared_ptr<detail::TaskState<T>>& Checked() const {
        if (!_state)
            throw InvalidOperationError("Awaiting an empty task.");
        return _state;
    }
    std::shared_ptr<detail::TaskState<T>> _state;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(this->state);
}
inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(state);
}
}  // namespace detail

}  // namespace engine
