#include "data/providers/ServerDataProvider.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "data/providers/DM.h"
#include "data/providers/ServerProvider.h"
#include "data/providers/ServersInfo.h"
#include "engine/errors/Errors.h"
#include "engine/io/Paths.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/time/TimestampConversion.h"

namespace Orvanta::Core::DataManager::Provider {

namespace {

using engine::DateTime;
using engine::Task;

// The servers document in the text, without the hosts that may not be applied; nothing for text that is no
// document.
std::optional<ServersInfo> ReadServersDocument(const std::string& text) {
    ServersInfo document;
    try {
        document = engine::json::FromJson<ServersInfo>(text);
    } catch (const engine::json::JsonError&) {
        return std::nullopt;
    }
    if (std::size_t rejected = document.RemoveNonHttpServers())
        engine::Log::Warning("[ServerDataProvider] " + std::to_string(rejected) + " of the hosts in " +
                             ServerDataProvider::SERVERS_LIST_FILENAME +
                             " are no http or https addresses and were left out.");
    return document;
}

// The save keeps the message alive until the file provider has written it.
Task<> SaveCache(ServerUrls urls, std::string path) {
    co_await DM::Files().SaveProtobufAsync(urls, std::move(path));
}

}  // namespace

ServerDataProvider::ServerDataProvider(std::shared_ptr<IServerListConfig> config)
    : _cacheServersUrls(
          engine::io::PathJoin(DM::PersistentPath(), DM::MAIN_FOLDER, CACHE_FOLDER, CACHE_SERVER_URLS)),
      _config(std::move(config)) {}

Task<> ServerDataProvider::InitializeAsync() {
    // The folder of the cache, so that a fresh data folder can keep the list the fetch brings.
    DM::InitFolder({engine::io::PathJoin(DM::PersistentPath(), DM::MAIN_FOLDER, CACHE_FOLDER)});
    std::vector<std::string> servers = co_await LoadServersLocal();
    SetServers(servers);
    if (!_fetchStarted) {
        _fetchStarted = true;
        LoadServersFromServer(_config->GetServersMainHostUrl(), _cacheServersUrls, _serverUrlsLastModified)
            .Forget();
    }
}

Task<std::vector<std::string>> ServerDataProvider::LoadServersLocal() {
    if (!DM::Files().Exist(_cacheServersUrls))
        co_return _config->GetServerDefaultUrls();
    std::optional<ServerUrls> cached =
        co_await DM::Files().LoadProtobufAsync(MessageParser<ServerUrls>(), _cacheServersUrls);
    if (!cached)
        co_return _config->GetServerDefaultUrls();
    if (cached->has_lastupdate()) {
        // A stamp no date holds makes the cache as good as absent: the defaults serve, and the list is
        // fetched again.
        try {
            _serverUrlsLastModified = engine::FromTimestamp(cached->lastupdate());
        } catch (const engine::ArgumentError& error) {
            engine::Log::Warning("[ServerDataProvider] The cached host list is ignored: " +
                                 std::string(error.what()));
            co_return _config->GetServerDefaultUrls();
        }
    }
    // The configured hosts follow the cached ones, so a run whose cached hosts have all gone (moved, or a
    // development server on another port) still reaches the content.
    std::vector<std::string> servers(cached->serverslist().begin(), cached->serverslist().end());
    for (const std::string& host : _config->GetServerDefaultUrls())
        if (std::ranges::find(servers, host) == servers.end())
            servers.push_back(host);
    co_return servers;
}

void ServerDataProvider::SetServers(const std::vector<std::string>& servers) {
    if (servers.empty())
        return;
    ServerProvider::SetDatabaseHosts(servers, ServerProvider::DEFAULT_SERVICE_ID);
    ServerProvider::SetCurrentHost(servers.front(), ServerProvider::DEFAULT_SERVICE_ID);
}

Task<> ServerDataProvider::LoadServersFromServer(std::string mainHostUrl, std::string cachePath,
                                                 DateTime lastModified) {
    if (mainHostUrl.empty())
        co_return;
    std::string address = mainHostUrl + (mainHostUrl.ends_with('/') ? "" : "/") + SERVERS_LIST_FILENAME;
    ServerRequestParams params(std::move(address), ServerPathType::Clear, ServerProvider::DEFAULT_SERVICE_ID);
    params.SetTimeout(5).SetHeadTimeout(3);
    auto control = std::make_shared<ServerRequestControl>();
    control->SetLastModifiedSaved(lastModified);

    std::optional<std::string> text = co_await DM::Server().LoadStringAsync(std::move(params), control);
    std::optional<ServersInfo> document = ReadServersDocument(text.value_or(""));
    if (!document || document->ServersList().empty())
        co_return;
    SetServers(document->ServersList());
    ServerUrls cache = document->ToServerUrls();
    *cache.mutable_lastupdate() =
        engine::ToTimestamp(DateTime::SpecifyKind(control->LastModifiedSaved(), engine::DateTimeKind::Utc));
    SaveCache(std::move(cache), std::move(cachePath)).Forget();
}

}  // namespace Orvanta::Core::DataManager::Provider
