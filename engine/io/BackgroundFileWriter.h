#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class ThreadPool;
}

namespace engine::io {

// Writes one file's newest content, durably and atomically (ReplaceAtomically, its folder created when
// missing), on worker threads, so the caller never waits for the disk. Content posted while a write runs
// replaces content not yet started: one worker writes until nothing newer is left, so the file takes the
// contents in the order they were posted and never an older one after a newer one. A failed write is given to
// the failure handler, on the thread that wrote, with the system's reason; the next write tries again.
class BackgroundFileWriter {
  public:
    using FailureHandler = std::function<void(const std::string& reason)>;

    BackgroundFileWriter(std::filesystem::path path, FailureHandler onFailure);

    // Hands the content to a worker of the pool. The pool may outlive the writer: the work keeps what it
    // needs.
    void Post(std::string content, ThreadPool& workers);
    // Writes the content on this thread, after a write that is running, in place of content not yet started.
    // Returns whether it was written.
    bool WriteNow(const std::string& content);
    // Blocks until no posted content is left to write.
    void Wait();

    // Whether the last write failed.
    bool Failed() const;
    // How many writes have completed.
    std::size_t Writes() const;

  private:
    struct State;
    std::shared_ptr<State> _state;
};

}  // namespace engine::io
