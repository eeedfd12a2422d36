#pragma once

#include <memory>
#include <string>
#include <utility>

#include "data/order/ASaveTaskInfo.h"
#include "data/providers/SaveProviderInterfaces.h"

namespace Orvanta::Core::DataManager {

// The saves, each awaiting one operation of a provider contract with the task's path and data.

template <Provider::JsonValue T>
class SaveJsonTaskInfo final : public ASaveTaskInfo<T> {
  public:
    SaveJsonTaskInfo(std::shared_ptr<Provider::ISaveJsonSerializeProvider> serializeProvider,
                     OrderTaskProvider provider, std::string path, T obj, Provider::SaveCallback onFinished,
                     std::int32_t priority)
        : ASaveTaskInfo<T>(provider, std::move(path), std::move(obj), std::move(onFinished), priority),
          _serializeProvider(std::move(serializeProvider)) {}

  protected:
    engine::Task<bool> Save() override {
        return _serializeProvider->SaveJsonAsync(this->Path(), this->Data());
    }

  private:
    std::shared_ptr<Provider::ISaveJsonSerializeProvider> _serializeProvider;
};

template <engine::io::Archivable T>
class SaveBinaryTaskInfo final : public ASaveTaskInfo<T> {
  public:
    SaveBinaryTaskInfo(std::shared_ptr<Provider::ISaveBinarySerializeProvider> serializeProvider,
                       OrderTaskProvider provider, std::string path, T obj, Provider::SaveCallback onFinished,
                       std::int32_t priority)
        : ASaveTaskInfo<T>(provider, std::move(path), std::move(obj), std::move(onFinished), priority),
          _serializeProvider(std::move(serializeProvider)) {}

  protected:
    engine::Task<bool> Save() override {
        return _serializeProvider->SaveBinaryAsync(this->Path(), this->Data());
    }

  private:
    std::shared_ptr<Provider::ISaveBinarySerializeProvider> _serializeProvider;
};

// The task holds the message until its save has completed.
template <Provider::ProtobufMessage T>
class SaveProtobufTaskInfo final : public ASaveTaskInfo<T> {
  public:
    SaveProtobufTaskInfo(std::shared_ptr<Provider::ISaveProtobufSerializeProvider> serializeProvider,
                         OrderTaskProvider provider, std::string path, T obj,
                         Provider::SaveCallback onFinished, std::int32_t priority)
        : ASaveTaskInfo<T>(provider, std::move(path), std::move(obj), std::move(onFinished), priority),
          _serializeProvider(std::move(serializeProvider)) {}

  protected:
    engine::Task<bool> Save() override {
        return _serializeProvider->SaveProtobufAsync(this->Data(), this->Path());
    }

  private:
    std::shared_ptr<Provider::ISaveProtobufSerializeProvider> _serializeProvider;
};

class SaveByteTaskInfo final : public ASaveTaskInfo<Provider::Bytes> {
  public:
    SaveByteTaskInfo(std::shared_ptr<Provider::ISaveBytesSerializeProvider> serializeProvider,
                     OrderTaskProvider provider, std::string path, Provider::Bytes obj, Callback onFinished,
                     std::int32_t priority)
        : ASaveTaskInfo(provider, std::move(path), std::move(obj), std::move(onFinished), priority),
          _serializeProvider(std::move(serializeProvider)) {}

  protected:
    engine::Task<bool> Save() override { return _serializeProvider->SaveBytesAsync(Path(), Data()); }

  private:
    std::shared_ptr<Provider::ISaveBytesSerializeProvider> _serializeProvider;
};

class SaveStringTaskInfo final : public ASaveTaskInfo<std::string> {
  public:
    SaveStringTaskInfo(std::shared_ptr<Provider::ISaveStringSerializeProvider> serializeProvider,
                       OrderTaskProvider provider, std::string path, std::string obj, Callback onFinished,
                       std::int32_t priority)
        : ASaveTaskInfo(provider, std::move(path), std::move(obj), std::move(onFinished), priority),
          _serializeProvider(std::move(serializeProvider)) {}

  protected:
    engine::Task<bool> Save() override { return _serializeProvider->SaveStringAsync(Path(), Data()); }

  private:
    std::shared_ptr<Provider::ISaveStringSerializeProvider> _serializeProvider;
};

}  // namespace Orvanta::Core::DataManager
