#pragma once

#include <google/protobuf/message_lite.h>

#include <functional>
#include <string>

#include "data/providers/ContentCodecs.h"
#include "engine/io/Bytes.h"
#include "engine/tasks/Task.h"

namespace Orvanta::Core::DataManager::Provider {

using engine::io::Bytes;

// Receives a save's result: true when the content was written.
using SaveCallback = std::function<void(bool)>;

// The save contracts, each with an awaitable form and a callback form of one request. The generic saves are
// templates over the value's type, each over one erased operation of the provider that receives the value's
// encoder.

// The marker every save contract extends.
class ISaveSerializeProvider {
  public:
    virtual ~ISaveSerializeProvider() = default;
};

class ISaveBytesSerializeProvider : public virtual ISaveSerializeProvider {
  public:
    virtual engine::Task<bool> SaveBytesAsync(std::string path, Bytes bytes) = 0;
    virtual void SaveBytesAsync(std::string path, Bytes bytes, SaveCallback onSaved) = 0;
};

class ISaveStringSerializeProvider : public virtual ISaveSerializeProvider {
  public:
    virtual engine::Task<bool> SaveStringAsync(std::string path, std::string subject) = 0;
    virtual void SaveStringAsync(std::string path, std::string subject, SaveCallback onSaved) = 0;
};

class ISaveBinarySerializeProvider : public virtual ISaveSerializeProvider {
  public:
    template <engine::io::Archivable T>
    engine::Task<bool> SaveBinaryAsync(std::string path, T obj) {
        return SaveBinaryValueAsync(std::move(path), ArchiveEncoder<T>(std::move(obj)));
    }
    template <engine::io::Archivable T>
    void SaveBinaryAsync(std::string path, T obj, SaveCallback onSaved) {
        SaveBinaryValueAsync(std::move(path), ArchiveEncoder<T>(std::move(obj)), std::move(onSaved));
    }

  protected:
    virtual engine::Task<bool> SaveBinaryValueAsync(std::string path, StreamEncoder write) = 0;
    virtual void SaveBinaryValueAsync(std::string path, StreamEncoder write, SaveCallback onSaved) = 0;
};

class ISaveJsonSerializeProvider : public virtual ISaveSerializeProvider {
  public:
    template <JsonValue T>
    engine::Task<bool> SaveJsonAsync(std::string path, T obj) {
        return SaveJsonValueAsync(std::move(path), JsonEncoder<T>(std::move(obj)));
    }
    template <JsonValue T>
    void SaveJsonAsync(std::string path, T obj, SaveCallback onSaved) {
        SaveJsonValueAsync(std::move(path), JsonEncoder<T>(std::move(obj)), std::move(onSaved));
    }

  protected:
    virtual engine::Task<bool> SaveJsonValueAsync(std::string path, TextEncoder write) = 0;
    virtual void SaveJsonValueAsync(std::string path, TextEncoder write, SaveCallback onSaved) = 0;
};

// Any message; the object comes first. The provider reads the message before the save completes, so it must
// stay alive until then.
class ISaveProtobufSerializeProvider : public virtual ISaveSerializeProvider {
  public:
    virtual engine::Task<bool> SaveProtobufAsync(const google::protobuf::MessageLite& obj,
                                                 std::string path) = 0;
    virtual void SaveProtobufAsync(const google::protobuf::MessageLite& obj, std::string path,
                                   SaveCallback onSaved) = 0;
};

}  // namespace Orvanta::Core::DataManager::Provider
