#include "engine/io/UniqueFd.h"

#include "engine/io/IoError.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace engine::io {

UniqueFd::~UniqueFd() {
    Close();
}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        Close();
        _fd = other.Release();
    }
    return *this;
}

int UniqueFd::Release() {
    int fd = _fd;
    _fd = -1;
    return fd;
}

bool UniqueFd::Close() {
    if (_fd < 0) {
        return true;
    }
    // Linux releases the descriptor even when close reports an error, so it is never retried.
    int result = ::close(_fd);
    _fd = -1;
    return result == 0;
}

void ThrowErrno(std::string_view operation, const std::filesystem::path& path) {
    throw IoError(operation, path, std::strerror(errno));
}

bool WriteFully(int fd, const void* data, std::size_t size) {
    const char* next = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t written = ::write(fd, next, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        next += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.IsOpen()) {
        ThrowErrno("open folder", folder);
    }
    if (::fsync(fd.Get()) != 0) {
        ThrowErrno("sync folder", folder);
    }
}

}  // namespace engine::io
