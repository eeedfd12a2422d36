#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace engine::io::testing {

// Makes the disk look full for the whole process while it lives: no file may grow beyond `bytes`, so writes
// past that fail (EFBIG) instead of raising SIGXFSZ. For tests of failing saves.
class ScopedFileSizeLimit {
  public:
    explicit ScopedFileSizeLimit(std::size_t bytes);
    ~ScopedFileSizeLimit();
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

  private:
    rlimit _previous{};
    struct sigaction _previousAction {};
};

}  // namespace engine::io::testing
