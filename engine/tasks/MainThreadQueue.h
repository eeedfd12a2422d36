#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

// The queue through which work from other threads reaches the main thread. The App drains it at the start of
// every frame; tests that wait for a worker block on WaitForWork instead of sleeping.
class MainThreadQueue {
  public:
    MainThreadQueue() : _mainThread(std::this_thread::get_id()) {}

    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }

    // Thread-safe. Work posted after Close is dropped.
    void Post(std::function<void()> work);
    // Runs, on the calling (main) thread, the work posted before the call; returns how many ran. A throwing
    // item is logged and the rest still run.
    size_t Drain();
    // Blocks until work is queued or the time-out passes; true when work is queued.
    bool WaitForWork(std::chrono::milliseconds timeout);
    bool Empty() const;
    void Close();
    bool IsClosed() const;

  private:
    std::thread::id _mainThread;
    mutable std::mutex _mutex;
    std::condition_variable _posted;
    std::deque<std::function<void()>> _work;
    bool _closed = false;
};

// The main-thread queue of the current App; null when no App exists.
std::shared_ptr<MainThreadQueue> CurrentMainThreadQueue();
void SetCurrentMainThreadQueue(std::shared_ptr<MainThreadQueue> queue);

// True on the main thread of the current App (and anywhere when there is no App).
bool IsMainThread();
// Runs the work on the main thread: at once when called there, otherwise at the start of the next frame.
void RunOnMainThread(std::function<void()> work);

}  // namespace engine
