#pragma once

#include <filesystem>

namespace Orvanta::Core::Tools::Extensions {

// Creates the folder with every missing parent unless it exists; the file system's errors reach the caller as
// engine::io::IoError.
void CreateDirectoryIfNull(const std::filesystem::path& path);

}  // namespace Orvanta::Core::Tools::Extensions
