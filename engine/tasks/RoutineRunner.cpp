/*
 * Drives routines as stacks: each entry steps its top routine until that yields a wait, pushing
 * yielded routines and popping ended ones on the way. Start takes the first step, and the two
 * advance passes take later ones when the wait is over. Any step may start or stop routines, so
 * the passes walk a copy of the list and rely on the stopped flag to skip entries removed
 * meanwhile.
 */
#include "engine/tasks/RoutineRunner.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"

namespace engine {
namespace detail {

struct RoutineEntry {
    std::string name;
    std::vector<Routine> stack;  // the started routine at the bottom, the running nested one on top
    bool stopped = false;
    // The frame of the last wait, which keeps a routine from resuming twice in one frame.
    int yieldFrame = 0;
    // A scaled or a real time, depending on the timed wait that set it; other waits leave it
    // unread.
    double resumeAt = 0;

    const Routine::Instruction& Waiting() const { return stack.back().Current(); }
};

}  // namespace detail

using detail::RoutineEntry;

namespace {

// Runs steps of the entry until it waits or ends; false when it has ended.
bool Step(RoutineEntry& entry) {
    for (;;) {
        // This copy keeps the frame, and the yielded value inside it, alive while the stack
        // changes below.
        Routine top = entry.stack.back();
        bool more;
        try {
            more = top.MoveNext();
        } catch (const std::exception& e) {
            Log::Exception(e, "Routine");
            return false;
        }
        // The step may have stopped its own entry, so what it yielded no longer counts.
        if (entry.stopped)
            return false;
        if (!more) {
            entry.stack.pop_back();
            if (entry.stack.empty())
                return false;
            // The parent goes on in the same call: when a child ends in frame 7, its parent also
            // resumes in frame 7.
            continue;
        }
        const auto& value = top.Current().value;
        if (auto* nested = std::get_if<Routine>(&value)) {
            // An empty nested routine ends at its first MoveNext, so its parent continues at once.
            Routine child = *nested;
            entry.stack.push_back(std::move(child));
            continue;
        }
        entry.yieldFrame = Time::FrameCount();
        if (auto* wait = std::get_if<yield::WaitForSeconds>(&value))
            entry.resumeAt = Time::TimeSinceStart() + wait->seconds;
        else if (auto* real = std::get_if<yield::WaitForSecondsRealtime>(&value))
            entry.resumeAt = Time::RealtimeSinceStartup() + real->seconds;
        return true;
    }
}

bool IsReady(const RoutineEntry& entry, bool endOfFrame) {
    const auto& value = entry.Waiting().value;
    if (std::holds_alternative<yield::WaitForEndOfFrame>(value))
        return endOfFrame;
    // A wait yielded in frame 7 is ready in frame 8 at the earliest, even for zero seconds.
    // End-of-frame waits are handled above this test, so they can end in the frame that yielded
    // them.
    if (endOfFrame || entry.yieldFrame == Time::FrameCount())
        return false;
    return std::visit(
        [&](const auto& wait) -> bool {
            using W = std::decay_t<decltype(wait)>;
            if constexpr (std::is_same_v<W, yield::WaitForSeconds>)
                return Time::TimeSinceStart() >= entry.resumeAt;
            else if constexpr (std::is_same_v<W, yield::WaitForSecondsRealtime>)
                return Time::RealtimeSinceStartup() >= entry.resumeAt;
            else if constexpr (std::is_same_v<W, yield::WaitUntil>)
                return wait.predicate();
            else if constexpr (std::is_same_v<W, yield::WaitWhile>)
                return !wait.predicate();
            else if constexpr (std::is_same_v<W, std::shared_ptr<AsyncOperation>>)
                return !wait || wait->IsDone();
            else if constexpr (std::is_same_v<W, Task<>>)
                return !wait.IsValid() || wait.IsCompleted();
            else
                return true;
        },
        value);
}

}  // namespace

bool Coroutine::IsRunning() const {
    auto entry = _entry.lock();
    return entry && !entry->stopped;
}

RoutineRunner::~RoutineRunner() {
    StopAll();
}

Coroutine RoutineRunner::Start(Routine routine, std::string name) {
    if (!routine.IsValid())
        return {};
    auto entry = std::make_shared<RoutineEntry>();
    entry->name = std::move(name);
    entry->stack.push_back(std::move(routine));
    // Listed before its first step, so that a routine stopping itself or its host's routines in
    // that step is found.
    _entries.push_back(entry);
    if (!Step(*entry)) {
        Remove(entry);
        return {};
    }
    return Coroutine(entry);
}

void RoutineRunner::Remove(const std::shared_ptr<RoutineEntry>& entry) {
    // The flag reaches loops that still hold this entry in their copy of the list; erasing alone
    // would not.
    entry->stopped = true;
    std::erase(_entries, entry);
}

void RoutineRunner::Stop(const Coroutine& coroutine) {
    if (auto entry = coroutine._entry.lock())
        Remove(entry);
}

void RoutineRunner::Stop(const Routine& routine) {
    auto entries = _entries;
    for (auto& entry : entries)
        if (entry->stack.front().Identity() == routine.Identity())
            Remove(entry);
}

void RoutineRunner::Stop(std::string_view name) {
    auto entries = _entries;
    for (auto& entry : entries)
        if (entry->name == name)
            Remove(entry);
}

void RoutineRunner::StopAll() {
    // The list is emptied before the entries are released, so code run by the destruction of a
    // routine's locals sees no entries here.
    auto entries = std::move(_entries);
    _entries.clear();
    for (auto& entry : entries)
        entry->stopped = true;
}

void RoutineRunner::Advance() {
    if (_entries.empty())
        return;
    // Routines started during the pass are absent from the copy; Start has already given them
    // their first step.
    auto entries = _entries;
    for (auto& entry : entries) {
        if (entry->stopped)
            continue;
        bool ready;
        try {
            ready = IsReady(*entry, false);
        } catch (const std::exception& e) {
            Log::Exception(e, "Routine wait condition");
            // A throwing predicate ends its routine, just as a throwing step does.
            Remove(entry);
            continue;
        }
        if (ready && !Step(*entry))
            Remove(entry);
    }
}

void RoutineRunner::AdvanceEndOfFrame() {
    if (_entries.empty())
        return;
    auto entries = _entries;
    for (auto& entry : entries)
        if (!entry->stopped && IsReady(*entry, true) && !Step(*entry))
            Remove(entry);
}

}  // namespace engine
