#pragma once

#include <memory>
#include <string>
#include <utility>

#include "data/order/ASaveTaskInfo.h"
#include "data/providers/SaveProviderInterfaces.h"

namespace Orvanta::Core::DataManager {

// The saves, each awaiting one operation of a provider contract with the task's path and data.

// A save through one provider contract, which it holds; each kind names the operation it awaits.
template <class T, class TProvider>
class AProviderSaveTaskInfo : public ASaveTaskInfo<T> {
  public:
    using typename ASaveTaskInfo<T>::Callback;

    AProviderSaveTaskInfo(std::shared_ptr<TProvider> serializeProvider, OrderTaskProvider provider,
                          std::string path, T obj, Callback onFinished, std::int32_t priority)
        : ASaveTaskInfo<T>(provider, std::move(path), std::move(obj), std::move(onFinished), priority),
          _serializeProvider(std::move(serializeProvider)) {}

  protected:
    TProvider& SerializeProvider() const { return *_serializeProvider; }

  private:
    std::shared_ptr<TProvider> _serializeProvider;
};

template <Provider::JsonValue T>
class SaveJsonTaskInfo final : public AProviderSaveTaskInfo<T, Provider::ISaveJsonSerializeProvider> {
  public:
    using AProviderSaveTaskInfo<T, Provider::ISaveJsonSerializeProvider>::AProviderSaveTaskInfo;

  protected:
    engine::Task<bool> Save() override {
        return this->SerializeProvider().SaveJsonAsync(this->Path(), this->Data());
    }
};

template <engine::io::Archivable T>
class SaveBinaryTaskInfo final : public AProviderSaveTaskInfo<T, Provider::ISaveBinarySerializeProvider> {
  public:
    using AProviderSaveTaskInfo<T, Provider::ISaveBinarySerializeProvider>::AProviderSaveTaskInfo;

  protected:
    engine::Task<bool> Save() override {
        return this->SerializeProvider().SaveBinaryAsync(this->Path(), this->Data());
    }
};

// The task holds the message until its save has completed.
template <Provider::ProtobufMessage T>
class SaveProtobufTaskInfo final : public AProviderSaveTaskInfo<T, Provider::ISaveProtobufSerializeProvider> {
  public:
    using AProviderSaveTaskInfo<T, Provider::ISaveProtobufSerializeProvider>::AProviderSaveTaskInfo;

  protected:
    engine::Task<bool> Save() override {
        return this->SerializeProvider().SaveProtobufAsync(this->Data(), this->Path());
    }
};

class SaveByteTaskInfo final
    : public AProviderSaveTaskInfo<Provider::Bytes, Provider::ISaveBytesSerializeProvider> {
  public:
    using AProviderSaveTaskInfo::AProviderSaveTaskInfo;

  protected:
    engine::Task<bool> Save() override { return SerializeProvider().SaveBytesAsync(Path(), Data()); }
};

class SaveStringTaskInfo final
    : public AProviderSaveTaskInfo<std::string, Provider::ISaveStringSerializeProvider> {
  public:
    using AProviderSaveTaskInfo::AProviderSaveTaskInfo;

  protected:
    engine::Task<bool> Save() override { return SerializeProvider().SaveStringAsync(Path(), Data()); }
};

}  // namespace Orvanta::Core::DataManager
