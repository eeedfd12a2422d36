#pragma once

#include <optional>
#include <string>

#include "data/providers/LoadProviderInterfaces.h"
#include "data/providers/SaveProviderInterfaces.h"

namespace Orvanta::Core::DataManager::Provider {

// Loads and saves files in the application's data folder. Every path is a full file path, used unchanged: no
// folder is put in front and none is created.
//
// The temporary file of a path is the path with ".tmp" appended. These saves write it first and then put it
// in place of the target, so an interrupted save leaves the target as it was: the plain and callback text and
// byte saves, the callback JSON save, the binary and the Protocol Buffers saves. The awaitable text, byte and
// JSON saves write the target directly and then delete a leftover temporary file. Loads fall back to the
// temporary file as each one says, never for binary content, and never move it anywhere.
//
// Failures are the empty value or false; nothing is logged. Every callback form calls its callback exactly
// once. The awaitable text and byte forms and the callback saves do their file work on worker threads;
// results and callbacks arrive on the main thread. The instance holds no state.
class FileProvider final : public ILoadBytesSerializeProvider,
                           public ILoadStringSerializeProvider,
                           public ILoadBinarySerializeProvider,
                           public ILoadJsonSerializeProvider,
                           public ILoadProtobufSerializeProvider,
                           public ISaveBytesSerializeProvider,
                           public ISaveStringSerializeProvider,
                           public ISaveBinarySerializeProvider,
                           public ISaveJsonSerializeProvider,
                           public ISaveProtobufSerializeProvider {
  public:
    // Falls back to the temporary file when the target is missing or unreadable; an empty target is returned.
    engine::Task<std::optional<Bytes>> LoadBytesAsync(std::string path) override;
    void LoadBytesAsync(std::string path, LoadCallback<Bytes> onLoaded) override;
    // Falls back to the temporary file when the target is missing, unreadable or empty.
    engine::Task<std::optional<std::string>> LoadStringAsync(std::string path) override;
    void LoadStringAsync(std::string path, LoadCallback<std::string> onLoaded) override;

    // Direct writes; an empty array is refused.
    engine::Task<bool> SaveBytesAsync(std::string path, Bytes bytes) override;
    engine::Task<bool> SaveStringAsync(std::string path, std::string subject) override;
    // SaveBytes and SaveString on a worker thread.
    void SaveBytesAsync(std::string path, Bytes bytes, SaveCallback onSaved) override;
    void SaveStringAsync(std::string path, std::string subject, SaveCallback onSaved) override;

    // Written to the temporary file, opened unshared, which is then copied over the target and stays. An
    // error of the copy faults the awaitable form.
    engine::Task<bool> SaveProtobufAsync(const google::protobuf::MessageLite& obj, std::string path) override;
    void SaveProtobufAsync(const google::protobuf::MessageLite& obj, std::string path,
                           SaveCallback onSaved) override;

    // The target's text, read back from the temporary file when the target cannot be read. Nothing for an
    // empty path or when neither can be read.
    static std::optional<std::string> LoadString(const std::string& path);
    static std::optional<Bytes> LoadBytes(const std::string& path);
    // Writes the temporary file and copies it over the target (the temporary file stays). False for an empty
    // path or when the temporary file cannot be written; an error of the copy is thrown.
    static bool SaveString(const std::string& path, const std::string& subject);
    // Writes the temporary file, deletes the target and moves the temporary file in its place. False for an
    // empty path or array, or when the temporary file cannot be written; errors after that are thrown.
    static bool SaveBytes(const std::string& path, const Bytes& bytes);
    // Whether the target exists; the temporary file does not count.
    static bool Exist(const std::string& path);
    // Deletes the target, and its temporary file when removeTemp is set. Missing files are no error.
    static void Remove(const std::string& path, bool removeTemp);
    // Deletes the files directly inside the folder, one after another; folders inside it stay.
    static void ClearFolder(const std::string& path);

    // The path of the temporary file: ".tmp" after the whole name.
    static std::string TempPath(const std::string& path);

  protected:
    // Reads the target only. The awaitable form opens and reads on the calling thread (an error opening the
    // target faults it); the callback form reads on a worker thread.
    engine::Task<LoadedValue> LoadBinaryValueAsync(std::string path, StreamDecoder decode) override;
    void LoadBinaryValueAsync(std::string path, StreamDecoder decode,
                              std::function<void(LoadedValue)> onLoaded) override;
    // The text of the string load; text that does not hold a value gives nothing.
    engine::Task<LoadedValue> LoadJsonValueAsync(std::string path, TextDecoder decode) override;
    void LoadJsonValueAsync(std::string path, TextDecoder decode,
                            std::function<void(LoadedValue)> onLoaded) override;
    // Parsed on the calling thread from the target, or from the temporary file when the target is missing,
    // does not parse, or is empty while the temporary file holds a message.
    engine::Task<LoadedValue> LoadProtobufValueAsync(StreamDecoder parse, std::string path) override;
    void LoadProtobufValueAsync(StreamDecoder parse, std::string path,
                                std::function<void(LoadedValue)> onLoaded) override;

    // Written to the temporary file, which then replaces the target. The awaitable form writes on the calling
    // thread (errors opening or replacing fault it); the callback form on a worker thread.
    engine::Task<bool> SaveBinaryValueAsync(std::string path, StreamEncoder write) override;
    void SaveBinaryValueAsync(std::string path, StreamEncoder write, SaveCallback onSaved) override;
    // The awaitable form is a direct write as SaveStringAsync; the callback form saves as SaveString.
    engine::Task<bool> SaveJsonValueAsync(std::string path, TextEncoder write) override;
    void SaveJsonValueAsync(std::string path, TextEncoder write, SaveCallback onSaved) override;
};

}  // namespace Orvanta::Core::DataManager::Provider
