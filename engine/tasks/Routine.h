#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <variant>

#include "engine/tasks/AsyncOperation.h"
#include "engine/tasks/Task.h"

namespace engine {

// Yield instructions of routines: `co_yield nullptr` waits for the next frame.
namespace yield {
struct WaitForSeconds {
    float seconds;  // scaled time
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};
struct WaitForEndOfFrame {};
}  // namespace yield

// An engine routine: a resumable sequence of steps that the engine advances once per frame or after a wait.
// Copies share one sequence (its identity is used to stop it). A routine cannot be reset.
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;

    // Runs the next step; false when the routine has ended. An exception from the step propagates.
    bool MoveNext();
    bool IsDone() const;
    // Always throws NotSupportedError.
    [[noreturn]] void Reset();
    bool IsValid() const { return _frame != nullptr; }
    const void* Identity() const { return _frame.get(); }

    struct Instruction;
    // The instruction of the last step.
    const Instruction& Current() const;

  private:
    struct Frame;
    explicit Routine(Handle handle);
    std::shared_ptr<Frame> _frame;
};

struct Routine::Instruction {
    std::variant<std::monostate, yield::WaitForSeconds, yield::WaitForSecondsRealtime, yield::WaitUntil,
                 yield::WaitWhile, yield::WaitForEndOfFrame, Routine, std::shared_ptr<AsyncOperation>, Task<>>
        value;
};

struct Routine::promise_type {
    Instruction current;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    template <class I>
    std::suspend_always yield_value(I instruction) {
        current.value = std::move(instruction);
        return {};
    }
    std::suspend_always yield_value(std::nullptr_t) {
        current.value = std::monostate{};
        return {};
    }
    template <class Op>
    requires std::is_base_of_v<AsyncOperation, Op> std::suspend_always yield_value(
        std::shared_ptr<Op> operation) {
        current.value = std::shared_ptr<AsyncOperation>(std::move(operation));
        return {};
    }
};

}  // namespace engine
