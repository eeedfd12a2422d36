#pragma once

#include "engine/io/Bytes.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::io {

// Whole-file and folder operations. Paths are used as given (nothing is put in front, no folder is created
// unless the operation says so). Failures throw IoError naming the path; a missing file or folder is an
// error only where it says so. Files are opened through FileStream, so a file held unshared by another
// opener cannot be read or written here.

bool FileExists(const std::filesystem::path& path);
bool FolderExists(const std::filesystem::path& path);

// Reads the whole file as text: a byte-order mark is honoured and dropped (see DecodeText), UTF-8 otherwise.
std::string ReadAllText(const std::filesystem::path& path);
Bytes ReadAllBytes(const std::filesystem::path& path);
// The whole file's bytes as they are, held in a string (for parsers that take one).
std::string ReadAllBinary(const std::filesystem::path& path);
// The same into content, replacing what it held and reusing its memory.
void ReadAllBinary(const std::filesystem::path& path, std::string& content);

// Creates the file or replaces its whole content. Text is written as UTF-8 without a byte-order mark.
void WriteAllText(const std::filesystem::path& path, std::string_view text);
void WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Copies a file over the target, replacing an existing one.
void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to);
// Renames a file; an existing target is replaced.
void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);
// Deletes a file; a missing file is no error.
void DeleteFile(const std::filesystem::path& path);

// Creates the folder and every missing parent; an existing folder is no error.
void CreateFolder(const std::filesystem::path& path);
// Full paths of the files (or the folders) directly inside a folder, sorted by name.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);
std::vector<std::string> ListFolders(const std::filesystem::path& folder);
// Deletes a folder with everything in it; a missing folder is no error.
void DeleteFolder(const std::filesystem::path& path);

}  // namespace engine::io
