/*
 * Opens a file, locks it with flock and moves bytes between its descriptor and a pair of standard
 * streams that share one buffer. Output gathers in the put area and reaches the file when the area
 * is full, on a flush, on SyncToDisk or on closing. Input is refilled by underflow or, for block
 * reads, goes straight to the caller. Streams cannot carry an errno, so the buffer keeps that of a
 * failed read until ThrowIfReadFailed asks for it.
 */
#include "engine/io/FileStream.h"

#include "engine/io/IoError.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace engine::io {

namespace {

int OpenFlags(FileMode mode) {
    switch (mode) {
        case FileMode::Open:
            return O_RDONLY;
        case FileMode::Create:
        case FileMode::OpenOrCreate:
            // Create truncates after the lock is taken, see the constructor.
            return O_WRONLY | O_CREAT;
    }
    return O_RDONLY;
}

UniqueFd OpenLocked(const std::filesystem::path& path, FileMode mode, FileShare share) {
    // O_CLOEXEC keeps the descriptor, and with it the lock, from passing to a program started by
    // this process.
    UniqueFd fd(::open(path.c_str(), OpenFlags(mode) | O_CLOEXEC, 0666));
    if (!fd.IsOpen()) {
        ThrowErrno("open", path);
    }
    // A flock belongs to the open file description, so two opens conflict even within one process.
    // It is advisory: only openers that also use flock are kept out.
    int lock = (share == FileShare::None ? LOCK_EX : LOCK_SH) | LOCK_NB;
    int result;
    do {
        result = ::flock(fd.Get(), lock);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        if (errno == EWOULDBLOCK) {
            throw IoError("open", path, "the file is in use by another opener");
        }
        ThrowErrno("lock", path);
    }
    // Truncating through open's flags would empty the file before the lock is known to be held.
    if (mode == FileMode::Create && ::ftruncate(fd.Get(), 0) != 0) {
        ThrowErrno("truncate", path);
    }
    return fd;
}

}  // namespace

// The members are built in the order of their declaration: the buffer needs the open descriptor,
// and both streams need the buffer.
FileStream::FileStream(const std::filesystem::path& path, FileMode mode, FileShare share)
    : _path(path), _fd(OpenLocked(path, mode, share)), _buffer(_fd.Get()), _in(&_buffer), _out(&_buffer) {}

FileStream::~FileStream() {
    if (_fd.IsOpen()) {
        _buffer.FlushWrites();
    }
}

void FileStream::SyncToDisk() {
    if (!_fd.IsOpen()) {
        throw IoError("sync", _path, "the stream is closed");
    }
    // fsync covers only what the system has received, so the buffered bytes must be written first.
    if (!_buffer.FlushWrites()) {
        ThrowErrno("write", _path);
    }
    if (::fsync(_fd.Get()) != 0) {
        ThrowErrno("sync", _path);
    }
}

void FileStream::ThrowIfReadFailed() const {
    if (_buffer.ReadError() != 0) {
        errno = _buffer.ReadError();
        ThrowErrno("read", _path);
    }
}

// Does not count bytes still waiting in the put area.
std::size_t FileStream::Length() const {
    struct stat status {};
    if (::fstat(_fd.Get(), &status) != 0) {
        ThrowErrno("stat", _path);
    }
    return static_cast<std::size_t>(status.st_size);
}

void FileStream::Close() {
    if (!_fd.IsOpen()) {
        return;
    }
    bool flushed = _buffer.FlushWrites();
    // Saved because closing may change errno. The descriptor is closed even after a failed flush,
    // and the flush error is then the one reported.
    int flushError = errno;
    bool closed = _fd.Close();
    if (!flushed) {
        errno = flushError;
        ThrowErrno("write", _path);
    }
    if (!closed) {
        ThrowErrno("close", _path);
    }
}

// The get and put areas use the same memory, which works because a file is opened for one
// direction only.
char* FileStream::Buffer::Storage() {
    if (!_storage) {
        _storage = std::make_unique_for_overwrite<char[]>(kSize);
    }
    return _storage.get();
}

bool FileStream::Buffer::FlushWrites() {
    if (pbase() == nullptr || pptr() == pbase()) {
        return true;
    }
    bool written = WriteFully(_fd, pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // Empties the area after a failure too, so the lost bytes are not tried again by a later flush
    // or the destructor.
    setp(Storage(), Storage() + kSize);
    return written;
}

std::streamsize FileStream::Buffer::xsgetn(char_type* s, std::streamsize count) {
    std::streamsize taken = 0;
    if (gptr() != nullptr && gptr() < egptr()) {
        taken = std::min<std::streamsize>(count, egptr() - gptr());
        std::memcpy(s, gptr(), static_cast<std::size_t>(taken));
        gbump(static_cast<int>(taken));
    }
    // Loops because read may return less than asked. With 10 bytes buffered and 100 wanted, 10 are
    // copied and up to 90 are read directly. A short result means the end of the file or an error.
    while (taken < count) {
        ssize_t read = ::read(_fd, s + taken, static_cast<std::size_t>(count - taken));
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read < 0) {
            _readError = errno;
        }
        if (read <= 0) {
            break;
        }
        taken += read;
    }
    return taken;
}

FileStream::Buffer::int_type FileStream::Buffer::underflow() {
    if (gptr() != nullptr && gptr() < egptr()) {
        // The conversion keeps a byte of 0xFF distinct from eof.
        return traits_type::to_int_type(*gptr());
    }
    ssize_t count;
    do {
        count = ::read(_fd, Storage(), kSize);
    } while (count < 0 && errno == EINTR);
    if (count < 0) {
        _readError = errno;
    }
    if (count <= 0) {
        return traits_type::eof();
    }
    setg(Storage(), Storage(), Storage() + count);
    return traits_type::to_int_type(*gptr());
}

// Called when the put area is missing or full: it makes or empties the area and then stores `ch`,
// which is lost if the flush fails.
FileStream::Buffer::int_type FileStream::Buffer::overflow(int_type ch) {
    if (pbase() == nullptr) {
        setp(Storage(), Storage() + kSize);
    } else if (!FlushWrites()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
    }
    // Turns an eof argument into another value, since returning eof would signal failure.
    return traits_type::not_eof(ch);
}

int FileStream::Buffer::sync() {
    return FlushWrites() ? 0 : -1;
}

}  // namespace engine::io
