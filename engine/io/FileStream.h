#pragma once

#include "engine/io/UniqueFd.h"

#include <filesystem>
#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>

namespace engine::io {

enum class FileMode {
    Open,          // an existing file, for reading
    Create,        // for writing; created when missing, an existing file is truncated
    OpenOrCreate,  // for writing from the start; created when missing, an existing file keeps its length
};

enum class FileShare {
    ReadWrite,  // other openers that share may open the file at the same time
    None,       // no other opener, in this process or another, may open the file while it is open
};

// A file opened for reading or for writing, read and written through standard streams. Every file the io
// layer opens goes through here, so sharing is honoured throughout: a shared open takes a shared lock on the
// file and an unshared open an exclusive one, both without waiting (flock); an open that cannot get its lock
// fails. An unshared Create truncates only once it holds the lock, so a refused opener changes nothing.
class FileStream {
  public:
    // Throws IoError when the file cannot be opened or is in use.
    FileStream(const std::filesystem::path& path, FileMode mode, FileShare share = FileShare::ReadWrite);
    ~FileStream();
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    // Valid while the stream is open. Reading a stream opened for writing (or the reverse) fails the stream.
    std::istream& In() { return _in; }
    std::ostream& Out() { return _out; }

    // Pushes buffered writes to the file and the file to storage (fsync). Throws IoError on failure.
    void SyncToDisk();
    // Throws IoError when a read from the file failed; the stream had reported it as the end of the file.
    void ThrowIfReadFailed() const;
    // Flushes and closes; throws IoError when a buffered write or the close fails. Closing twice does
    // nothing. A stream that is not closed explicitly closes on destruction, dropping any error.
    void Close();

    const std::filesystem::path& Path() const { return _path; }
    // The file's length now (fstat); throws IoError when it cannot be read.
    std::size_t Length() const;

  private:
    class Buffer : public std::streambuf {
      public:
        explicit Buffer(int fd) : _fd(fd) {}
        // Writes out the put area; false on error.
        bool FlushWrites();
        // The errno of a failed read, 0 when none failed.
        int ReadError() const { return _readError; }

      protected:
        // Takes what the get area holds, then reads the rest straight into the caller's memory.
        std::streamsize xsgetn(char_type* s, std::streamsize count) override;
        int_type underflow() override;
        int_type overflow(int_type ch) override;
        int sync() override;

      private:
        static constexpr std::size_t kSize = 64 * 1024;
        // The storage, made on first use: a whole-file read never needs it.
        char* Storage();

        int _fd;
        int _readError = 0;
        std::unique_ptr<char[]> _storage;
    };

    std::filesystem::path _path;
    UniqueFd _fd;
    Buffer _buffer;
    std::istream _in;
    std::ostream _out;
};

}  // namespace engine::io
