#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace engine::io {

// Owns a POSIX file descriptor and closes it when it goes away. Used inside the io layer only.
class UniqueFd {
  public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : _fd(fd) {}
    ~UniqueFd();
    UniqueFd(UniqueFd&& other) noexcept : _fd(other.Release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int Get() const { return _fd; }
    bool IsOpen() const { return _fd >= 0; }
    int Release();
    // Closes now; false when the system reports an error (a late write error, for example).
    bool Close();

  private:
    int _fd = -1;
};

// Throws IoError for the operation and path with the text of the current errno.
[[noreturn]] void ThrowErrno(std::string_view operation, const std::filesystem::path& path);

// Writes every byte, retrying short writes and interruptions; false on error (errno tells why).
bool WriteFully(int fd, const void* data, std::size_t size);

// Flushes the folder's entry table to storage, so that a rename inside it survives a power loss.
void SyncFolder(const std::filesystem::path& folder);

}  // namespace engine::io
