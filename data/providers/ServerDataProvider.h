#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Servers.pb.h"
#include "data/providers/IDataProvider.h"
#include "data/providers/IServerListConfig.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"

namespace Orvanta::Core::DataManager::Provider {

// Decides the content hosts of the "Default Service" at start-up: the list an earlier run saved in
// "LocalContainer/cache/servers.bin", followed by the configured defaults it lacks (else the defaults alone),
// then, in the background and once per run, a newer "servers.json" from the main content host. The document
// is only fetched when the server's "Last-Modified" date is later than the cached list's (or the server names
// none); it is outside input, so only its entries that are absolute http or https addresses are applied, and
// a document without one changes nothing. An applied list is saved for the next run with the server's date.
// Needs DM and the service registered; main thread only.
class ServerDataProvider final : public IDataProvider {
  public:
    using Interfaces = std::tuple<IDataProvider>;
    using Dependencies = std::tuple<IServerListConfig>;

    static constexpr const char* CACHE_SERVER_URLS = "servers.bin";
    static constexpr const char* SERVERS_LIST_FILENAME = "servers.json";
    static constexpr const char* CACHE_FOLDER = "cache";

    explicit ServerDataProvider(std::shared_ptr<IServerListConfig> config);

    // Creates "LocalContainer/cache" where it is missing, and completes once the cached or default list is
    // applied; the fetch goes on after it. An error creating the folder or reading the cache faults the task;
    // an error of the fetch is reported as unobserved.
    engine::Task<> InitializeAsync();

  private:
    engine::Task<std::vector<std::string>> LoadServersLocal();
    static engine::Task<> LoadServersFromServer(std::string mainHostUrl, std::string cachePath,
                                                engine::DateTime lastModified);
    static void SetServers(const std::vector<std::string>& servers);

    std::string _cacheServersUrls;
    std::shared_ptr<IServerListConfig> _config;
    // The server's date of the cached list, in UTC; the minimum date until a cache has been read.
    engine::DateTime _serverUrlsLastModified = engine::DateTime::MinValue;
    bool _fetchStarted = false;
};

}  // namespace Orvanta::Core::DataManager::Provider
