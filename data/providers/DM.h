#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/tools/CoroutineManager.h"
#include "data/order/OrderTaskProvider.h"
#include "data/providers/FileProvider.h"
#include "data/providers/StreamingAssetsProvider.h"
#include "data/providers/StreamingCopy.h"
#include "engine/json/Json.h"

namespace Orvanta::Core::DataManager {

class OrderTask;

namespace Provider {
class ResourcesProvider;
}  // namespace Provider

// The data manager's entry point: the providers, the order queue and the data root. Initialize fills it
// during start-up; before that every provider and the queue are missing. Its state belongs to the current
// App.
class DM {
  public:
    // The data root inside the persistent data folder.
    static constexpr const char* MAIN_FOLDER = "LocalContainer";

    // The application's persistent data folder, asked of the App on every call.
    static std::string PersistentPath();

    // Creates fresh providers (files, packaged resources, content servers, streaming assets, in that order)
    // and a fresh order queue. A second call replaces them; work waiting in the old queue is dropped. It
    // creates no folder and reads no file itself; the streaming-assets provider starts loading its
    // configuration asset.
    static void Initialize();

    // Creates each folder that does not exist yet, with its missing parents, in list order. Throws
    // engine::io::IoError when one cannot be created.
    static void InitFolder(const std::vector<std::string>& folders);

    // The providers and the queue; each throws engine::InvalidOperationError while it is missing.
    static Provider::FileProvider& Files();
    static Provider::ResourcesProvider& Resources();
    static Provider::ServerProvider& Server();
    static Provider::StreamingAssetsProvider& Streaming();
    static DataManager::OrderTask& OrderTask();
    // The queue, or null while it is missing (before DM::Initialize, and while the App ends): a cancellation
    // then has nothing to stop.
    static DataManager::OrderTask* FindOrderTask();

    // The provider that serves loads ordered on a provider kind, and the one that serves saves (the file
    // provider); null while it is missing. The order task builders read them.
    static std::shared_ptr<Provider::ILoadSerializeProvider> LoadProvider(OrderTaskProvider provider);
    static std::shared_ptr<Provider::ISaveSerializeProvider> SaveProvider();

    // Awaitable copies of a shipped file into the data folder (see StreamingCopy.h): `from` is the file's
    // address in the streaming-assets folder, checked against the streaming configuration; the result is what
    // was copied, or nothing.
    static engine::Task<std::optional<Provider::Bytes>> CopyFileFromStreamingAsync(std::string from,
                                                                                   std::string to,
                                                                                   bool replace);
    template <class T>
    static engine::Task<std::optional<T>> CopyJsonFromStreamingToBinary(std::string from, std::string to,
                                                                        bool replace) {
        return Provider::CopyJsonFromStreamingToBinary<T>(Streaming(), Files(), std::move(from),
                                                          std::move(to), replace);
    }

    // Copies a shipped file into the data folder with a routine on CoroutineManager and returns at once.
    // `from` is an address the engine's web request reads (a file:// address inside the streaming-assets
    // folder), `to` a full file path. An existing target that is not empty stays unless replace is set, and
    // the copy ends with false without calling onLoaded. onLoaded gets the downloaded bytes, or nothing when
    // the download failed or was empty; endCallback whether the bytes were saved (through the file provider's
    // temporary file).
    static void CopyFileFromStreaming(std::string from, std::string to, bool replace,
                                      std::function<void(bool)> endCallback = {},
                                      Provider::LoadCallback<Provider::Bytes> onLoaded = {});

    // The same for a JSON source, read as a T and saved in binary form. Text that does not hold a T counts as
    // a failed download. endCallback has no default, which keeps this apart from the awaitable form of the
    // name.
    template <class T>
    static void CopyJsonFromStreamingToBinary(std::string from, std::string to, bool replace,
                                              std::function<void(bool)> endCallback,
                                              Provider::LoadCallback<T> onLoaded = {}) {
        Files();  // throws before anything starts when there is no file provider
        std::function<void()> failed = CopyFailed(endCallback, onLoaded);
        auto store = [to, endCallback, onLoaded, failed](std::string body) {
            std::optional<T> value;
            try {
                value = engine::json::FromJson<T>(body);
            } catch (const engine::json::JsonError&) {
                failed();
                return;
            }
            if (onLoaded)
                onLoaded(value);
            Files().SaveBinaryAsync(to, std::move(*value), endCallback);
        };
        Tools::CoroutineManager::StartCoroutineStatic(Provider::CopyFromStreamingRoutine(
            std::move(from), std::move(to), replace, endCallback, std::move(store), std::move(failed)));
    }

  private:
    // Ends a copy whose download failed: onLoaded gets nothing, endCallback false.
    template <class T>
    static std::function<void()> CopyFailed(std::function<void(bool)> endCallback,
                                            Provider::LoadCallback<T> onLoaded) {
        return [endCallback = std::move(endCallback), onLoaded = std::move(onLoaded)] {
            if (onLoaded)
                onLoaded(std::nullopt);
            if (endCallback)
                endCallback(false);
        };
    }
};

}  // namespace Orvanta::Core::DataManager
