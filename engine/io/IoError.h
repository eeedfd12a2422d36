#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::io {

// A file operation that failed. The message names the operation, the path and the system's reason.
class IoError : public std::runtime_error {
  public:
    IoError(std::string_view operation, const std::filesystem::path& path, std::string_view reason);

    const std::filesystem::path& Path() const { return _path; }

  private:
    std::filesystem::path _path;
};

}  // namespace engine::io
