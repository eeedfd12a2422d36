/*
 * Runs queued work on a fixed set of threads. One mutex guards the queue, the running count and
 * the stop flag; Enqueue and the destructor change them under it and then wake workers waiting in
 * Work.
 */
#include "engine/tasks/ThreadPool.h"

#include "engine/log/Log.h"

namespace engine {

ThreadPool::ThreadPool(unsigned threads) {
    for (unsigned i = 0; i < threads; ++i)
        _threads.emplace_back([this] { Work(); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _ready.notify_all();
    for (auto& thread : _threads)
        thread.join();
}

void ThreadPool::Enqueue(std::function<void()> work) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(work));
    }
    _ready.notify_one();
}

bool ThreadPool::Idle() const {
    std::lock_guard lock(_mutex);
    return _queue.empty() && _running == 0;
}

void ThreadPool::Work() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(_mutex);
            _ready.wait(lock, [&] { return _stopping || !_queue.empty(); });
            // An empty queue here means the pool is stopping; work still queued at that point is
            // run first.
            if (_queue.empty())
                return;
            work = std::move(_queue.front());
            _queue.pop_front();
            // Counted under the same lock that took the work off the queue, so Idle cannot miss it
            // in between.
            ++_running;
        }
        try {
            work();
        } catch (const std::exception& e) {
            Log::Exception(e, "Worker thread");
        }
        std::lock_guard lock(_mutex);
        --_running;
    }
}

}  // namespace engine
