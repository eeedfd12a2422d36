#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace Orvanta::Core::DataManager::Provider {

// Writes files on the current App's worker threads, one path at a time and in call order. A save asked for
// while an older save of its path waits to start replaces that older one: the newer content is written once
// and the older save's caller gets the outcome of that write, so the queue never writes a stale record after
// a newer one. While a path's save is waiting or being written, its content is what a load of the path should
// see (LatestContent). The work on a path keeps the queue alive until the path is drained, and the App's
// workers finish their work before the App ends, so no save asked for is dropped.
class SaveQueue : public std::enable_shared_from_this<SaveQueue> {
  public:
    // Writes the content to the path; throws to report an error, returns false for a save it refused.
    using Write = std::function<bool(const std::string& path, const std::string& content)>;

    explicit SaveQueue(Write write);

    // The task completes on the main thread with the write's outcome, or faults with its error.
    engine::Task<bool> Save(std::string path, std::string content);

    // The content of the newest save of the path that is not yet written; nothing when none is pending.
    std::shared_ptr<const std::string> LatestContent(const std::string& path) const;
    // Whether any save is waiting or being written.
    bool Busy() const;

  private:
    struct Pending {
        std::shared_ptr<const std::string> content;
        std::vector<engine::TaskCompletionSource<bool>> waiters;
    };
    struct PathState {
        std::optional<Pending> waiting;
        std::shared_ptr<const std::string> writing;
    };

    // Writes the path's waiting saves one after another until none is left (on a worker).
    void Drain(const std::string& path);

    Write _write;
    mutable std::mutex _mutex;
    std::unordered_map<std::string, PathState> _paths;
};

}  // namespace Orvanta::Core::DataManager::Provider
