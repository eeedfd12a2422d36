/*
 * Holds at most one waiting content and has a single pool job write it, so a burst of posts can
 * cost few disk writes. Post fills the slot and starts a Drain job when none is active, Drain
 * empties the slot until it finds nothing, and WriteNow clears it and writes on the caller's
 * thread. Drain and WriteNow both take `writing` before `mutex`; the reverse order anywhere could
 * deadlock.
 */
#include "engine/io/BackgroundFileWriter.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/io/AtomicReplace.h"
#include "engine/io/Files.h"
#include "engine/tasks/ThreadPool.h"

namespace engine::io {

struct BackgroundFileWriter::State {
    std::filesystem::path path;
    FailureHandler onFailure;

    // The newest content not yet taken, and whether a worker is writing.
    std::mutex mutex;
    std::condition_variable drained;
    std::optional<std::string> next;
    bool draining = false;
    bool failed = false;
    std::size_t writes = 0;

    // Held while content is taken and written, so a write on the caller's thread and a worker's never cross.
    std::mutex writing;

    // Writes `content`, under `writing`.
    bool Write(const std::string& content) {
        std::string reason;
        try {
            CreateFolder(path.parent_path());
            ReplaceAtomically(path, content);
        } catch (const std::exception& error) {
            reason = error.what();
        }
        {
            std::lock_guard lock(mutex);
            // Set by each write, so a success clears an earlier failure, while `writes` counts
            // failed attempts too.
            failed = !reason.empty();
            ++writes;
        }
        // Runs with `writing` held and `mutex` free: the handler may call Failed or Post, but
        // WriteNow or Wait from here could block forever.
        if (!reason.empty() && onFailure)
            onFailure(reason);
        return reason.empty();
    }

    void Drain() {
        for (;;) {
            // Taken before the content is, or a WriteNow could run between the taking and the
            // writing and then be overwritten by older content.
            std::lock_guard write(writing);
            std::string content;
            {
                std::lock_guard lock(mutex);
                if (!next) {
                    // Cleared under the same lock that found the slot empty, so a Post is either
                    // seen by this loop or starts a new job.
                    draining = false;
                    drained.notify_all();
                    return;
                }
                content = std::move(*next);
                next.reset();
            }
            Write(content);
        }
    }
};

BackgroundFileWriter::BackgroundFileWriter(std::filesystem::path path, FailureHandler onFailure)
    : _state(std::make_shared<State>()) {
    _state->path = std::move(path);
    _state->onFailure = std::move(onFailure);
}

void BackgroundFileWriter::Post(std::string content, ThreadPool& workers) {
    std::lock_guard lock(_state->mutex);
    _state->next = std::move(content);
    if (std::exchange(_state->draining, true))
        return;
    // The job shares ownership of the state, which therefore outlives a writer destroyed before
    // the job ends.
    workers.Enqueue([state = _state] { state->Drain(); });
}

bool BackgroundFileWriter::WriteNow(const std::string& content) {
    std::lock_guard write(_state->writing);
    {
        std::lock_guard lock(_state->mutex);
        _state->next.reset();
    }
    return _state->Write(content);
}

void BackgroundFileWriter::Wait() {
    std::unique_lock lock(_state->mutex);
    _state->drained.wait(lock, [this] { return !_state->draining; });
}

bool BackgroundFileWriter::Failed() const {
    std::lock_guard lock(_state->mutex);
    return _state->failed;
}

std::size_t BackgroundFileWriter::Writes() const {
    std::lock_guard lock(_state->mutex);
    return _state->writes;
}

}  // namespace engine::io
