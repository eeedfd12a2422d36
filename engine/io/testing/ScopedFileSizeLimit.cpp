#include "engine/io/testing/ScopedFileSizeLimit.h"

#include <stdexcept>

namespace engine::io::testing {

ScopedFileSizeLimit::ScopedFileSizeLimit(std::size_t bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    if (::sigaction(SIGXFSZ, &ignore, &_previousAction) != 0 || ::getrlimit(RLIMIT_FSIZE, &_previous) != 0)
        throw std::runtime_error("cannot limit the file size");
    rlimit limit = _previous;
    limit.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot limit the file size");
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &_previous);
    ::sigaction(SIGXFSZ, &_previousAction, nullptr);
}

}  // namespace engine::io::testing
