#include "data/providers/FileProvider.h"

#include "data/providers/BytesDecoding.h"
#include "data/providers/SaveQueue.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <sstream>
#include <utility>

#include "engine/io/AtomicReplace.h"
#include "engine/io/FileStream.h"
#include "engine/io/Files.h"
#include "engine/io/IoError.h"
#include "engine/loop/App.h"
#include "engine/tasks/Await.h"

namespace Orvanta::Core::DataManager::Provider {

namespace io = engine::io;
using engine::Task;

namespace {

template <class T>
Task<T> Result(T value) {
    return Task<T>::FromResult(std::move(value));
}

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

bool TargetOrTempExists(const std::string& path) {
    return io::FileExists(path) || io::FileExists(FileProvider::TempPath(path));
}

// The text of the target, or of the temporary file when the target gave none or an empty text. An empty
// target is the answer only when the temporary file gives nothing.
std::optional<std::string> ReadTextOrTemp(const std::string& path) {
    std::optional<std::string> text = TryReadText(path);
    if (text && !text->empty())
        return text;
    std::optional<std::string> fromTemp = TryReadText(FileProvider::TempPath(path));
    return fromTemp ? fromTemp : text;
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

// The message parsed from the bytes of the file, read once; nothing when it cannot be read or holds none.
// Sets empty when the file had no byte. The bytes go to a buffer the thread keeps for its next message file,
// so a load allocates only the message (the saved records and caches are read often); one grown past
// kKeptReadBuffer is let go after the parse.
constexpr std::size_t kKeptReadBuffer = 1 << 20;

LoadedValue ParseMessageFile(const MessageDecoder& parse, const std::string& path, bool& empty) {
    thread_local std::string bytes;
    try {
        io::ReadAllBinary(path, bytes);
        empty = bytes.empty();
        LoadedValue message = parse(bytes);
        if (bytes.capacity() > kKeptReadBuffer)
            std::string().swap(bytes);
        return message;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The message of the target, else of the temporary file. A target of length 0 parses as an empty message; a
// message in the temporary file is taken instead, since an interrupted copy leaves such a target.
LoadedValue LoadMessageFile(const MessageDecoder& parse, const std::string& path) {
    LoadedValue message;
    bool emptyTarget = false;
    if (io::FileExists(path))
        message = ParseMessageFile(parse, path, emptyTarget);
    std::string temp = FileProvider::TempPath(path);
    bool emptyTemp = false;
    if ((!message || emptyTarget) && io::FileExists(temp))
        if (LoadedValue fromTemp = ParseMessageFile(parse, temp, emptyTemp))
            return fromTemp;
    return message;
}

// Every save goes through engine::io::ReplaceAtomically, so a crash at any moment leaves each file with its
// old content or its new one, never a mix.

// The forms that keep the temporary file: it is replaced first, then the target, both with the same
// content (written once, with one folder sync for both), so a load finds a complete copy in one or the other.
// False when the temporary file cannot be written (the target is untouched); an error replacing the target
// is thrown.
bool ReplaceWithTemp(const std::string& path, std::string_view content) {
    try {
        io::ReplaceAtomicallyWithTwin(path, FileProvider::TempPath(path), content);
        return true;
    } catch (const io::IoError& error) {
        if (error.Path() == std::filesystem::path(path))
            throw;
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

// The forms that end without a temporary file: the target is replaced, then a temporary file left by an
// earlier save is deleted, so that a load can never fall back to content older than the target's. False
// when the target cannot be replaced; an error deleting the old temporary file is thrown.
template <class Content>
bool ReplaceAlone(const std::string& path, const Content& content) {
    if (!Succeeds([&] { io::ReplaceAtomically(path, content); }))
        return false;
    io::DeleteFile(FileProvider::TempPath(path));
    return true;
}

// The same, with every error as false: for the forms that report everything through their result.
template <class Content>
bool SavedAlone(const std::string& path, const Content& content) {
    bool saved = false;
    Succeeds([&] { saved = !path.empty() && ReplaceAlone(path, content); });
    return saved;
}

// The message's encoding; nothing when it cannot be encoded.
std::optional<std::string> EncodeMessage(const google::protobuf::MessageLite& message) {
    std::string encoded;
    if (!message.SerializeToString(&encoded))
        return std::nullopt;
    return encoded;
}

// The Protocol Buffers saves of the current App, written on its workers one path at a time.
struct MessageSaves {
    std::shared_ptr<SaveQueue> queue = std::make_shared<SaveQueue>(
        [](const std::string& path, const std::string& content) { return ReplaceWithTemp(path, content); });
};

SaveQueue& MessageSaveQueue() {
    return *engine::App::Current().Local<MessageSaves>().queue;
}

// The message encoded on the calling thread, as it stands, and written on a worker: false at once when it
// cannot be encoded.
Task<bool> SaveMessage(const google::protobuf::MessageLite& message, std::string path) {
    std::optional<std::string> encoded = EncodeMessage(message);
    if (!encoded)
        return Result(false);
    return MessageSaveQueue().Save(std::move(path), std::move(*encoded));
}

// A save not yet written is what a load sees, so a load after a save gives the saved message.
LoadedValue LoadMessage(const MessageDecoder& parse, const std::string& path) {
    if (std::shared_ptr<const std::string> pending = MessageSaveQueue().LatestContent(path)) {
        try {
            return parse(*pending);
        } catch (const std::exception&) {
            return nullptr;
        }
    }
    return LoadMessageFile(parse, path);
}

// The outcome of the save, with an error as false.
Task<bool> FalseOnError(Task<bool> save) {
    try {
        co_return co_await std::move(save);
    } catch (const std::exception&) {
        co_return false;
    }
}

// The encoder's output; nothing when it fails.
std::optional<std::string> EncodeStream(const StreamEncoder& write) {
    try {
        std::ostringstream out;
        write(out);
        if (!out)
            return std::nullopt;
        return std::move(out).str();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool SaveEncoded(const std::string& path, const StreamEncoder& write) {
    std::optional<std::string> content = EncodeStream(write);
    return content && SavedAlone(path, *content);
}

std::optional<std::string> Encode(const TextEncoder& write) {
    try {
        return write();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The texts of the target and of its temporary file, read on a worker; each is nothing when it cannot be
// read.
struct TextAndTemp {
    std::optional<std::string> target;
    std::optional<std::string> temp;
};

// The value in the target's text, else in the temporary file's: a target that is missing, empty or holds no
// value (a damaged file) falls back. Decoded on the main thread, where the caller's types live.
Task<LoadedValue> DecodeTextOrTemp(std::string path, TextDecoder decode) {
    Task<TextAndTemp> read = engine::RunOnWorker([path = std::move(path)] {
        return TextAndTemp{TryReadText(path), TryReadText(FileProvider::TempPath(path))};
    });
    TextAndTemp texts = co_await std::move(read);
    if (LoadedValue value = DecodeTextOrNothing(decode, texts.target))
        co_return value;
    co_return DecodeTextOrNothing(decode, texts.temp);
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
    if (path.empty() || !TargetOrTempExists(path))
        return Result(LoadedValue());
    return DecodeTextOrTemp(std::move(path), std::move(decode));
}

void FileProvider::LoadJsonValueAsync(std::string path, TextDecoder decode,
                                      std::function<void(LoadedValue)> onLoaded) {
    Deliver(LoadJsonValueAsync(std::move(path), std::move(decode)), std::move(onLoaded));
}

Task<LoadedValue> FileProvider::LoadProtobufValueAsync(MessageDecoder parse, std::string path) {
    return Result(path.empty() ? LoadedValue() : LoadMessage(parse, path));
}

void FileProvider::LoadProtobufValueAsync(MessageDecoder parse, std::string path,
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
    return ReadTextOrTemp(path);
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
    return engine::RunOnWorker(
        [path = std::move(path), bytes = std::move(bytes)] { return SavedAlone(path, bytes); });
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
    return engine::RunOnWorker(
        [path = std::move(path), subject = std::move(subject)] { return SavedAlone(path, subject); });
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
    return Result(SaveEncoded(path, write));
}

void FileProvider::SaveBinaryValueAsync(std::string path, StreamEncoder write, SaveCallback onSaved) {
    Deliver(engine::RunOnWorker(
                [path = std::move(path), write = std::move(write)] { return SaveEncoded(path, write); }),
            std::move(onSaved));
}

Task<bool> FileProvider::SaveProtobufAsync(const google::protobuf::MessageLite& obj, std::string path) {
    if (path.empty())
        return Result(false);
    return SaveMessage(obj, std::move(path));
}

void FileProvider::SaveProtobufAsync(const google::protobuf::MessageLite& obj, std::string path,
                                     SaveCallback onSaved) {
    Deliver(FalseOnError(SaveProtobufAsync(obj, std::move(path))), std::move(onSaved));
}

bool FileProvider::WritingMessages() {
    return MessageSaveQueue().Busy();
}

bool FileProvider::SaveString(const std::string& path, const std::string& subject) {
    return !path.empty() && ReplaceWithTemp(path, subject);
}

bool FileProvider::SaveBytes(const std::string& path, const Bytes& bytes) {
    return !path.empty() && !bytes.empty() && ReplaceAlone(path, bytes);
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

void FileProvider::RemoveLeftovers(const std::string& folder) {
    if (!io::FolderExists(folder))
        return;
    io::RemoveLeftoverReplacements(folder);
    for (const std::string& inner : io::ListFolders(folder))
        RemoveLeftovers(inner);
}

void FileProvider::ClearFolder(const std::string& path) {
    if (!io::FolderExists(path))
        return;
    for (const std::string& file : io::ListFiles(path))
        io::DeleteFile(file);
}

}  // namespace Orvanta::Core::DataManager::Provider
