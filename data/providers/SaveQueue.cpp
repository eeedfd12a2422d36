/*
 * Keeps one map entry per path, all under one mutex, from the first Save of a path until its drain
 * finds nothing waiting. Save fills the entry's waiting slot and starts a drain only where none
 * runs. Drain empties that slot, writes with the mutex released, hands the outcome to the waiters
 * and looks again.
 */
#include "data/providers/SaveQueue.h"

#include <utility>

#include "engine/loop/App.h"
#include "engine/tasks/Await.h"

namespace Orvanta::Core::DataManager::Provider {

SaveQueue::SaveQueue(Write write) : _write(std::move(write)) {}

engine::Task<bool> SaveQueue::Save(std::string path, std::string content) {
    engine::TaskCompletionSource<bool> done;
    bool start = false;
    {
        std::lock_guard lock(_mutex);
        PathState& state = _paths[path];
        if (!state.waiting)
            state.waiting.emplace();
        state.waiting->content = std::make_shared<const std::string>(std::move(content));
        // Waiters add up while the content is replaced: "2" and "3" saved during the write of "1"
        // leave "3" with two waiters.
        state.waiting->waiters.push_back(done);
        start = !state.writing;
        // Marks the path as taken before the worker begins, so another Save cannot start a second
        // drain.
        if (start)
            state.writing = state.waiting->content;
    }
    if (start)
        engine::detail::EnqueueOnWorker(
            [self = shared_from_this(), path = std::move(path)] { self->Drain(path); });
    return done.GetTask();
}

std::shared_ptr<const std::string> SaveQueue::LatestContent(const std::string& path) const {
    std::lock_guard lock(_mutex);
    auto found = _paths.find(path);
    if (found == _paths.end())
        return nullptr;
    return found->second.waiting ? found->second.waiting->content : found->second.writing;
}

bool SaveQueue::Busy() const {
    std::lock_guard lock(_mutex);
    return !_paths.empty();
}

void SaveQueue::Drain(const std::string& path) {
    for (;;) {
        Pending pending;
        {
            std::lock_guard lock(_mutex);
            auto found = _paths.find(path);
            if (!found->second.waiting) {
                // Erased under the lock that saw nothing waiting, so a later Save finds a new
                // entry and starts its own drain.
                _paths.erase(found);
                return;
            }
            pending = std::move(*found->second.waiting);
            found->second.waiting.reset();
            found->second.writing = pending.content;
        }
        std::exception_ptr error;
        bool saved = false;
        try {
            saved = _write(path, *pending.content);
        } catch (...) {
            error = std::current_exception();
        }
        for (engine::TaskCompletionSource<bool>& waiter : pending.waiters) {
            if (error)
                waiter.TrySetException(error);
            else
                waiter.TrySetResult(saved);
        }
    }
}

}  // namespace Orvanta::Core::DataManager::Provider
