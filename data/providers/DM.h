#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/order/OrderTaskProvider.h"

namespace Orvanta::Core::DataManager {

class OrderTask;

namespace Provider {
class FileProvider;
class ILoadSerializeProvider;
class ISaveSerializeProvider;
class ResourcesProvider;
class ServerProvider;
class StreamingAssetsProvider;
}  // namespace Provider

// The data manager's entry point: the providers, the order queue and the data root. Initialize fills it during
// start-up; before that every provider and the queue are missing. Its state belongs to the current App.
class DM {
  public:
    // The data root inside the persistent data folder.
    static constexpr const char* MAIN_FOLDER = "LocalContainer";

    // The application's persistent data folder, asked of the App on every call.
    static std::string PersistentPath();

    // Creates a fresh file provider and order queue. A second call replaces them; work waiting in the old queue
    // is dropped. It creates no folder and reads no file.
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

    // The provider that serves loads ordered on a provider kind, and the one that serves saves (the file
    // provider); null while it is missing. The order task builders read them.
    static std::shared_ptr<Provider::ILoadSerializeProvider> LoadProvider(OrderTaskProvider provider);
    static std::shared_ptr<Provider::ISaveSerializeProvider> SaveProvider();
};

}  // namespace Orvanta::Core::DataManager
