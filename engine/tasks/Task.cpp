/*
 * Keeps one process-wide handler for unobserved task errors under a mutex, and logs the error
 * while no handler is set.
 */
#include "engine/tasks/Task.h"

#include <mutex>

#include "engine/log/Log.h"

namespace engine {
namespace {

std::mutex handlerMutex;
UnobservedTaskExceptionHandler& Handler() {
    static UnobservedTaskExceptionHandler handler;
    return handler;
}

}  // namespace

void SetUnobservedTaskExceptionHandler(UnobservedTaskExceptionHandler handler) {
    std::lock_guard lock(handlerMutex);
    Handler() = std::move(handler);
}

void ReportUnobservedTaskException(std::exception_ptr error) {
    UnobservedTaskExceptionHandler handler;
    {
        std::lock_guard lock(handlerMutex);
        // Copied so that the handler runs unlocked and may itself replace the handler without
        // deadlock.
        handler = Handler();
    }
    if (handler)
        handler(error);
    else
        Log::Exception(error, "Unobserved task exception");
}

}  // namespace engine
