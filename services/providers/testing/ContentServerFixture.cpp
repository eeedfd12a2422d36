/*
 * Sets up the data manager against a local content server and lets tests choose its replies and
 * look at its requests. The constructor and NextRun share StartRun, so a restarted application
 * gets the same hosts and a new metrics recorder. Paths are given without a leading slash, which
 * is added here both for replies and for lookups.
 */
#include "services/providers/testing/ContentServerFixture.h"

#include <algorithm>
#include <utility>

#include "core/tools/Performance.h"
#include "data/crypto/AESHelper.h"
#include "data/providers/DM.h"
#include "data/providers/ServerProvider.h"
#include "engine/resources/Resources.h"

namespace Client::DataManger::AppDataProvider::testing {

using Orvanta::Core::DataManager::AESHelper;
using Orvanta::Core::DataManager::DM;
using Orvanta::Core::DataManager::Provider::ServerProvider;

namespace {

// Takes the recorder by reference and replaces it, so counts begin at zero in each run.
void StartRun(const engine::io::testing::TempFolder& resources,
              const engine::net::testing::TestHttpServer& server,
              std::shared_ptr<Orvanta::Core::DataManager::testing::RecordingPerformance>& performance) {
    engine::Resources::SetRoot(resources.Path().string());
    DM::Initialize();
    ServerProvider::InitializeDatabases({server.Url("/")}, "", "", ServerProvider::DEFAULT_SERVICE_ID);
    performance = std::make_shared<Orvanta::Core::DataManager::testing::RecordingPerformance>();
    Orvanta::Core::Tools::Performance::SetPlatform(performance);
}

}  // namespace

ContentServerFixture::ContentServerFixture() {
    StartRun(resources, server, performance);
}

// Restart comes first, since the set-up has to be made in the new application; the server and its
// replies stay.
void ContentServerFixture::NextRun() {
    Restart();
    StartRun(resources, server, performance);
}

// Counts the recorder's entries that begin with "start ", one for each request begun.
int ContentServerFixture::Starts() const {
    return static_cast<int>(std::ranges::count_if(
        performance->calls, [](const std::string& call) { return call.starts_with("start "); }));
}

void ContentServerFixture::Serve(std::string_view path, std::string_view json) {
    ServeRaw(path, engine::net::testing::TestReply().Body(AESHelper::EncryptTheme(json)));
}

void ContentServerFixture::ServeRaw(std::string_view path, engine::net::testing::TestReply reply) {
    server.SetReply("/" + std::string(path), std::move(reply));
}

void ContentServerFixture::UseHosts(const std::vector<std::string>& hosts) {
    ServerProvider::SetDatabaseHosts(hosts, ServerProvider::DEFAULT_SERVICE_ID);
}

std::string ContentServerFixture::DeadHost() {
    return "http://127.0.0.1:1/";
}

// Compares the whole path, so "db/a" does not match a request for "db/a/b"; the order received is
// kept.
std::vector<engine::net::testing::RecordedRequest> ContentServerFixture::RequestsFor(
    std::string_view path) const {
    std::vector<engine::net::testing::RecordedRequest> found;
    for (auto& request : server.Requests())
        if (request.path == "/" + std::string(path))
            found.push_back(std::move(request));
    return found;
}

}  // namespace Client::DataManger::AppDataProvider::testing
