/*
 * Serves shipped files by handing their addresses to the server provider and turning what comes
 * back into values. Text, bytes and JSON are passed straight through; binary content and messages
 * are loaded as bytes and decoded here. The awaitable forms decode in the coroutine after the
 * download, while the callback form for binary content hands the decoding to a worker thread.
 * Apart from the loads, the constructor starts reading the configuration, and IsFileExist answers
 * from the shared slot which that read fills.
 */
#include "data/providers/StreamingAssetsProvider.h"

#include <exception>
#include <utility>

#include "data/providers/BytesDecoding.h"
#include "data/providers/DM.h"
#include "data/providers/ResourcesProvider.h"
#include "engine/log/Log.h"

namespace Orvanta::Core::DataManager::Provider {

namespace {

using engine::Task;

// Reads the bytes on a worker thread and calls back on the main thread, with nothing when the content does
// not read.
Task<> ReadOnWorker(Bytes bytes, StreamDecoder decode, std::function<void(LoadedValue)> onLoaded) {
    // The closure owns the bytes and the decoder, so the worker needs neither the provider nor the
    // caller's buffer.
    auto read = [bytes = std::move(bytes), decode = std::move(decode)] {
        return DecodeBytesOrNothing(decode, bytes);
    };
    LoadedValue value = co_await engine::RunOnWorker(std::move(read));
    if (onLoaded)
        onLoaded(std::move(value));
}

}  // namespace

StreamingAssetsProvider::StreamingAssetsProvider(std::shared_ptr<FileProvider> fileProvider,
                                                 std::shared_ptr<ServerProvider> serverProvider)
    : _fileProvider(std::move(fileProvider)), _serverProvider(std::move(serverProvider)) {
    LoadStreamingConfigAsync(_streamingConfig).Forget();
}

Task<> StreamingAssetsProvider::LoadStreamingConfigAsync(std::shared_ptr<ConfigSlot> slot) {
    slot->config = co_await DM::Resources().LoadEngineObjectAsync<StreamingConfig>(STREAMING_CONFIG_PATH);
}

bool StreamingAssetsProvider::IsFileExist(const std::string& filePath, bool isFullPath) const {
    const std::shared_ptr<StreamingConfig>& config = _streamingConfig->config;
    // The null test comes first, so a full path that names no file gives false before the
    // configuration is there and throws engine::ArgumentError afterwards.
    return config && config->IsFileExits(filePath, isFullPath);
}

Task<std::optional<std::string>> StreamingAssetsProvider::LoadStringAsync(std::string path) {
    return _serverProvider->LoadStringAsync(std::move(path));
}

void StreamingAssetsProvider::LoadStringAsync(std::string path, LoadCallback<std::string> onLoaded) {
    _serverProvider->LoadStringAsync(std::move(path), std::move(onLoaded));
}

Task<std::optional<Bytes>> StreamingAssetsProvider::LoadBytesAsync(std::string path) {
    return _serverProvider->LoadBytesAsync(std::move(path));
}

void StreamingAssetsProvider::LoadBytesAsync(std::string path, LoadCallback<Bytes> onLoaded) {
    _serverProvider->LoadBytesAsync(std::move(path), std::move(onLoaded));
}

Task<LoadedValue> StreamingAssetsProvider::LoadJsonValueAsync(std::string path, TextDecoder decode) {
    return _serverProvider->LoadJsonValueAsync(std::move(path), std::move(decode));
}

void StreamingAssetsProvider::LoadJsonValueAsync(std::string path, TextDecoder decode,
                                                 std::function<void(LoadedValue)> onLoaded) {
    _serverProvider->LoadJsonValueAsync(std::move(path), std::move(decode), std::move(onLoaded));
}

Task<LoadedValue> StreamingAssetsProvider::LoadBinaryValueAsync(std::string path, StreamDecoder decode) {
    std::optional<Bytes> bytes = co_await _serverProvider->LoadBytesAsync(std::move(path));
    // Decoded without a worker, so a large file holds up the thread that resumes this coroutine.
    co_return DecodeBytesOrNothing(decode, bytes);
}

void StreamingAssetsProvider::LoadBinaryValueAsync(std::string path, StreamDecoder decode,
                                                   std::function<void(LoadedValue)> onLoaded) {
    LoadBytesAsync(std::move(path), [decode = std::move(decode),
                                     onLoaded = std::move(onLoaded)](const std::optional<Bytes>& bytes) {
        // A failed load is answered at once, without starting a worker.
        if (!bytes) {
            if (onLoaded)
                onLoaded(nullptr);
            return;
        }
        // The bytes arrive by reference and the worker may still run after this handler has
        // returned, so ReadOnWorker takes its arguments by value.
        ReadOnWorker(*bytes, decode, onLoaded).Forget();
    });
}

Task<LoadedValue> StreamingAssetsProvider::LoadProtobufValueAsync(MessageDecoder parse, std::string path) {
    std::optional<Bytes> bytes = co_await LoadBytesAsync(std::move(path));
    co_return DecodeMessageOrNothing(parse, bytes);
}

void StreamingAssetsProvider::LoadProtobufValueAsync(MessageDecoder parse, std::string path,
                                                     std::function<void(LoadedValue)> onLoaded) {
    LoadBytesAsync(std::move(path), [parse = std::move(parse),
                                     onLoaded = std::move(onLoaded)](const std::optional<Bytes>& bytes) {
        LoadedValue message;
        // Zero bytes would parse as a message with default values in Protocol Buffers; here they
        // count as nothing and are not logged.
        if (bytes && !bytes->empty()) {
            try {
                message = DecodeMessage(parse, *bytes);
            } catch (const std::exception& error) {
                engine::Log::Error(std::string("[StreamingAssetsProvider] LoadProtoAsync error: ") +
                                   error.what());
            }
        }
        // Called outside the try, so an exception from onLoaded is not logged as a decoding error;
        // after a failed decoding `message` is still empty.
        if (onLoaded)
            onLoaded(std::move(message));
    });
}

}  // namespace Orvanta::Core::DataManager::Provider
