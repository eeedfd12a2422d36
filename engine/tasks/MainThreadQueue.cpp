/*
 * Carries callables from other threads to the main one: they are appended under the queue's mutex,
 * then swapped out and run with no lock held. A second mutex guards the slot for the current
 * queue; callers copy the shared pointer out of it, so their queue survives a replacement of the
 * slot.
 */
#include "engine/tasks/MainThreadQueue.h"

#include "engine/log/Log.h"

namespace engine {
namespace {

std::mutex currentMutex;
std::shared_ptr<MainThreadQueue>& CurrentSlot() {
    static std::shared_ptr<MainThreadQueue> current;
    return current;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
    {
        std::lock_guard lock(_mutex);
        if (_closed)
            return;
        _work.push_back(std::move(work));
    }
    _posted.notify_all();
}

size_t MainThreadQueue::Drain() {
    {
        // Most frames find nothing: they return before making a deque, which allocates even when empty.
        std::lock_guard lock(_mutex);
        if (_work.empty())
            return 0;
    }
    // Items run outside the lock, so an item may call Post without deadlock. What it posts lands
    // in _work and waits for the next Drain, so an item that reposts itself cannot keep this loop
    // going.
    std::deque<std::function<void()>> work;
    {
        std::lock_guard lock(_mutex);
        work.swap(_work);
    }
    for (auto& item : work) {
        try {
            item();
        } catch (const std::exception& e) {
            Log::Exception(e, "Main-thread work");
        }
    }
    return work.size();
}

bool MainThreadQueue::WaitForWork(std::chrono::milliseconds timeout) {
    std::unique_lock lock(_mutex);
    // Close also ends the wait, hence the second test: a closed, empty queue gives false, a closed
    // one with work left gives true.
    return _posted.wait_for(lock, timeout, [&] { return !_work.empty() || _closed; }) && !_work.empty();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(_mutex);
    return _work.empty();
}

void MainThreadQueue::Close() {
    {
        std::lock_guard lock(_mutex);
        _closed = true;
    }
    _posted.notify_all();
}

bool MainThreadQueue::IsClosed() const {
    std::lock_guard lock(_mutex);
    return _closed;
}

std::shared_ptr<MainThreadQueue> CurrentMainThreadQueue() {
    std::lock_guard lock(currentMutex);
    return CurrentSlot();
}

void SetCurrentMainThreadQueue(std::shared_ptr<MainThreadQueue> queue) {
    std::lock_guard lock(currentMutex);
    CurrentSlot() = std::move(queue);
}

bool IsMainThread() {
    auto queue = CurrentMainThreadQueue();
    return !queue || queue->IsMainThread();
}

void RunOnMainThread(std::function<void()> work) {
    auto queue = CurrentMainThreadQueue();
    if (!queue || queue->IsMainThread())
        work();
    else
        queue->Post(std::move(work));
}

}  // namespace engine
