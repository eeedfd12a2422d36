#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tools/CoroutineManager.h"
#include "data/providers/BytesDecoding.h"
#include "data/providers/LoadProviderInterfaces.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/Routine.h"

namespace Orvanta::Core::DataManager::Provider {

// Reads what ships as the engine's packaged resources (engine::Resources): files as text assets, read as text
// or bytes and from those as JSON, binary archives or Protocol Buffers messages, and any engine asset by
// type. A path is the resource path, handed to the engine unchanged. Saves nothing; main thread only; the
// instance holds no state.
//
// The synchronous and awaitable loads give the empty value at once for an empty path. The callback forms
// each run one routine on CoroutineManager that requests the asset, yields until the request is done and
// calls back; their path goes to the engine untested, and an error in the routine (a missing or malformed
// JSON text, binary content that cannot be read) ends it without calling back.
class ResourcesProvider final : public ILoadStringSerializeProvider,
                                public ILoadBytesSerializeProvider,
                                public ILoadBinarySerializeProvider,
                                public ILoadJsonSerializeProvider,
                                public ILoadProtobufSerializeProvider {
  public:
    // Receives an engine asset, empty when there is none of that type.
    template <class T>
    using AssetCallback = std::function<void(std::shared_ptr<T>)>;

    // Every T in the resource folder at the path and below it.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadEngineObjects(const std::string& path) const {
        if (path.empty())
            return {};
        return engine::Resources::LoadAll<T>(path);
    }
    template <class T>
    std::shared_ptr<T> LoadEngineObject(const std::string& path) const {
        if (path.empty())
            return nullptr;
        return engine::Resources::Load<T>(path);
    }
    // Nothing for a missing or empty asset; content that does not parse throws MessageParseError.
    template <ProtobufMessage T>
    std::optional<T> LoadProto(const MessageParser<T>& parser, const std::string& path) const {
        std::optional<Bytes> bytes = LoadBytes(path);
        if (!bytes || bytes->empty())
            return std::nullopt;
        return TakeLoadedValue<T>(DecodeMessage(parser.Decoder(), *bytes));
    }
    std::optional<std::string> LoadString(const std::string& path) const;
    std::optional<Bytes> LoadBytes(const std::string& path) const;

    // Completes once the engine's request is done; a load error of the engine faults it.
    template <class T>
    engine::Task<std::shared_ptr<T>> LoadEngineObjectAsync(std::string path) const {
        if (path.empty())
            co_return nullptr;
        auto request = engine::Resources::LoadAsync<T>(path);
        if (!request->IsDone())
            co_await engine::AwaitOperation(request);
        co_return request->Asset();
    }
    template <class T>
    void LoadEngineObjectAsync(std::string path, AssetCallback<T> onLoaded) const {
        Tools::CoroutineManager::StartCoroutineStatic(
            LoaderCoroutine<T>(std::move(path), std::move(onLoaded)));
    }

    engine::Task<std::optional<std::string>> LoadStringAsync(std::string path) override;
    void LoadStringAsync(std::string path, LoadCallback<std::string> onLoaded) override;
    engine::Task<std::optional<Bytes>> LoadBytesAsync(std::string path) override;
    void LoadBytesAsync(std::string path, LoadCallback<Bytes> onLoaded) override;

  protected:
    // Nothing for a missing or empty asset or content that cannot be read.
    engine::Task<LoadedValue> LoadBinaryValueAsync(std::string path, StreamDecoder decode) override;
    // A missing asset or empty content is an error of the routine, as content that cannot be read is; the
    // content is read even without onLoaded.
    void LoadBinaryValueAsync(std::string path, StreamDecoder decode,
                              std::function<void(LoadedValue)> onLoaded) override;
    // A missing asset (engine::ArgumentError) and malformed text (engine::json::JsonError) fault the task.
    engine::Task<LoadedValue> LoadJsonValueAsync(std::string path, TextDecoder decode) override;
    // The same errors end the routine; without onLoaded nothing is parsed.
    void LoadJsonValueAsync(std::string path, TextDecoder decode,
                            std::function<void(LoadedValue)> onLoaded) override;
    // Nothing for a missing or empty asset or content that does not parse.
    engine::Task<LoadedValue> LoadProtobufValueAsync(MessageDecoder parse, std::string path) override;
    // Nothing for a missing asset or content that does not parse; an empty asset is an empty message.
    void LoadProtobufValueAsync(MessageDecoder parse, std::string path,
                                std::function<void(LoadedValue)> onLoaded) override;

  private:
    // Requests the asset, yields until the request is done, then calls onLoaded (when given) with it.
    template <class T>
    static engine::Routine LoaderCoroutine(std::string path, AssetCallback<T> onLoaded) {
        auto request = engine::Resources::LoadAsync<T>(path);
        while (!request->IsDone())
            co_yield request;
        std::shared_ptr<T> asset = request->Asset();
        if (onLoaded)
            onLoaded(std::move(asset));
    }

    // The callback forms of the text and byte loads, which the other callback forms build on.
    static void LoadTextAsset(std::string path, AssetCallback<engine::TextAsset> onLoaded);
};

}  // namespace Orvanta::Core::DataManager::Provider
