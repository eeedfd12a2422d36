#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A fixed set of worker threads. Destroying the pool finishes the queued work and joins every thread.
class ThreadPool {
  public:
    explicit ThreadPool(unsigned threads);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void Enqueue(std::function<void()> work);
    // Whether no work is queued or running.
    bool Idle() const;

  private:
    void Work();

    mutable std::mutex _mutex;
    std::condition_variable _ready;
    std::deque<std::function<void()>> _queue;
    std::size_t _running = 0;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace engine
