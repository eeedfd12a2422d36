#pragma once

#include <optional>
#include <string>

#include "data/providers/LoadProviderInterfaces.h"
#include "data/providers/SaveProviderInterfaces.h"

namespace Orvanta::Core::DataManager::Provider {

// Loads and saves files in the application's data folder. Every path is a full file path, used unchanged: no
// folder is put in front and none is created.
//
// Every save replaces its files with engine::io::ReplaceAtomically, so a crash at any moment leaves each file
// with its old content or its new one, never a mix. The temporary file of a path is the path with ".tmp"
// appended. The plain and callback text saves, the callback JSON save and the Protocol Buffers saves replace
// it first and then the target, with the same content, and leave it there; the other saves replace the target
// only and then delete a leftover temporary file. Loads fall back to the temporary file as each one says,
// never for bytes that read or for binary content, and never move it anywhere.
//
// Failures are the empty value or false; nothing is logged. Every callback form calls its callback exactly
// once. The awaitable text and byte forms, the Protocol Buffers saves and the callback saves do their file
// work on worker threads; results and callbacks arrive on the main thread. The instance holds no state; the
// Protocol Buffers saves waiting for their worker belong to the current App.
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
    // Falls back to the temporary file when the target is missing, unreadable or empty (an empty target is
    // the result when the temporary file gives nothing).
    engine::Task<std::optional<std::string>> LoadStringAsync(std::string path) override;
    void LoadStringAsync(std::string path, LoadCallback<std::string> onLoaded) override;

    // The target only; an empty array is refused.
    engine::Task<bool> SaveBytesAsync(std::string path, Bytes bytes) override;
    engine::Task<bool> SaveStringAsync(std::string path, std::string subject) override;
    // SaveBytes and SaveString on a worker thread.
    void SaveBytesAsync(std::string path, Bytes bytes, SaveCallback onSaved) override;
    void SaveStringAsync(std::string path, std::string subject, SaveCallback onSaved) override;

    // The temporary file, then the target. The message is encoded on the calling thread, as it stands, and
    // written on a worker (SaveQueue): saves of one path land in call order, and a save waiting behind
    // another of its path is replaced by a newer one, whose outcome both callers get. False when the message
    // cannot be encoded or the temporary file cannot be written; an error replacing the target faults the
    // awaitable form and is false for the callback form. Until it is written, a message load of the path
    // gives the newest saved message.
    engine::Task<bool> SaveProtobufAsync(const google::protobuf::MessageLite& obj, std::string path) override;
    void SaveProtobufAsync(const google::protobuf::MessageLite& obj, std::string path,
                           SaveCallback onSaved) override;
    // Whether a Protocol Buffers save of the current App is waiting or being written.
    static bool WritingMessages();

    // The target's text, read back from the temporary file when the target cannot be read or is empty (the
    // empty text when the temporary file gives nothing). LoadBytes returns an empty target. Nothing for an
    // empty path or when neither can be read.
    static std::optional<std::string> LoadString(const std::string& path);
    static std::optional<Bytes> LoadBytes(const std::string& path);
    // Replaces the temporary file and then the target (the temporary file stays). False for an empty path or
    // when the temporary file cannot be written; an error replacing the target is thrown.
    static bool SaveString(const std::string& path, const std::string& subject);
    // Replaces the target and deletes a leftover temporary file. False for an empty path or array, or when
    // the target cannot be replaced; an error deleting the temporary file is thrown.
    static bool SaveBytes(const std::string& path, const Bytes& bytes);
    // Whether the target exists; the temporary file does not count.
    static bool Exist(const std::string& path);
    // Deletes the target, and its temporary file when removeTemp is set. Missing files are no error.
    static void Remove(const std::string& path, bool removeTemp);
    // Deletes the files directly inside the folder, one after another; folders inside it stay.
    static void ClearFolder(const std::string& path);

    // Removes what saves killed with their process left in the folder and every folder below it (see
    // engine::io::RemoveLeftoverReplacements); a missing folder is no error.
    static void RemoveLeftovers(const std::string& folder);

    // The path of the temporary file: ".tmp" after the whole name.
    static std::string TempPath(const std::string& path);

  protected:
    // Reads the target only. The awaitable form opens and reads on the calling thread (an error opening the
    // target faults it); the callback form reads on a worker thread.
    engine::Task<LoadedValue> LoadBinaryValueAsync(std::string path, StreamDecoder decode) override;
    void LoadBinaryValueAsync(std::string path, StreamDecoder decode,
                              std::function<void(LoadedValue)> onLoaded) override;
    // The value of the target's text, else of the temporary file's when the target is missing, empty or does
    // not hold a value; nothing when neither does.
    engine::Task<LoadedValue> LoadJsonValueAsync(std::string path, TextDecoder decode) override;
    void LoadJsonValueAsync(std::string path, TextDecoder decode,
                            std::function<void(LoadedValue)> onLoaded) override;
    // Parsed on the calling thread from the target, or from the temporary file when the target is missing,
    // does not parse, or is empty while the temporary file holds a message.
    engine::Task<LoadedValue> LoadProtobufValueAsync(MessageDecoder parse, std::string path) override;
    void LoadProtobufValueAsync(MessageDecoder parse, std::string path,
                                std::function<void(LoadedValue)> onLoaded) override;

    // Encoded whole, then the target is replaced and a leftover temporary file deleted; any failure is false.
    // The awaitable form writes on the calling thread, the callback form on a worker thread.
    engine::Task<bool> SaveBinaryValueAsync(std::string path, StreamEncoder write) override;
    void SaveBinaryValueAsync(std::string path, StreamEncoder write, SaveCallback onSaved) override;
    // The awaitable form saves as the awaitable SaveStringAsync; the callback form as SaveString.
    engine::Task<bool> SaveJsonValueAsync(std::string path, TextEncoder write) override;
    void SaveJsonValueAsync(std::string path, TextEncoder write, SaveCallback onSaved) override;
};

}  // namespace Orvanta::Core::DataManager::Provider
