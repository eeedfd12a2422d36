#include "data/providers/ServerProvider.h"

#include <gmock/gmock.h>
#include <google/protobuf/wrappers.pb.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/tools/Performance.h"
#include "data/providers/ServerAddress.h"
#include "data/providers/testing/RecordingPerformance.h"
#include "engine/log/Log.h"
#include "engine/net/testing/TestHttpServer.h"
#include "engine/testing/AppFixture.h"

namespace server_provider_test {

struct Level {
    std::string Name;
    static constexpr auto JsonFields() { return std::tuple{engine::json::Field{"Name", &Level::Name}}; }
    bool operator==(const Level&) const = default;
};

}  // namespace server_provider_test

namespace Orvanta::Core::DataManager::Provider {
namespace {

using namespace std::chrono_literals;
using engine::DateTime;
using engine::DateTimeKind;
using engine::net::testing::TestHttpServer;
using engine::net::testing::TestReply;
using google::protobuf::StringValue;
using server_provider_test::Level;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Optional;
using Result = ServerProvider::ServerRequestResult;

constexpr const char* kService = "Content";
const std::string kLastModified = "Wed, 21 Oct 2015 07:28:00 GMT";
const DateTime kServerDate(2015, 10, 21, 7, 28, 0, DateTimeKind::Utc);

// The two ways a caller runs a request: awaiting its task, or through its callback.
enum class Form { Awaitable, Callback };

std::string FormName(Form form) {
    return form == Form::Awaitable ? "awaitable" : "callback";
}

class ServerProviderTest : public engine::testing::AppFixture {
  protected:
    template <class T>
    T Await(engine::Task<T> task) {
        StepUntil([&] { return task.IsCompleted(); });
        return task.GetResult();
    }

    // Frames as long as the callback forms' polls, so that each frame polls.
    template <class Condition>
    void PollUntil(Condition condition) {
        for (int i = 0; i < 300 && !condition(); ++i) {
            app->MainQueue().WaitForWork(std::chrono::milliseconds(50));
            Step(0.1f);
        }
        ASSERT_TRUE(condition());
    }

    // The text of a request, made in the given form.
    std::string LoadText(Form form, ServerRequestParams params,
                         std::shared_ptr<ServerRequestControl> control) {
        if (form == Form::Awaitable)
            return Await(provider.LoadStringAsync(std::move(params), std::move(control))).value_or("<none>");
        std::vector<std::optional<std::string>> texts;
        provider.LoadStringAsync(std::move(params), std::move(control),
                                 [&](const std::optional<std::string>& text) { texts.push_back(text); });
        PollUntil([&] { return !texts.empty(); });
        Steps(3);
        EXPECT_EQ(texts.size(), 1u);
        return texts.front().value_or("<none>");
    }

    // Hosts of the service, each a folder of the loopback server: "http://127.0.0.1:<port>/<name>/".
    std::vector<std::string> Hosts(std::initializer_list<const char*> names) {
        std::vector<std::string> hosts;
        for (const char* name : names)
            hosts.push_back(server.Url("/" + std::string(name) + "/"));
        return hosts;
    }

    TestHttpServer server;
    ServerProvider provider;
};

TEST_F(ServerProviderTest, RequestParamsDefaults) {
    ServerRequestParams made("doc", ServerPathType::AllHosts, kService);
    EXPECT_EQ(made.Timeout(), 10);
    EXPECT_EQ(made.HeadTimeout(), 5);
    EXPECT_EQ(made.WaitStartDownload(), -1);
    ServerRequestParams plain;
    EXPECT_EQ(plain.UrlType(), ServerPathType::Clear);
    EXPECT_EQ(plain.ServiceId(), "Default Service");
    EXPECT_EQ(plain.SetTimeout(4).SetHeadTimeout(2).SetWaitStartDownload(1.5f).Timeout(), 4);
}

TEST_F(ServerProviderTest, AddressesJoinTheDatabasePartAndResolveAgainstTheHost) {
    struct Case {
        const char* host;
        const char* prefix;
        const char* postfix;
        const char* path;
        bool isText;
        const char* address;
    };
    for (Case c : {
             Case{"https://h.example/api/", "db", "_v2", "levels/1", true,
                  "https://h.example/api/db_v2/levels/1"},
             Case{"https://h.example/api/", "db", "_v2", "levels/1", false,
                  "https://h.example/api/db/levels/1"},
             Case{"https://h.example/api/", "db/", "", "x", true, "https://h.example/api/db/x"},
             Case{"https://h.example/api/", "", "", "x", true, "https://h.example/api/x"},
             Case{"https://h.example/api", "", "", "x", true, "https://h.example/x"},
             Case{"https://h.example/api/", "db", "", "/root/x", true, "https://h.example/root/x"},
             Case{"https://h.example/api/", "", "", "https://other.example/y", true,
                  "https://other.example/y"},
         }) {
        SCOPED_TRACE(std::string(c.host) + " " + c.prefix + c.postfix + " " + c.path);
        EXPECT_EQ(detail::RequestAddress(c.host, c.prefix, c.postfix, c.path, c.isText), c.address);
    }
    EXPECT_THROW(detail::RequestAddress("h.example", "", "", "x", true), engine::ArgumentError);
}

TEST_F(ServerProviderTest, EachAddressKindReachesItsAddress) {
    server.SetReply("/clear/doc", TestReply().Body("clear"));
    server.SetReply("/main/db_t/doc", TestReply().Body("text on the current host"));
    server.SetReply("/main/db/doc", TestReply().Body("bytes on the current host"));
    server.SetReply("/second/db_t/doc", TestReply().Body("second"));
    ServerProvider::InitializeDatabases(Hosts({"main", "second"}), "db", "_t", kService);

    for (Form form : {Form::Awaitable, Form::Callback}) {
        SCOPED_TRACE(FormName(form));
        EXPECT_EQ(
            LoadText(form, ServerRequestParams(server.Url("/clear/doc"), ServerPathType::Clear, kService),
                     nullptr),
            "clear");
        EXPECT_EQ(LoadText(form, ServerRequestParams("doc", ServerPathType::CurrentHost, kService), nullptr),
                  "text on the current host");
        EXPECT_EQ(LoadText(form, ServerRequestParams("doc", ServerPathType::AllHosts, kService), nullptr),
                  "text on the current host");
    }
    auto bytes = Await(
        provider.LoadBytesAsync(ServerRequestParams("doc", ServerPathType::CurrentHost, kService), nullptr));
    std::string expected = "bytes on the current host";
    EXPECT_THAT(bytes, Optional(Bytes(expected.begin(), expected.end())));
    EXPECT_EQ(Await(provider.LoadStringAsync(server.Url("/clear/doc"))), "clear");
    EXPECT_EQ(server.RequestCount("GET", "/second/db_t/doc"), 0);
}

TEST_F(ServerProviderTest, AllHostsTriesEachHostAndMovesTheAnsweringOneToTheFront) {
    server.SetReply("/a/doc", TestReply().Status(503));
    server.SetReply("/b/doc", TestReply().Body("from b"));
    server.SetReply("/c/doc", TestReply().Body("from c"));
    std::vector<std::string> answered;
    ServerProvider::OnSuccessHost().Add([&](const std::string& host) { answered.push_back(host); });

    for (Form form : {Form::Awaitable, Form::Callback}) {
        SCOPED_TRACE(FormName(form));
        answered.clear();
        ServerProvider::InitializeDatabases(Hosts({"a", "b", "c"}), "", "", kService);
        EXPECT_EQ(LoadText(form, ServerRequestParams("doc", ServerPathType::AllHosts, kService), nullptr),
                  "from b");
        EXPECT_EQ(ServerProvider::GetDatabaseHosts(kService), Hosts({"b", "a", "c"}));
        EXPECT_EQ(ServerProvider::GetDatabaseCurrentHost(kService), Hosts({"b"})[0]);
        EXPECT_EQ(answered, Hosts({"b"}));
    }
    EXPECT_EQ(server.RequestCount("GET", "/a/doc"), 2);
    EXPECT_EQ(server.RequestCount("GET", "/c/doc"), 0);
}

TEST_F(ServerProviderTest, WhenEveryHostFailsTheListStaysAsItWas) {
    server.SetReply("/a/doc", TestReply().Status(500));
    server.SetReply("/b/doc", TestReply().Status(404));
    ServerProvider::InitializeDatabases(Hosts({"a", "b"}), "", "", kService);
    int answers = 0;
    ServerProvider::OnSuccessHost().Add([&](const std::string&) { ++answers; });
    auto control = std::make_shared<ServerRequestControl>();

    EXPECT_EQ(Await(provider.LoadStringAsync(ServerRequestParams("doc", ServerPathType::AllHosts, kService),
                                             control)),
              "");
    EXPECT_EQ(control->ResultStatus(), ResponseStatus::Error);
    EXPECT_EQ(ServerProvider::GetDatabaseHosts(kService), Hosts({"a", "b"}));
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(server.RequestCount("GET", "/b/doc"), 1);
}

TEST_F(ServerProviderTest, SetCurrentHostPutsAHostFirst) {
    ServerProvider::InitializeDatabases({"https://a/", "https://b/"}, "", "", kService);
    ServerProvider::SetCurrentHost("https://b/", kService);
    EXPECT_THAT(ServerProvider::GetDatabaseHosts(kService), ElementsAre("https://b/", "https://a/"));
    ServerProvider::SetCurrentHost("https://new/", kService);
    EXPECT_THAT(ServerProvider::GetDatabaseHosts(kService),
                ElementsAre("https://new/", "https://b/", "https://a/"));
    for (const char* ignored : {"", "https://new/"})
        ServerProvider::SetCurrentHost(ignored, kService);
    ServerProvider::SetCurrentHost("https://a/", "unknown service");
    EXPECT_THAT(ServerProvider::GetDatabaseHosts(kService),
                ElementsAre("https://new/", "https://b/", "https://a/"));
    EXPECT_THROW(ServerProvider::SetDatabaseHosts({}, "unknown service"), std::out_of_range);
}

TEST_F(ServerProviderTest, ThePreCheckDownloadsOnlyANewerDocument) {
    struct Case {
        const char* name;
        std::optional<DateTime> saved;  // none: the pre-check is off
        bool serverNamesADate;
        bool downloaded;
        ResponseStatus status;
        DateTime savedAfterwards;
    };
    const DateTime older(2015, 10, 20, 0, 0, 0, DateTimeKind::Utc);
    int documents = 0;
    for (Form form : {Form::Awaitable, Form::Callback}) {
        for (Case c : {
                 Case{"no saved date", std::nullopt, true, true, ResponseStatus::Success, DateTime::MinValue},
                 Case{"same date", kServerDate, true, false, ResponseStatus::LastUpdateCanceled, kServerDate},
                 Case{"older date", older, true, true, ResponseStatus::Success, kServerDate},
                 Case{"server names no date", older, false, true, ResponseStatus::Success, older},
             }) {
            SCOPED_TRACE(FormName(form) + ", " + c.name);
            std::string path = "/doc" + std::to_string(++documents);
            TestReply reply = TestReply().Body("document");
            if (c.serverNamesADate)
                reply.Header("Last-Modified", kLastModified);
            server.SetReply(path, reply);
            auto control = std::make_shared<ServerRequestControl>();
            if (c.saved)
                control->SetLastModifiedSaved(*c.saved);

            std::string text = LoadText(
                form, ServerRequestParams(server.Url(path), ServerPathType::Clear, kService), control);

            EXPECT_EQ(text, c.downloaded ? "document" : "");
            EXPECT_EQ(server.RequestCount("HEAD", path), c.saved ? 1 : 0);
            EXPECT_EQ(server.RequestCount("GET", path), c.downloaded ? 1 : 0);
            EXPECT_EQ(control->ResultStatus(), c.status);
            EXPECT_EQ(control->LastModifiedSaved(), c.savedAfterwards);
            if (c.savedAfterwards == kServerDate && c.downloaded) {
                EXPECT_EQ(control->LastModifiedSaved().Kind(), DateTimeKind::Utc);
            }
        }
    }
}

TEST_F(ServerProviderTest, AFailedPreCheckStopsTheRequestAndTheNextHostIsStillAsked) {
    // The first host's pre-check fails; the second host's pre-check succeeds and its document is newer.
    server.SetReply("/b/doc", TestReply().Body("from b").Header("Last-Modified", kLastModified));
    for (Form form : {Form::Awaitable, Form::Callback}) {
        SCOPED_TRACE(FormName(form));
        ServerProvider::InitializeDatabases(Hosts({"a", "b"}), "", "", kService);
        auto control = std::make_shared<ServerRequestControl>();
        control->SetLastModifiedSaved(DateTime(2000, 1, 1, DateTimeKind::Utc));
        EXPECT_EQ(LoadText(form, ServerRequestParams("doc", ServerPathType::AllHosts, kService), control),
                  "from b");
        EXPECT_EQ(control->ResultStatus(), ResponseStatus::Success);
    }
    EXPECT_EQ(server.RequestCount("HEAD", "/a/doc"), 2);
    EXPECT_EQ(server.RequestCount("GET", "/a/doc"), 0);
}

TEST_F(ServerProviderTest, CancellingStopsTheRequestAndNoFurtherHostIsAsked) {
    server.SetReply("/a/doc", TestReply().Body("late").Delay(30s));
    server.SetReply("/b/doc", TestReply().Body("from b"));
    for (Form form : {Form::Awaitable, Form::Callback}) {
        SCOPED_TRACE(FormName(form));
        ServerProvider::InitializeDatabases(Hosts({"a", "b"}), "", "", kService);
        auto control = std::make_shared<ServerRequestControl>();
        std::optional<std::string> text;
        ServerRequestParams params("doc", ServerPathType::AllHosts, kService);
        engine::Task<std::optional<std::string>> task;
        if (form == Form::Awaitable)
            task = provider.LoadStringAsync(params, control);
        else
            provider.LoadStringAsync(params, control,
                                     [&](const std::optional<std::string>& value) { text = value; });
        StepUntil([&] { return server.RequestCount("GET", "/a/doc") > 0; });
        Steps(2);
        control->SetShouldCancel(true);
        if (form == Form::Awaitable)
            text = Await(std::move(task));
        else
            PollUntil([&] { return text.has_value(); });

        EXPECT_EQ(text, "");
        EXPECT_EQ(control->ResultStatus(), ResponseStatus::ClientCanceled);
        EXPECT_EQ(ServerProvider::GetDatabaseHosts(kService), Hosts({"a", "b"}));
    }
    EXPECT_EQ(server.RequestCount("GET", "/b/doc"), 0);
}

TEST_F(ServerProviderTest, APostSendsTheFormFieldsAndHeaders) {
    server.SetReply("/post", TestReply().Body("posted"));
    auto control = std::make_shared<ServerRequestControl>();
    control->SetPostParams(PostParameters{{"a", 5}, {"b", std::monostate{}}, {"c", std::string("x y")}});
    control->SetHeaderParams(HeaderParameters{{"X-Client-Id", "client-1"}});
    ServerRequestParams params(server.Url("/post"), ServerPathType::Clear, kService);

    EXPECT_EQ(LoadText(Form::Awaitable, params, control), "posted");
    EXPECT_EQ(LoadText(Form::Callback, params, control), "posted");

    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "a=5&b=&c=x+y");
    EXPECT_EQ(requests[0].headers.Find("X-Client-Id"), "client-1");
    // The callback form sends a plain GET.
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].body, "");
    EXPECT_EQ(requests[1].headers.Find("X-Client-Id"), std::nullopt);
}

TEST_F(ServerProviderTest, AnErrorStatusOrAnEmptyBodyIsAFailure) {
    server.SetReply("/missing", TestReply().Status(404).Body("not here"));
    server.SetReply("/empty", TestReply());
    for (Form form : {Form::Awaitable, Form::Callback}) {
        for (const char* path : {"/missing", "/empty", "/unserved"}) {
            SCOPED_TRACE(FormName(form) + " " + path);
            auto control = std::make_shared<ServerRequestControl>();
            EXPECT_EQ(LoadText(form, ServerRequestParams(server.Url(path), ServerPathType::Clear, kService),
                               control),
                      "");
            EXPECT_EQ(control->ResultStatus(), ResponseStatus::Error);
        }
    }
    EXPECT_EQ(Await(provider.LoadBytesAsync(server.Url("/missing"))), std::nullopt);
}

TEST_F(ServerProviderTest, ADownloadThatDoesNotStartInTimeIsAborted) {
    server.SetReply("/slow", TestReply().Body("late").Delay(30s));
    auto control = std::make_shared<ServerRequestControl>();
    auto task = provider.LoadStringAsync(
        ServerRequestParams(server.Url("/slow"), ServerPathType::Clear, kService).SetWaitStartDownload(2),
        control);
    Steps(3, 0.5f);
    EXPECT_FALSE(task.IsCompleted());
    Steps(2, 0.5f);
    EXPECT_EQ(Await(std::move(task)), "");
    EXPECT_EQ(control->ResultStatus(), ResponseStatus::NotStarted);
}

TEST_F(ServerProviderTest, ARequestThatCannotBeMadeFaultsOrCallsBackWithTheFailure) {
    ServerProvider::InitializeDatabases({}, "", "", kService);
    struct Case {
        const char* name;
        ServerRequestParams params;
    };
    for (Case c :
         {Case{"unknown service", ServerRequestParams("doc", ServerPathType::CurrentHost, "nobody")},
          Case{"unknown service, all hosts", ServerRequestParams("doc", ServerPathType::AllHosts, "nobody")},
          Case{"no current host", ServerRequestParams("doc", ServerPathType::CurrentHost, kService)},
          Case{"unknown path type", ServerRequestParams("doc", ServerPathType(7), kService)}}) {
        SCOPED_TRACE(c.name);
        auto task = provider.LoadStringAsync(c.params, nullptr);
        ASSERT_TRUE(task.IsFaulted());
        EXPECT_THROW(task.GetResult(), std::logic_error);

        engine::ScopedLogCapture log;
        auto control = std::make_shared<ServerRequestControl>();
        std::vector<std::optional<std::string>> texts;
        provider.LoadStringAsync(c.params, control,
                                 [&](const std::optional<std::string>& text) { texts.push_back(text); });
        EXPECT_THAT(texts, ElementsAre(Optional(std::string())));
        EXPECT_EQ(control->ResultStatus(), ResponseStatus::Error);
        EXPECT_EQ(log.Sink().Count(engine::LogLevel::Error), 1u);
    }
    // All hosts of an empty list: the failed result, no error.
    EXPECT_EQ(Await(provider.LoadStringAsync(ServerRequestParams("doc", ServerPathType::AllHosts, kService),
                                             nullptr)),
              "");
}

TEST_F(ServerProviderTest, ContentThatDoesNotParseGivesNothing) {
    server.SetReply("/level", TestReply().Body(R"({"Name":"first"})"));
    server.SetReply("/garbage", TestReply().Body("\x01\x02 not a message {"));
    StringValue message;
    message.set_value("word");
    server.SetReply("/message", TestReply().Body(message.SerializeAsString()));
    MessageParser<StringValue> parser;

    EXPECT_THAT(Await(provider.LoadJsonAsync<Level>(server.Url("/level"))), Optional(Level{"first"}));
    EXPECT_EQ(Await(provider.LoadJsonAsync<Level>(server.Url("/garbage"))), std::nullopt);
    EXPECT_EQ(Await(provider.LoadJsonAsync<Level>(server.Url("/unserved"))), std::nullopt);
    auto parsed = Await(provider.LoadProtobufAsync(parser, server.Url("/message")));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->value(), "word");
    EXPECT_EQ(Await(provider.LoadProtobufAsync(parser, server.Url("/garbage"))), std::nullopt);

    std::vector<std::optional<StringValue>> messages;
    for (const char* path : {"/message", "/garbage", "/unserved"})
        provider.LoadProtobufAsync(parser, server.Url(path), [&](const std::optional<StringValue>& value) {
            messages.push_back(value);
        });
    std::vector<std::optional<Level>> levels;
    for (const char* path : {"/level", "/unserved", "/garbage"})
        provider.LoadJsonAsync<Level>(server.Url(path),
                                      [&](const std::optional<Level>& level) { levels.push_back(level); });
    PollUntil([&] { return messages.size() == 3 && levels.size() == 3; });
    Steps(3);
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(), [](const auto& m) { return m.has_value(); }),
              1);
    EXPECT_THAT(levels,
                ::testing::UnorderedElementsAre(Optional(Level{"first"}), std::nullopt, std::nullopt));
}

TEST_F(ServerProviderTest, RequestsAreReportedAsNetworkMetrics) {
    auto performance = std::make_shared<testing::RecordingPerformance>();
    Tools::Performance::SetPlatform(performance);
    server.SetReply("/doc", TestReply().Body("document").Header("Last-Modified", kLastModified));
    server.SetReply("/slow", TestReply().Body("late").Delay(30s));
    std::string doc = server.Url("/doc");
    std::string slow = server.Url("/slow");

    auto control = std::make_shared<ServerRequestControl>();
    control->SetLastModifiedSaved(DateTime::MinValue);
    EXPECT_EQ(LoadText(Form::Awaitable, ServerRequestParams(doc, ServerPathType::Clear, kService), control),
              "document");
    auto canceled = std::make_shared<ServerRequestControl>();
    auto task =
        provider.LoadStringAsync(ServerRequestParams(slow, ServerPathType::Clear, kService), canceled);
    StepUntil([&] { return server.RequestCount("GET", "/slow") == 1; });
    canceled->SetShouldCancel(true);
    Await(std::move(task));

    EXPECT_THAT(performance->calls,
                ElementsAre("start HEAD " + doc, "stop " + doc + " 200 0", "start GET " + doc,
                            "stop " + doc + " 200 8", "start GET " + slow, "stop " + slow + " 0 0"));
}

TEST_F(ServerProviderTest, TheBlockingFormKeepsTheServerDateInUtc) {
    engine::ScopedWallTime zone(engine::TimeZone::Fixed(engine::TimeSpan(3, 0, 0)));
    server.SetReply("/doc", TestReply().Body("document").Header("Last-Modified", kLastModified));
    auto control = std::make_shared<ServerRequestControl>();
    std::vector<Result> results;
    auto keep = [&](const Result& result) { results.push_back(result); };

    ServerProvider::SendRequestWithoutCoroutine(server.Url("/doc"), 5, true, control, keep);
    ServerProvider::SendRequestWithoutCoroutine(server.Url("/unserved"), 5, false, nullptr, keep);

    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].IsSuccess);
    EXPECT_EQ(results[0].ResultString, "document");
    EXPECT_EQ(control->LastModifiedSaved(), kServerDate);
    EXPECT_EQ(control->LastModifiedSaved().Kind(), DateTimeKind::Utc);
    EXPECT_TRUE(control->IsNeedCheckHeaders());
    EXPECT_FALSE(results[1].IsSuccess);
    EXPECT_EQ(results[1].ResultBytes, std::nullopt);
}

}  // namespace
}  // namespace Orvanta::Core::DataManager::Provider
