#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace engine::io {

// Replaces the file's whole content so that, even across a crash or power loss, the file holds either its
// old content or the new one, never a mix: the content goes to a new temporary file beside the target
// (`<name>.replacing-<pid>-<n>`), which is synced to storage and renamed over the target, and then the folder
// is synced. The folder must exist. Throws IoError; on failure the target is untouched and the temporary
// file is removed. The first replace into a folder in this process also removes the temporary files that
// killed processes left there (see RemoveLeftoverReplacements).
void ReplaceAtomically(const std::filesystem::path& path, std::string_view content);
void ReplaceAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> content);

// Replaces a file and its fallback copy (the twin, in the same folder) with the same content, each
// atomically: the twin first, then the file, so that at every moment one of them holds a whole record. The
// content is written and synced once (the file's new name is a second link to the twin's new file where the
// file system has links, else a second synced copy), and one folder sync covers both renames. Throws IoError:
// naming the twin when nothing was replaced, naming the file when the twin was replaced and the file not (or
// not durably).
void ReplaceAtomicallyWithTwin(const std::filesystem::path& path, const std::filesystem::path& twin,
                               std::string_view content);

// Deletes the temporary files of replaces that never finished because their process died: those directly in
// the folder whose process id names no running process. Those of this process and of live processes stay. A
// missing folder and files that cannot be deleted are no error. Returns how many were deleted.
std::size_t RemoveLeftoverReplacements(const std::filesystem::path& folder);

// Renames a file that could not be read out of the way, so that a save over it does not destroy what is
// left of it: `<name>.corrupt`, or `<name>.corrupt-<n>` with the first free n when that exists. Returns the
// new path. Throws IoError.
std::filesystem::path KeepAside(const std::filesystem::path& path);

}  // namespace engine::io
