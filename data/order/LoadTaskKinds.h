/*
 * Supplies the loads that differ only in which provider operation they await and what it yields.
 * The base's Start calls Load for each run, restarts included, and hands the result to the
 * requesters, so a kind here only turns its path into a provider call. Equality also stays with
 * the base and ignores the kind: a JSON and a binary load of one T, provider and path fold
 * together, and the one already held decides the operation.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/order/ALoadTaskInfo.h"
#include "data/providers/LoadProviderInterfaces.h"

namespace Orvanta::Core::DataManager {

// The loads on one provider, each awaiting one operation of a provider contract with the task's path.

// A load through one provider contract, which it holds; each kind names the operation it awaits.
template <class T, class TProvider>
class AProviderLoadTaskInfo : public ALoadTaskInfo<T> {
  public:
    using typename ALoadTaskInfo<T>::Callback;
    using typename ALoadTaskInfo<T>::CheckIfNeedsRestartDelegate;

    // The provider value feeds the base's equality and the queue's slots, while serializeProvider
    // is the object that does the loading.
    AProviderLoadTaskInfo(CheckIfNeedsRestartDelegate needRestartCheckerDelegate,
                          std::vector<float> restartDelays, std::shared_ptr<TProvider> serializeProvider,
                          OrderTaskProvider provider, std::string path, Callback onFinished,
                          std::int32_t priority)
        : ALoadTaskInfo<T>(std::move(needRestartCheckerDelegate), std::move(restartDelays), provider,
                           std::move(path), std::move(onFinished), priority),
          _serializeProvider(std::move(serializeProvider)) {}

  protected:
    // Dereferenced without a check, so a kind must be built with a non-null provider.
    TProvider& SerializeProvider() const { return *_serializeProvider; }

  private:
    std::shared_ptr<TProvider> _serializeProvider;
};

template <Provider::JsonValue T>
class LoadJsonTaskInfo final : public AProviderLoadTaskInfo<T, Provider::ILoadJsonSerializeProvider> {
  public:
    using AProviderLoadTaskInfo<T, Provider::ILoadJsonSerializeProvider>::AProviderLoadTaskInfo;

  protected:
    engine::Task<std::optional<T>> Load() override {
        // The template keyword is needed because the provider is reached through a base that
        // depends on T. The path belongs to the task, which its run keeps alive until the load
        // ends.
        return this->SerializeProvider().template LoadJsonAsync<T>(this->Path());
    }
};

template <engine::io::Archivable T>
class LoadBinaryTaskInfo final : public AProviderLoadTaskInfo<T, Provider::ILoadBinarySerializeProvider> {
  public:
    using AProviderLoadTaskInfo<T, Provider::ILoadBinarySerializeProvider>::AProviderLoadTaskInfo;

  protected:
    engine::Task<std::optional<T>> Load() override {
        return this->SerializeProvider().template LoadBinaryAsync<T>(this->Path());
    }
};

template <Provider::ProtobufMessage T>
class LoadProtobufTaskInfo final : public AProviderLoadTaskInfo<T, Provider::ILoadProtobufSerializeProvider> {
  public:
    // Written out rather than inherited, because the base constructor has no place for the parser.
    LoadProtobufTaskInfo(typename ALoadTaskInfo<T>::CheckIfNeedsRestartDelegate needRestartCheckerDelegate,
                         std::vector<float> restartDelays,
                         std::shared_ptr<Provider::ILoadProtobufSerializeProvider> serializeProvider,
                         OrderTaskProvider provider, std::string path, Provider::MessageParser<T> parser,
                         LoadResultCallback<T> onFinished, std::int32_t priority)
        : AProviderLoadTaskInfo<T, Provider::ILoadProtobufSerializeProvider>(
              std::move(needRestartCheckerDelegate), std::move(restartDelays), std::move(serializeProvider),
              provider, std::move(path), std::move(onFinished), priority),
          _parser(parser) {}

  protected:
    engine::Task<std::optional<T>> Load() override {
        // T is not named here, as the parser already carries it.
        return this->SerializeProvider().LoadProtobufAsync(_parser, this->Path());
    }

  private:
    // Kept for the task's whole life, since every restart parses with it again. It takes no part
    // in equality: a folded load's own parser is dropped.
    Provider::MessageParser<T> _parser;
};

class LoadBytesTaskInfo final
    : public AProviderLoadTaskInfo<Provider::Bytes, Provider::ILoadBytesSerializeProvider> {
  public:
    using AProviderLoadTaskInfo::AProviderLoadTaskInfo;

  protected:
    // Result and Path need no this-> here, since the base is a concrete type and not one that
    // depends on a template parameter.
    engine::Task<Result> Load() override { return SerializeProvider().LoadBytesAsync(Path()); }
};

class LoadStringTaskInfo final
    : public AProviderLoadTaskInfo<std::string, Provider::ILoadStringSerializeProvider> {
  public:
    using AProviderLoadTaskInfo::AProviderLoadTaskInfo;

  protected:
    engine::Task<Result> Load() override { return SerializeProvider().LoadStringAsync(Path()); }
};

}  // namespace Orvanta::Core::DataManager
