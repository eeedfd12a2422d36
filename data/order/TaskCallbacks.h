#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Orvanta::Core::DataManager {

// Logs the error being handled, raised by a task's work or by one of its callbacks, so that the task can go
// on and end normally. A cancellation is not logged.
void LogTaskError(const char* what, const std::string& path);

// The callbacks of one task. They are called once, at the task's final outcome or its cancel, in the order
// they were added; afterwards the list is closed and takes no more. A callback that throws is logged and the
// others still run.
template <class Callback>
class TaskCallbacks {
  public:
    explicit TaskCallbacks(Callback callback) { Add(std::move(callback)); }

    bool IsClosed() const { return _closed; }

    void Add(Callback callback) {
        if (callback)
            _callbacks.push_back(std::move(callback));
    }
    void Append(const TaskCallbacks& other) {
        _callbacks.insert(_callbacks.end(), other._callbacks.begin(), other._callbacks.end());
    }

    template <class Outcome>
    void CallAll(const Outcome& outcome, const std::string& path) {
        _closed = true;
        std::vector<Callback> callbacks = std::exchange(_callbacks, {});
        for (Callback& callback : callbacks) {
            try {
                callback(outcome);
            } catch (...) {
                LogTaskError("A callback of the task", path);
            }
        }
    }

  private:
    std::vector<Callback> _callbacks;
    bool _closed = false;
};

}  // namespace Orvanta::Core::DataManager
