#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/Routine.h"

namespace engine {

namespace detail {
struct RoutineEntry;
}

// The handle of a started routine.
class Coroutine {
  public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<detail::RoutineEntry> entry) : _entry(std::move(entry)) {}
    bool IsRunning() const;
    explicit operator bool() const { return !_entry.expired(); }
    friend bool operator==(const Coroutine& a, const Coroutine& b) {
        return !a._entry.owner_before(b._entry) && !b._entry.owner_before(a._entry);
    }

  private:
    friend class RoutineRunner;
    std::weak_ptr<detail::RoutineEntry> _entry;
};

// Runs the routines started on one host. Start runs the first step inside the call; Advance, once per frame
// after the components' Update, resumes every routine whose wait is over. A yielded routine runs nested: its
// first step runs at once, and its parent resumes as soon as it ends. A routine that throws is logged and
// ends.
class RoutineRunner {
  public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) : RoutineRunner() {}  // a copied host starts with no routines
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    Coroutine Start(Routine routine, std::string name = {});
    void Stop(const Coroutine& coroutine);
    void Stop(const Routine& routine);
    void Stop(std::string_view name);
    void StopAll();
    bool HasRunning() const { return !_entries.empty(); }

    void Advance();
    void AdvanceEndOfFrame();

  private:
    void Remove(const std::shared_ptr<detail::RoutineEntry>& entry);
    std::vector<std::shared_ptr<detail::RoutineEntry>> _entries;
};

}  // namespace engine
