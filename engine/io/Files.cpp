/*
 * Whole-file and folder operations that report failures as IoError. Reading and writing go through
 * FileStream and so take its shared lock, which makes them fail while another opener holds the
 * file exclusively. The public read and write functions are thin layers over ReadAllRaw and
 * WriteAllRaw, while the folder functions call std::filesystem with error codes and turn these
 * into IoError.
 */
#include "engine/io/Files.h"

#include "engine/io/FileStream.h"
#include "engine/io/IoError.h"
#include "engine/io/TextEncoding.h"

#include <algorithm>
#include <system_error>

namespace engine::io {

namespace fs = std::filesystem;

namespace {

constexpr std::streamsize kChunk = 64 * 1024;

// Reads straight into the text, sized by the file's length first; a file that grew meanwhile is read on to
// its end.
void ReadAllRaw(const fs::path& path, std::string& content) {
    FileStream stream(path, FileMode::Open);
    // Keeps the string's capacity, so a caller that reads many files into one string saves
    // allocations.
    content.clear();
    std::streambuf& buffer = *stream.In().rdbuf();
    // One byte more than the length: a short read says the end has been reached.
    std::size_t chunk = stream.Length() + 1;
    for (;;) {
        std::size_t size = content.size();
        content.resize(size + chunk);
        // Calls the buffer directly, which keeps reading until the request is filled, the file
        // ends or a read fails. For a file of 5 bytes the request is 6, the count is 5, and one
        // round is enough.
        std::streamsize count = buffer.sgetn(content.data() + size, static_cast<std::streamsize>(chunk));
        content.resize(size + static_cast<std::size_t>(count));
        if (static_cast<std::size_t>(count) < chunk) {
            break;
        }
        chunk = kChunk;
    }
    // A failed read ends the loop just as the end of the file does; without this check a partial
    // content would pass as the whole.
    stream.ThrowIfReadFailed();
}

std::string ReadAllRaw(const fs::path& path) {
    std::string content;
    ReadAllRaw(path, content);
    return content;
}

// Truncates the file and writes in place, so a failure midway leaves it incomplete. A size of zero
// leaves an empty file.
void WriteAllRaw(const fs::path& path, const void* data, std::size_t size) {
    FileStream stream(path, FileMode::Create);
    std::streamsize count = static_cast<std::streamsize>(size);
    if (stream.Out().rdbuf()->sputn(static_cast<const char*>(data), count) != count) {
        throw IoError("write", path, "the write was cut short");
    }
    // Small content may still sit in the buffer after sputn has accepted it, so a full disk can
    // show up only here. The destructor would drop that error.
    stream.Close();
}

std::vector<std::string> ListEntries(const fs::path& folder, fs::file_type type) {
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) {
        throw IoError("list", folder, error.message());
    }
    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : entries) {
        std::error_code statusError;
        // status follows symbolic links, so a link to a file counts as a file. An entry whose
        // status cannot be read has another type and is left out.
        if (entry.status(statusError).type() == type) {
            paths.push_back(entry.path().string());
        }
    }
    // Directory order is unspecified; sorting makes the result repeatable. The order is by
    // character, so "a10" comes before "a2".
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace

// Also false for a folder and when the path cannot be examined.
bool FileExists(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool FolderExists(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// The only reader here that passes the content through DecodeText; the others return the bytes as
// stored.
std::string ReadAllText(const fs::path& path) {
    return DecodeText(ReadAllRaw(path));
}

std::string ReadAllBinary(const fs::path& path) {
    return ReadAllRaw(path);
}

void ReadAllBinary(const fs::path& path, std::string& content) {
    ReadAllRaw(path, content);
}

Bytes ReadAllBytes(const fs::path& path) {
    std::string raw = ReadAllRaw(path);
    // Converts each char to an unsigned byte, so a char of -1 becomes 255.
    return Bytes(raw.begin(), raw.end());
}

void WriteAllText(const fs::path& path, std::string_view text) {
    WriteAllRaw(path, text.data(), text.size());
}

void WriteAllBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    WriteAllRaw(path, bytes.data(), bytes.size());
}

void CopyFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    // Compares the files, not the spelling of the paths, so links to one file are caught too. A
    // target that does not exist yet gives false, and the copy goes on.
    if (fs::equivalent(from, to, error)) {
        // Opening the target would truncate the source.
        throw IoError("copy", from, "the source and the target are the same file");
    }
    // The source is opened first, so a missing one fails before the target is created or emptied.
    FileStream source(from, FileMode::Open);
    FileStream target(to, FileMode::Create);
    std::streambuf& in = *source.In().rdbuf();
    std::streambuf& out = *target.Out().rdbuf();
    std::string chunk(kChunk, '\0');
    for (;;) {
        std::streamsize count = in.sgetn(chunk.data(), kChunk);
        if (count > 0 && out.sputn(chunk.data(), count) != count) {
            throw IoError("copy", to, "the write was cut short");
        }
        // A short count marks the end: 150000 bytes arrive as 65536, 65536 and 18928. A file of
        // exactly 65536 bytes takes a second round that reads 0.
        if (count < kChunk) {
            break;
        }
    }
    source.ThrowIfReadFailed();
    target.Close();
}

// A rename replaces an existing target file. It cannot cross file systems, and there is no
// fallback to copying, so such a move throws.
void MoveFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) {
        throw IoError("move", from, error.message());
    }
}

// A missing file counts as deleted.
void DeleteFile(const fs::path& path) {
    std::error_code error;
    // Looks at a link itself rather than its target, so a link to a folder is removed and the
    // folder stays.
    fs::file_status status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found) {
        return;
    }
    // Needed because fs::remove would delete an empty folder.
    if (status.type() == fs::file_type::directory) {
        throw IoError("delete", path, "it is a folder");
    }
    // A false result without an error means the file vanished in between, which is fine.
    if (!fs::remove(path, error) && error) {
        throw IoError("delete", path, error.message());
    }
}

void CreateFolder(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // The error code decides, not the return value, which is also false when the folder already
    // exists.
    if (error) {
        throw IoError("create folder", path, error.message());
    }
}

std::vector<std::string> ListFiles(const fs::path& folder) {
    return ListEntries(folder, fs::file_type::regular);
}

std::vector<std::string> ListFolders(const fs::path& folder) {
    return ListEntries(folder, fs::file_type::directory);
}

// Removes the content as well; a missing path is no error. After a failure part of the tree may
// already be gone.
void DeleteFolder(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) {
        throw IoError("delete folder", path, error.message());
    }
}

}  // namespace engine::io
