#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/order/ALoadTaskInfo.h"
#include "data/providers/LoadProviderInterfaces.h"

namespace Orvanta::Core::DataManager {

// The loads on one provider, each awaiting one operation of a provider contract with the task's path.

template <Provider::JsonValue T>
class LoadJsonTaskInfo final : public ALoadTaskInfo<T> {
  public:
    LoadJsonTaskInfo(typename ALoadTaskInfo<T>::CheckIfNeedsRestartDelegate needRestartCheckerDelegate,
                     std::vector<float> restartDelays,
                     std::shared_ptr<Provider::ILoadJsonSerializeProvider> serializeProvider,
                     OrderTaskProvider provider, std::string path, Provider::LoadCallback<T> onFinished,
                     std::int32_t priority)
        : ALoadTaskInfo<T>(std::move(needRestartCheckerDelegate), std::move(restartDelays), provider,
                           std::move(path), std::move(onFinished), priority),
          _serializeProvider(std::move(serializeProvider)) {}

  protected:
    engine::Task<std::optional<T>> Load() override {
        return _serializeProvider->template LoadJsonAsync<T>(this->Path());
    }

  private:
    std::shared_ptr<Provider::ILoadJsonSerializeProvider> _serializeProvider;
};

template <engine::io::Archivable T>
class LoadBinaryTaskInfo final : public ALoadTaskInfo<T> {
  public:
    LoadBinaryTaskInfo(typename ALoadTaskInfo<T>::CheckIfNeedsRestartDelegate needRestartCheckerDelegate,
                       std::vector<float> restartDelays,
                       std::shared_ptr<Provider::ILoadBinarySerializeProvider> serializeProvider,
                       OrderTaskProvider provider, std::string path, Provider::LoadCallback<T> onFinished,
                       std::int32_t priority)
        : ALoadTaskInfo<T>(std::move(needRestartCheckerDelegate), std::move(restartDelays), provider,
                           std::move(path), std::move(onFinished), priority),
          _serializeProvider(std::move(serializeProvider)) {}

  protected:
    engine::Task<std::optional<T>> Load() override {
        return _serializeProvider->template LoadBinaryAsync<T>(this->Path());
    }

  private:
    std::shared_ptr<Provider::ILoadBinarySerializeProvider> _serializeProvider;
};

template <Provider::ProtobufMessage T>
class LoadProtobufTaskInfo final : public ALoadTaskInfo<T> {
  public:
    LoadProtobufTaskInfo(typename ALoadTaskInfo<T>::CheckIfNeedsRestartDelegate needRestartCheckerDelegate,
                         std::vector<float> restartDelays,
                         std::shared_ptr<Provider::ILoadProtobufSerializeProvider> serializeProvider,
                         OrderTaskProvider provider, std::string path, Provider::MessageParser<T> parser,
                         Provider::LoadCallback<T> onFinished, std::int32_t priority)
        : ALoadTaskInfo<T>(std::move(needRestartCheckerDelegate), std::move(restartDelays), provider,
                           std::move(path), std::move(onFinished), priority),
          _serializeProvider(std::move(serializeProvider)),
          _parser(parser) {}

  protected:
    engine::Task<std::optional<T>> Load() override {
        return _serializeProvider->LoadProtobufAsync(_parser, this->Path());
    }

  private:
    std::shared_ptr<Provider::ILoadProtobufSerializeProvider> _serializeProvider;
    Provider::MessageParser<T> _parser;
};

class LoadBytesTaskInfo final : public ALoadTaskInfo<Provider::Bytes> {
  public:
    LoadBytesTaskInfo(CheckIfNeedsRestartDelegate needRestartCheckerDelegate,
                      std::vector<float> restartDelays,
                      std::shared_ptr<Provider::ILoadBytesSerializeProvider> serializeProvider,
                      OrderTaskProvider provider, std::string path, Callback onFinished,
                      std::int32_t priority)
        : ALoadTaskInfo(std::move(needRestartCheckerDelegate), std::move(restartDelays), provider,
                        std::move(path), std::move(onFinished), priority),
          _serializeProvider(std::move(serializeProvider)) {}

  protected:
    engine::Task<Result> Load() override { return _serializeProvider->LoadBytesAsync(Path()); }

  private:
    std::shared_ptr<Provider::ILoadBytesSerializeProvider> _serializeProvider;
};

class LoadStringTaskInfo final : public ALoadTaskInfo<std::string> {
  public:
    LoadStringTaskInfo(CheckIfNeedsRestartDelegate needRestartCheckerDelegate,
                       std::vector<float> restartDelays,
                       std::shared_ptr<Provider::ILoadStringSerializeProvider> serializeProvider,
                       OrderTaskProvider provider, std::string path, Callback onFinished,
                       std::int32_t priority)
        : ALoadTaskInfo(std::move(needRestartCheckerDelegate), std::move(restartDelays), provider,
                        std::move(path), std::move(onFinished), priority),
          _serializeProvider(std::move(serializeProvider)) {}

  protected:
    engine::Task<Result> Load() override { return _serializeProvider->LoadStringAsync(Path()); }

  private:
    std::shared_ptr<Provider::ILoadStringSerializeProvider> _serializeProvider;
};

}  // namespace Orvanta::Core::DataManager
