#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace engine::io {

// Replaces the file's whole content so that, even across a crash or power loss, the file holds either its
// old content or the new one, never a mix: the content goes to a new temporary file beside the target, which
// is synced to storage and renamed over the target, and then the folder is synced. The folder must exist.
// Throws IoError; on failure the target is untouched and the temporary file is removed.
void ReplaceAtomically(const std::filesystem::path& path, std::string_view content);
void ReplaceAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> content);

}  // namespace engine::io
