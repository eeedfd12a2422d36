#include "data/providers/FileProvider.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <utility>

#include "engine/io/FileStream.h"
#include "engine/io/Files.h"
#include "engine/tasks/Await.h"

namespace Orvanta::Core::DataManager::Provider {

namespace io = engine::io;
using engine::Task;

namespace {

// Calls the callback, when there is one, with the task's result once it has completed: at once when it
// already has. A callback that throws faults the dropped task, which reports it as unobserved.
template <class R, class Callback>
Task<> DeliverWhenDone(Task<R> result, Callback onDone) {
    R value = co_await std::move(result);
    if (onDone)
        onDone(value);
}

template <class R, class Callback>
void Deliver(Task<R> result, Callback onDone) {
    DeliverWhenDone(std::move(result), std::move(onDone)).Forget();
}

// True when the work ran without throwing.
bool Succeeds(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

template <class Content, class Read>
std::optional<Content> TryRead(Read read, const std::string& path) {
    try {
        return read(path);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> TryReadText(const std::string& path) {
    return TryRead<std::string>([](const std::string& file) { return io::ReadAllText(file); }, path);
}

std::optional<Bytes> TryReadBytes(const std::string& path) {
    return TryRead<Bytes>([](const std::string& file) { return io::ReadAllBytes(file); }, path);
}

bool IsEmptyFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::file_size(path, error) == 0 && !error;
}

bool TargetOrTempExists(const std::string& path) {
    return io::FileExists(path) || io::FileExists(FileProvider::TempPath(path));
}

// The text of the target, or of the temporary file when the target gave none or an empty text.
std::optional<std::string> ReadTextOrTemp(const std::string& path) {
    std::optional<std::string> text;
    if (io::FileExists(path))
        text = TryReadText(path);
    std::string temp = FileProvider::TempPath(path);
    if ((!text || text->empty()) && io::FileExists(temp))
        text = TryReadText(temp);
    return text;
}

// The bytes of the target, or of the temporary file when the target gave none.
std::optional<Bytes> ReadBytesOrTemp(const std::string& path) {
    if (io::FileExists(path))
        if (std::optional<Bytes> bytes = TryReadBytes(path))
            return bytes;
    std::string temp = FileProvider::TempPath(path);
    return io::FileExists(temp) ? TryReadBytes(temp) : std::nullopt;
}

// The value decoded from the open file, or nothing when the content does not hold one or cannot be read.
LoadedValue DecodeOrNothing(io::FileStream& stream, const StreamDecoder& decode) {
    try {
        LoadedValue value = decode(stream.In());
        stream.ThrowIfReadFailed();
        return value;
    } catch (const std::exception&) {
        return nullptr;
    }
}

LoadedValue DecodeFile(const std::string& path, const StreamDecoder& decode) {
    try {
        io::FileStream stream(path, io::FileMode::Open);
        return DecodeOrNothing(stream, decode);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The message of the target, else of the temporary file. A target of length 0 parses as an empty message; a
// message in the temporary file is taken instead, since an interrupted copy leaves such a target.
LoadedValue LoadMessage(const StreamDecoder& parse, const std::string& path) {
    LoadedValue message;
    bool emptyTarget = false;
    if (io::FileExists(path)) {
        message = DecodeFile(path, parse);
        emptyTarget = message && IsEmptyFile(path);
    }
    std::string temp = FileProvider::TempPath(path);
    if ((!message || emptyTarget) && io::FileExists(temp))
        if (LoadedValue fromTemp = DecodeFile(temp, parse))
            return fromTemp;
    return message;
}

// A direct write of the target; a temporary file left from an earlier save is deleted afterwards, so that a
// load can never fall back to content older than the target's.
bool WriteDirectly(const std::string& path, const std::function<void()>& write) {
    return Succeeds([&] {
        write();
        io::DeleteFile(FileProvider::TempPath(path));
    });
}

// Writes the message to the temporary file, held unshared, and copies it over the target. False when the
// temporary file cannot be written; an error of the copy is thrown.
bool SaveMessageThroughTemp(const google::protobuf::MessageLite& message, const std::string& path) {
    std::string temp = FileProvider::TempPath(path);
    bool written = false;
    bool closed = Succeeds([&] {
        io::FileStream stream(temp, io::FileMode::Create, io::FileShare::None);
        written = message.SerializeToOstream(&stream.Out());
        stream.Close();
    });
    if (!written || !closed)
        return false;
    io::CopyFile(temp, path);
    return true;
}

// Writes the content to the temporary file, synced to storage, and moves it over the target. False when the
// encoder fails; an error opening, closing or moving the file is thrown.
bool SaveThroughTempAndMove(const std::string& path, const StreamEncoder& write) {
    std::string temp = FileProvider::TempPath(path);
    io::FileStream stream(temp, io::FileMode::Create);
    bool written = Succeeds([&] { write(stream.Out()); });
    if (written)
        stream.SyncToDisk();
    stream.Close();
    if (!written)
        return false;
    io::MoveFile(temp, path);
    return true;
}

std::optional<std::string> Encode(const TextEncoder& write) {
    try {
        return write();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

LoadedValue DecodeText(const TextDecoder& decode, const std::optional<std::string>& text) {
    if (!text || text->empty())
        return nullptr;
    try {
        return decode(*text);
    } catch (const std::exception&) {
        return nullptr;
    }
}

Task<LoadedValue> DecodeWhenLoaded(Task<std::optional<std::string>> text, TextDecoder decode) {
    co_return DecodeText(decode, co_await std::move(text));
}

template <class T>
Task<T> Result(T value) {
    return Task<T>::FromResult(std::move(value));
}

}  // namespace

std::string FileProvider::TempPath(const std::string& path) {
    return path + ".tmp";
}

// Loads.

Task<std::optional<Bytes>> FileProvider::LoadBytesAsync(std::string path) {
    if (path.empty() || !TargetOrTempExists(path))
        return Result(std::optional<Bytes>());
    return engine::RunOnWorker([path = std::move(path)] { return ReadBytesOrTemp(path); });
}

void FileProvider::LoadBytesAsync(std::string path, LoadCallback<Bytes> onLoaded) {
    Deliver(LoadBytesAsync(std::move(path)), std::move(onLoaded));
}

Task<std::optional<std::string>> FileProvider::LoadStringAsync(std::string path) {
    if (path.empty() || !TargetOrTempExists(path))
        return Result(std::optional<std::string>());
    return engine::RunOnWorker([path = std::move(path)] { return ReadTextOrTemp(path); });
}

void FileProvider::LoadStringAsync(std::string path, LoadCallback<std::string> onLoaded) {
    Deliver(LoadStringAsync(std::move(path)), std::move(onLoaded));
}

Task<LoadedValue> FileProvider::LoadJsonValueAsync(std::string path, TextDecoder decode) {
    return DecodeWhenLoaded(LoadStringAsync(std::move(path)), std::move(decode));
}

void FileProvider::LoadJsonValueAsync(std::string path, TextDecoder decode,
                                      std::function<void(LoadedValue)> onLoaded) {
    Deliver(LoadJsonValueAsync(std::move(path), std::move(decode)), std::move(onLoaded));
}

Task<LoadedValue> FileProvider::LoadProtobufValueAsync(StreamDecoder parse, std::string path) {
    return Result(path.empty() ? LoadedValue() : LoadMessage(parse, path));
}

void FileProvider::LoadProtobufValueAsync(StreamDecoder parse, std::string path,
                                          std::function<void(LoadedValue)> onLoaded) {
    LoadedValue message = path.empty() ? LoadedValue() : LoadMessage(parse, path);
    if (onLoaded)
        onLoaded(message);
}

Task<LoadedValue> FileProvider::LoadBinaryValueAsync(std::string path, StreamDecoder decode) {
    if (path.empty() || !io::FileExists(path))
        return Result(LoadedValue());
    try {
        io::FileStream stream(path, io::FileMode::Open);
        LoadedValue value = DecodeOrNothing(stream, decode);
        stream.Close();
        return Result(std::move(value));
    } catch (const std::exception&) {
        return Task<LoadedValue>::FromException(std::current_exception());
    }
}

void FileProvider::LoadBinaryValueAsync(std::string path, StreamDecoder decode,
                                        std::function<void(LoadedValue)> onLoaded) {
    if (path.empty() || !io::FileExists(path)) {
        Deliver(Result(LoadedValue()), std::move(onLoaded));
        return;
    }
    Deliver(engine::RunOnWorker(
                [path = std::move(path), decode = std::move(decode)] { return DecodeFile(path, decode); }),
            std::move(onLoaded));
}

std::optional<std::string> FileProvider::LoadString(const std::string& path) {
    if (path.empty())
        return std::nullopt;
    if (std::optional<std::string> text = TryReadText(path))
        return text;
    return TryReadText(TempPath(path));
}

std::optional<Bytes> FileProvider::LoadBytes(const std::string& path) {
    if (path.empty())
        return std::nullopt;
    if (std::optional<Bytes> bytes = TryReadBytes(path))
        return bytes;
    return TryReadBytes(TempPath(path));
}

// Saves.

Task<bool> FileProvider::SaveBytesAsync(std::string path, Bytes bytes) {
    if (path.empty() || bytes.empty())
        return Result(false);
    return engine::RunOnWorker([path = std::move(path), bytes = std::move(bytes)] {
        return WriteDirectly(path, [&] { io::WriteAllBytes(path, bytes); });
    });
}

void FileProvider::SaveBytesAsync(std::string path, Bytes bytes, SaveCallback onSaved) {
    if (bytes.empty()) {
        Deliver(Result(false), std::move(onSaved));
        return;
    }
    Deliver(engine::RunOnWorker([path = std::move(path), bytes = std::move(bytes)] {
                bool saved = false;
                Succeeds([&] { saved = SaveBytes(path, bytes); });
                return saved;
            }),
            std::move(onSaved));
}

Task<bool> FileProvider::SaveStringAsync(std::string path, std::string subject) {
    if (path.empty())
        return Result(false);
    return engine::RunOnWorker([path = std::move(path), subject = std::move(subject)] {
        return WriteDirectly(path, [&] { io::WriteAllText(path, subject); });
    });
}

void FileProvider::SaveStringAsync(std::string path, std::string subject, SaveCallback onSaved) {
    Deliver(engine::RunOnWorker([path = std::move(path), subject = std::move(subject)] {
                bool saved = false;
                Succeeds([&] { saved = SaveString(path, subject); });
                return saved;
            }),
            std::move(onSaved));
}

Task<bool> FileProvider::SaveJsonValueAsync(std::string path, TextEncoder write) {
    std::optional<std::string> text;
    if (!path.empty())
        text = Encode(write);
    if (!text)
        return Result(false);
    return SaveStringAsync(std::move(path), std::move(*text));
}

void FileProvider::SaveJsonValueAsync(std::string path, TextEncoder write, SaveCallback onSaved) {
    std::optional<std::string> text = Encode(write);
    if (!text) {
        Deliver(Result(false), std::move(onSaved));
        return;
    }
    SaveStringAsync(std::move(path), std::move(*text), std::move(onSaved));
}

Task<bool> FileProvider::SaveBinaryValueAsync(std::string path, StreamEncoder write) {
    if (path.empty())
        return Result(false);
    try {
        return Result(SaveThroughTempAndMove(path, write));
    } catch (const std::exception&) {
        return Task<bool>::FromException(std::current_exception());
    }
}

void FileProvider::SaveBinaryValueAsync(std::string path, StreamEncoder write, SaveCallback onSaved) {
    Deliver(engine::RunOnWorker([path = std::move(path), write = std::move(write)] {
                bool saved = false;
                Succeeds([&] { saved = !path.empty() && SaveThroughTempAndMove(path, write); });
                return saved;
            }),
            std::move(onSaved));
}

Task<bool> FileProvider::SaveProtobufAsync(const google::protobuf::MessageLite& obj, std::string path) {
    if (path.empty())
        return Result(false);
    try {
        return Result(SaveMessageThroughTemp(obj, path));
    } catch (const std::exception&) {
        return Task<bool>::FromException(std::current_exception());
    }
}

void FileProvider::SaveProtobufAsync(const google::protobuf::MessageLite& obj, std::string path,
                                     SaveCallback onSaved) {
    bool saved = false;
    Succeeds([&] { saved = !path.empty() && SaveMessageThroughTemp(obj, path); });
    if (onSaved)
        onSaved(saved);
}

bool FileProvider::SaveString(const std::string& path, const std::string& subject) {
    if (path.empty())
        return false;
    std::string temp = TempPath(path);
    if (!Succeeds([&] { io::WriteAllText(temp, subject); }))
        return false;
    io::CopyFile(temp, path);
    return true;
}

bool FileProvider::SaveBytes(const std::string& path, const Bytes& bytes) {
    if (path.empty() || bytes.empty())
        return false;
    std::string temp = TempPath(path);
    if (!Succeeds([&] { io::WriteAllBytes(temp, bytes); }))
        return false;
    if (io::FileExists(path))
        io::DeleteFile(path);
    io::MoveFile(temp, path);
    return true;
}

// Plain file operations.

bool FileProvider::Exist(const std::string& path) {
    return io::FileExists(path);
}

void FileProvider::Remove(const std::string& path, bool removeTemp) {
    io::DeleteFile(path);
    std::string temp = TempPath(path);
    if (removeTemp && io::FileExists(temp))
        io::DeleteFile(temp);
}

void FileProvider::ClearFolder(const std::string& path) {
    if (!io::FolderExists(path))
        return;
    for (const std::string& file : io::ListFiles(path))
        io::DeleteFile(file);
}

}  // namespace Orvanta::Core::DataManager::Provider
