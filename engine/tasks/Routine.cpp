/*
 * Advances a coroutine one step per call and shares its frame among all copies of the routine; the
 * last copy to go destroys the frame.
 */
#include "engine/tasks/Routine.h"

namespace engine {

struct Routine::Frame {
    Handle handle;
    explicit Frame(Handle h) : handle(h) {}
    ~Frame() {
        if (handle)
            handle.destroy();
    }
};

Routine::Routine(Handle handle) : _frame(std::make_shared<Frame>(handle)) {}

bool Routine::MoveNext() {
    if (!_frame || _frame->handle.done())
        return false;
    _frame->handle.promise().current.value = std::monostate{};
    _frame->handle.resume();
    // Taking the error out means it is thrown once. The coroutine is then at its final suspension,
    // so the next call returns false.
    if (auto error = std::exchange(_frame->handle.promise().error, nullptr))
        std::rethrow_exception(error);
    return !_frame->handle.done();
}

bool Routine::IsDone() const {
    return !_frame || _frame->handle.done();
}

void Routine::Reset() {
    throw NotSupportedError("Routines cannot be reset.");
}

const Routine::Instruction& Routine::Current() const {
    static const Instruction none;
    return _frame ? _frame->handle.promise().current : none;
}

}  // namespace engine
