#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "data/providers/ContentCodecs.h"
#include "data/providers/LoadedValue.h"
#include "data/providers/MessageParser.h"
#include "engine/io/Bytes.h"
#include "engine/tasks/Task.h"

namespace Orvanta::Core::DataManager::Provider {

using engine::io::Bytes;

// Receives a load's result: the value, or nothing when nothing could be loaded.
template <class T>
using LoadCallback = std::function<void(const std::optional<T>&)>;

// The load contracts. Each has an awaitable form and a callback form of one request; a load gives the loaded
// value or nothing (the empty value). What the path names is the provider's: a file, a packaged resource, an
// address. The generic loads are templates over the value's type, each over one erased operation of the
// provider that receives the type's decoder.

// The marker every load contract extends.
class ILoadSerializeProvider {
  public:
    virtual ~ILoadSerializeProvider() = default;
};

class ILoadBytesSerializeProvider : public virtual ILoadSerializeProvider {
  public:
    virtual engine::Task<std::optional<Bytes>> LoadBytesAsync(std::string path) = 0;
    virtual void LoadBytesAsync(std::string path, LoadCallback<Bytes> onLoaded) = 0;
};

class ILoadStringSerializeProvider : public virtual ILoadSerializeProvider {
  public:
    virtual engine::Task<std::optional<std::string>> LoadStringAsync(std::string path) = 0;
    virtual void LoadStringAsync(std::string path, LoadCallback<std::string> onLoaded) = 0;
};

// The provider's own object serialization: the engine's binary archive.
class ILoadBinarySerializeProvider : public virtual ILoadSerializeProvider {
  public:
    template <engine::io::Archivable T>
    engine::Task<std::optional<T>> LoadBinaryAsync(std::string path) {
        return TakeLoadedValue<T>(LoadBinaryValueAsync(std::move(path), ArchiveDecoder<T>()));
    }
    template <engine::io::Archivable T>
    void LoadBinaryAsync(std::string path, LoadCallback<T> onLoaded) {
        LoadBinaryValueAsync(std::move(path), ArchiveDecoder<T>(), TakingLoadedValue<T>(std::move(onLoaded)));
    }

  protected:
    virtual engine::Task<LoadedValue> LoadBinaryValueAsync(std::string path, StreamDecoder decode) = 0;
    virtual void LoadBinaryValueAsync(std::string path, StreamDecoder decode,
                                      std::function<void(LoadedValue)> onLoaded) = 0;
};

class ILoadJsonSerializeProvider : public virtual ILoadSerializeProvider {
  public:
    template <JsonValue T>
    engine::Task<std::optional<T>> LoadJsonAsync(std::string path) {
        return TakeLoadedValue<T>(LoadJsonValueAsync(std::move(path), JsonDecoder<T>()));
    }
    template <JsonValue T>
    void LoadJsonAsync(std::string path, LoadCallback<T> onLoaded) {
        LoadJsonValueAsync(std::move(path), JsonDecoder<T>(), TakingLoadedValue<T>(std::move(onLoaded)));
    }

  protected:
    virtual engine::Task<LoadedValue> LoadJsonValueAsync(std::string path, TextDecoder decode) = 0;
    virtual void LoadJsonValueAsync(std::string path, TextDecoder decode,
                                    std::function<void(LoadedValue)> onLoaded) = 0;
};

class ILoadProtobufSerializeProvider : public virtual ILoadSerializeProvider {
  public:
    template <ProtobufMessage T>
    engine::Task<std::optional<T>> LoadProtobufAsync(const MessageParser<T>& parser, std::string path) {
        return TakeLoadedValue<T>(LoadProtobufValueAsync(parser.Decoder(), std::move(path)));
    }
    template <ProtobufMessage T>
    void LoadProtobufAsync(const MessageParser<T>& parser, std::string path,
                           std::type_identity_t<LoadCallback<T>> onLoaded) {
        LoadProtobufValueAsync(parser.Decoder(), std::move(path), TakingLoadedValue<T>(std::move(onLoaded)));
    }

  protected:
    virtual engine::Task<LoadedValue> LoadProtobufValueAsync(MessageDecoder parse, std::string path) = 0;
    virtual void LoadProtobufValueAsync(MessageDecoder parse, std::string path,
                                        std::function<void(LoadedValue)> onLoaded) = 0;
};

}  // namespace Orvanta::Core::DataManager::Provider
