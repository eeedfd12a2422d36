/*
 * Runs the provider against a test HTTP server and a real cache file, then checks the applied
 * hosts, the saved list and the requests made. Each test sets up the served reply or the cache
 * first, calls Initialize with the number of requests it expects, and looks at the state left
 * behind. NextRun restarts in between while the server, the configuration and the cache file stay,
 * which is how a test sees what one run leaves to the next.
 */
#include "data/providers/ServerDataProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tools/Performance.h"
#include "data/providers/DM.h"
#include "data/providers/FileProvider.h"
#include "data/providers/ServerProvider.h"
#include "data/providers/testing/RecordingPerformance.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/log/Log.h"
#include "engine/net/testing/TestHttpServer.h"
#include "engine/testing/RestartFixture.h"
#include "engine/time/TimestampConversion.h"

namespace Orvanta::Core::DataManager::Provider {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::net::testing::TestHttpServer;
using engine::net::testing::TestReply;
using ::testing::ElementsAre;

const std::string kLastModified = "Wed, 21 Oct 2015 07:28:00 GMT";
// The same moment as kLastModified, compared with the stamp read back from the cache; the two must
// change together.
const DateTime kServerDate(2015, 10, 21, 7, 28, 0, DateTimeKind::Utc);
// Set before the provider runs and different from the defaults, so an expectation on the hosts
// shows that the provider replaced them.
const std::vector<std::string> kRegistered = {"https://registered.example/"};
const std::vector<std::string> kDefaults = {"https://default-a.example/", "https://default-b.example/"};

class FakeServerListConfig final : public IServerListConfig {
  public:
    std::string GetServersMainHostUrl() const override { return mainHostUrl; }
    std::vector<std::string> GetServerDefaultUrls() const override { return kDefaults; }
    std::string mainHostUrl;
};

class ServerDataProviderTest : public engine::testing::RestartFixture {
  protected:
    ServerDataProviderTest() {
        // The address has no "/" at its end, so the provider adds one and asks for
        // "/main/servers.json", the path ServeList answers.
        config->mainHostUrl = server.Url("/main");
        StartRun();
    }

    // What the start-up has done by the time the host list is decided.
    void StartRun() {
        DM::Initialize();
        DM::InitFolder({engine::io::PathJoin(DM::PersistentPath(), DM::MAIN_FOLDER, "cache")});
        ServerProvider::InitializeDatabases(kRegistered, "", "", ServerProvider::DEFAULT_SERVICE_ID);
        // A new recorder for each run starts the count of stops again, which the exact comparison
        // in Initialize relies on.
        performance = std::make_shared<testing::RecordingPerformance>();
        Tools::Performance::SetPlatform(performance);
    }

    void NextRun() {
        Restart();
        StartRun();
    }

    // Runs InitializeAsync; gives the hosts it applied, then lets the background fetch make `requests`
    // requests and end.
    std::vector<std::string> Initialize(int requests) {
        ServerDataProvider provider(config);
        auto task = provider.InitializeAsync();
        StepUntil([&] { return task.IsCompleted(); });
        task.GetResult();
        // Read before any further step, because the fetch that InitializeAsync started replaces
        // these hosts once its document arrives.
        std::vector<std::string> applied = Hosts();
        // A list that is downloaded takes 2 requests, HEAD and GET; an unchanged list or a 503
        // takes 1, and an empty main host 0.
        StepUntil([&] { return performance->stops == requests; });
        // Gives the fetch turns to apply the document and begin the save; otherwise the next wait
        // could end before there is a write to wait for.
        Steps(2);
        StepUntil([] { return !FileProvider::WritingMessages(); });
        return applied;
    }

    static std::vector<std::string> Hosts() {
        return ServerProvider::GetDatabaseHosts(ServerProvider::DEFAULT_SERVICE_ID);
    }

    // Spelled out instead of using the provider's constants, so moving the file on disk makes
    // these tests fail.
    std::string CachePath() const {
        return engine::io::PathJoin(DM::PersistentPath(), "LocalContainer", "cache", "servers.bin");
    }

    // Nothing means that no file exists, which differs from a file with an empty list. A failed
    // parse is reported by EXPECT_TRUE, since ASSERT_TRUE cannot be used in a function that
    // returns a value.
    std::optional<ServerUrls> Cache() const {
        if (!engine::io::FileExists(CachePath()))
            return std::nullopt;
        ServerUrls urls;
        std::string bytes = engine::io::ReadAllText(CachePath());
        EXPECT_TRUE(urls.ParseFromString(bytes));
        return urls;
    }

    // The stamp steers the next fetch: kServerDate equals the date of a dated list, while an older
    // one such as the year 2000 causes a download.
    void WriteCache(const std::vector<std::string>& hosts, DateTime lastUpdate) {
        ServerUrls urls;
        for (const auto& host : hosts)
            urls.add_serverslist(host);
        *urls.mutable_lastupdate() = engine::ToTimestamp(lastUpdate);
        engine::io::WriteAllText(CachePath(), urls.SerializeAsString());
    }

    // One reply serves both the HEAD and the GET. Call it again after NextRun only to change what
    // is served.
    void ServeList(std::string body, bool dated = true) {
        TestReply reply = TestReply().Body(std::move(body));
        if (dated)
            reply.Header("Last-Modified", kLastModified);
        server.SetReply("/main/servers.json", reply);
    }

    TestHttpServer server;
    std::shared_ptr<FakeServerListConfig> config = std::make_shared<FakeServerListConfig>();
    std::shared_ptr<testing::RecordingPerformance> performance;
};

TEST_F(ServerDataProviderTest, TheFirstRunUsesTheDefaultsUntilANewerListArrives) {
    // "b" stands before "a" to show that the document's order is kept and its first host becomes
    // the current one; the unknown key "other" is ignored.
    ServeList(R"({"servers": ["https://b.example/", "https://a.example/"], "other": 1})");

    EXPECT_EQ(Initialize(2), kDefaults);

    EXPECT_THAT(Hosts(), ElementsAre("https://b.example/", "https://a.example/"));
    EXPECT_EQ(ServerProvider::GetDatabaseCurrentHost(ServerProvider::DEFAULT_SERVICE_ID),
              "https://b.example/");
    std::optional<ServerUrls> cache = Cache();
    ASSERT_TRUE(cache);
    EXPECT_THAT(cache->serverslist(), ElementsAre("https://b.example/", "https://a.example/"));
    EXPECT_EQ(engine::FromTimestamp(cache->lastupdate()), kServerDate);
}

TEST_F(ServerDataProviderTest, TheNextRunStartsFromTheCacheAndSkipsAnUnchangedList) {
    ServeList(R"({"servers": ["https://a.example/"]})");
    Initialize(2);
    std::string cached = engine::io::ReadAllText(CachePath());

    NextRun();
    // The body changes but its date does not, so a download would show up as "changed.example" in
    // the hosts.
    ServeList(R"({"servers": ["https://changed.example/"]})");
    EXPECT_THAT(Initialize(1), ElementsAre("https://a.example/", kDefaults[0], kDefaults[1]));

    EXPECT_THAT(Hosts(), ElementsAre("https://a.example/", kDefaults[0], kDefaults[1]));
    EXPECT_EQ(server.RequestCount("HEAD", "/main/servers.json"), 2);
    EXPECT_EQ(server.RequestCount("GET", "/main/servers.json"), 1);
    EXPECT_EQ(engine::io::ReadAllText(CachePath()), cached);
}

TEST_F(ServerDataProviderTest, AFreshDataFolderGetsTheCacheFolderSoTheListIsKept) {
    // Takes away the folder StartRun has just made, so the cache can only be kept if
    // InitializeAsync creates it.
    engine::io::DeleteFolder(engine::io::PathJoin(DM::PersistentPath(), DM::MAIN_FOLDER));
    ServeList(R"({"servers": ["https://a.example/"]})");
    Initialize(2);
    ASSERT_TRUE(Cache());

    NextRun();
    // With the list unavailable, "a.example" can only come from the cache of the run before.
    server.SetReply("/main/servers.json", TestReply().Status(503));
    EXPECT_THAT(Initialize(1), ElementsAre("https://a.example/", kDefaults[0], kDefaults[1]));
}

// The configured hosts the cache lacks follow it, so a run whose cached hosts have all gone still reaches
// the content.
TEST_F(ServerDataProviderTest, TheCacheServesWhenTheListCannotBeFetchedWithTheConfiguredHostsAfterIt) {
    // The second default is already cached, so only the first is appended, giving the order
    // cached, b, a.
    WriteCache({"https://cached.example/", kDefaults[1]}, kServerDate);
    server.SetReply("/main/servers.json", TestReply().Status(503));

    EXPECT_THAT(Initialize(1), ElementsAre("https://cached.example/", kDefaults[1], kDefaults[0]));

    EXPECT_EQ(ServerProvider::GetDatabaseCurrentHost(ServerProvider::DEFAULT_SERVICE_ID),
              "https://cached.example/");
    // The appended default is not written back: the file changes only when a fetched document is
    // applied.
    EXPECT_THAT(Cache()->serverslist(), ElementsAre("https://cached.example/", kDefaults[1]));
}

TEST_F(ServerDataProviderTest, ACacheWhoseStampNoDateHoldsIsAbsentAndTheListIsFetchedAgain) {
    ServerUrls urls;
    urls.add_serverslist("https://cached.example/");
    // The year 1 begins about 62.1 billion seconds before 1970, so this stamp has no date. The
    // provider's own date then stays at the minimum, and the served list counts as newer.
    urls.mutable_lastupdate()->set_seconds(-70'000'000'000);  // before the year 1
    engine::io::WriteAllText(CachePath(), urls.SerializeAsString());
    ServeList(R"({"servers": ["https://fresh.example/"]})");

    EXPECT_EQ(Initialize(2), kDefaults);

    EXPECT_THAT(Hosts(), ElementsAre("https://fresh.example/"));
    EXPECT_EQ(engine::FromTimestamp(Cache()->lastupdate()), kServerDate);
}

TEST_F(ServerDataProviderTest, OnlyAbsoluteHttpAddressesOfTheDocumentAreApplied) {
    // The delimiter "json" is needed because the text contains )" after "alert(1", which would end
    // a plain raw string. Four entries fail: a foreign scheme, a space in the host, a script and
    // an address without a host. The upper-case scheme passes and keeps its spelling.
    ServeList(R"json({"servers": ["ftp://files.example/", "https://good.example/", "https://spaced .example/",
                              "javascript:alert(1)", "http://", "HTTP://upper.example/x"]})json");
    engine::ScopedLogCapture log;

    Initialize(2);

    EXPECT_THAT(Hosts(), ElementsAre("https://good.example/", "HTTP://upper.example/x"));
    EXPECT_THAT(Cache()->serverslist(), ElementsAre("https://good.example/", "HTTP://upper.example/x"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "4 of the hosts in servers.json"));
}

TEST_F(ServerDataProviderTest, ADocumentWithoutAHostToApplyChangesNothing) {
    // In turn: no usable host, an empty list, no "servers" key, and text that is not JSON.
    const char* documents[] = {R"json({"servers": ["javascript:alert(1)", "/relative/"]})json",
                               R"json({"servers": []})json", R"json({"hosts": ["https://a.example/"]})json",
                               "not a document"};
    for (const char* body : documents) {
        SCOPED_TRACE(body);
        // Older than the served date, so each document is really downloaded before it is turned
        // down.
        WriteCache({"https://cached.example/"}, DateTime(2000, 1, 1, DateTimeKind::Utc));
        std::string cached = engine::io::ReadAllText(CachePath());
        ServeList(body);

        Initialize(2);

        EXPECT_THAT(Hosts(), ElementsAre("https://cached.example/", kDefaults[0], kDefaults[1]));
        EXPECT_EQ(engine::io::ReadAllText(CachePath()), cached);
        NextRun();
    }
}

TEST_F(ServerDataProviderTest, AListWhoseServerNamesNoDateIsDownloadedEveryRun) {
    ServeList(R"({"servers": ["https://a.example/"]})", false);
    Initialize(2);
    EXPECT_THAT(Hosts(), ElementsAre("https://a.example/"));
    // Without a server date the minimum is saved as the stamp.
    EXPECT_EQ(engine::FromTimestamp(Cache()->lastupdate()), DateTime::MinValue);

    NextRun();
    ServeList(R"({"servers": ["https://b.example/"]})", false);
    Initialize(2);
    EXPECT_THAT(Hosts(), ElementsAre("https://b.example/"));
    EXPECT_EQ(server.RequestCount("GET", "/main/servers.json"), 2);
}

TEST_F(ServerDataProviderTest, WithoutAMainHostNothingIsFetched) {
    config->mainHostUrl = "";
    // Zero requests are met at once, as the fetch returns before asking; with no document there is
    // nothing to save either.
    EXPECT_EQ(Initialize(0), kDefaults);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(Cache(), std::nullopt);
}

}  // namespace
}  // namespace Orvanta::Core::DataManager::Provider
