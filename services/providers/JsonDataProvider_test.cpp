/*
 * Runs the loader against a test content server and checks what a single pass and a retrying
 * request give for good, missing and damaged documents. The tests register replies by path, start
 * tasks and step the app until these complete, because the loader finishes its work on the main
 * thread. One derived fixture begins with nothing but a dead host, so that the retry delays can be
 * timed; another captures the log to count and read the warnings. The last test checks the headers
 * service alone, without a server.
 */
#include "services/providers/JsonDataProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/tools/SessionManager.h"
#include "data/crypto/AESHelper.h"
#include "data/providers/ContentLoadingConfig.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/CryptoError.h"
#include "engine/json/JsonError.h"
#include "engine/log/Log.h"
#include "model/records/ServerResponseCountQuizData.h"
#include "model/records/ServerResponseDailyData.h"
#include "model/records/ServerResponseQuizData.h"
#include "model/records/ServerResponseThemeData.h"
#include "services/providers/testing/ContentServerFixture.h"

namespace Client::DataManger::AppDataProvider {
namespace {

namespace ServerResponses = Scripts::React::ServerResponses;
using engine::net::testing::TestReply;
using Orvanta::Core::DataManager::AESHelper;
using Orvanta::Core::DataManager::Provider::ServerRequestControl;
using ::testing::HasSubstr;
using ::testing::Not;

using Theme = std::optional<ServerResponses::ServerResponseThemeData>;

class JsonDataProviderTest : public testing::ContentServerFixture {
  protected:
    // A faulted task throws out of this call, so a test that wants to look at the fault itself
    // starts the task directly.
    template <JsonContent T>
    T Load(const std::string& path, std::shared_ptr<ServerRequestControl> control = nullptr) {
        auto task = json.LoadJsonDataFromServer<T>(path, std::move(control), 0);
        return Await(task);
    }
    // Use it only for a document that will arrive: the retries have no limit of their own.
    template <JsonContent T>
    T LoadRetrying(const std::string& path, std::shared_ptr<ServerRequestControl> control = nullptr) {
        auto task = json.LoadJsonDataFromServerWithRetryPolicy<T>(path, std::move(control));
        return Await(task);
    }

    // Built from the base fixture's headers. GoogleTest makes a new fixture for each test, so no
    // test inherits the failures another one has logged.
    JsonDataProvider json{headers};
};

TEST_F(JsonDataProviderTest, ReadsEachKindOfDocument) {
    Serve("db/theme", R"({"key": 5021, "name": "Rivers", "levels": [{"key": 1}]})");
    Serve("db/daily", R"({"key": "2024-03-01", "lastupdate": 7})");
    Serve("db/quiz", R"({"key": 31, "questions": {"1": {"question": "Q?"}}})");
    Serve("db/count", R"({"count": 12})");
    // A bare number is a whole JSON document too; the index and the stamp are read that way,
    // without an object around them.
    Serve("db/index", "41");
    Serve("db/stamp", "1700000000123");

    Theme theme = Load<Theme>("db/theme");
    // Ends the test on an empty optional, which the lines below would otherwise dereference.
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->Name, "Rivers");
    EXPECT_EQ(theme->Levels.size(), 1u);
    EXPECT_EQ(Load<std::optional<ServerResponses::ServerResponseDailyData>>("db/daily")->LastUpdate, 7);
    EXPECT_EQ(
        Load<std::optional<ServerResponses::ServerResponseQuizData>>("db/quiz")->Questions.at("1").Question,
        "Q?");
    EXPECT_EQ(Load<std::optional<ServerResponses::ServerResponseCountQuizData>>("db/count")->Count, 12);
    EXPECT_EQ(Load<std::int32_t>("db/index"), 41);
    // The stamp is far above the 32-bit maximum of 2147483647, so it also shows that the 64-bit
    // path cuts nothing off.
    EXPECT_EQ(Load<std::int64_t>("db/stamp"), 1700000000123);
    EXPECT_EQ(LoadRetrying<Theme>("db/theme")->Key, 5021);
}

TEST_F(JsonDataProviderTest, ASinglePassGivesTheDefaultForNoDocumentAPlainOneOrNull) {
    // Braces, quotes and colons lie outside the Base64 alphabet, so the body fails at the first
    // decoding step and the pass gives the default instead of throwing.
    ServeRaw("db/plain-object", TestReply().Body(R"({"key": 1, "name": "plain"})"));
    ServeRaw("db/plain-array", TestReply().Body("[1, 2]"));
    ServeRaw("db/plain-number", TestReply().Body("12"));  // no Base64 of a salted block either
    // Unlike the plain bodies, this one is encrypted and parses; it is the null value itself that
    // leads to the default.
    Serve("db/null", "null");
    ServeRaw("db/missing", TestReply().Status(404));
    // Each path is read as two types because the default follows T: an empty optional for the
    // theme, 0 for the number.
    for (const char* path : {"db/plain-object", "db/plain-array", "db/null"}) {
        EXPECT_FALSE(Load<Theme>(path)) << path;
        EXPECT_EQ(Load<std::int64_t>(path), 0) << path;
    }
    EXPECT_EQ(Load<std::int32_t>("db/plain-number"), 0);
    EXPECT_FALSE(Load<Theme>("db/missing"));
}

// These are the faults a single pass throws: the first three break at the salted format or the
// decryption, the others decrypt well and break as JSON or as a T.
TEST_F(JsonDataProviderTest, DamagedWronglyKeyedAndUnfittingDocumentsFailASinglePass) {
    const std::string passphrase = AESHelper::Config().ThemePassphrase;
    // "Garbage!" is eight bytes long, just like "Salted__", so the body has room for marker, salt
    // and data and only the marker is wrong.
    ServeRaw("db/not-salted",
             TestReply().Body(engine::Base64Encode(engine::AsBytes("Garbage!12345678abcdefgh"))));
    // The marker is right here, but four bytes follow where the format has a salt of eight.
    ServeRaw("db/too-short", TestReply().Body(engine::Base64Encode(engine::AsBytes("Salted__1234"))));
    ServeRaw("db/wrong-key", TestReply().Body(AESHelper::EncryptAes(R"({"count": 1})", "another-phrase!!")));
    Serve("db/malformed", R"({"count": )");
    Serve("db/wrong-kind", R"({"count": "many"})");
    Serve("db/float", "1.5");
    // 5000000000 is valid JSON but does not fit an int32, whose maximum is 2147483647; for the
    // struct it is simply no object.
    Serve("db/out-of-range", "5000000000");
    const char* paths[] = {"db/not-salted", "db/too-short", "db/wrong-key",   "db/malformed",
                           "db/wrong-kind", "db/float",     "db/out-of-range"};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        // Every path is read as an object and as a number, so the fault must not depend on the
        // requested type.
        auto task = json.LoadJsonDataFromServer<std::optional<ServerResponses::ServerResponseCountQuizData>>(
            path, nullptr, 0);
        auto number = json.LoadJsonDataFromServer<std::int32_t>(path, nullptr, 0);
        // Steps to completion instead of using Load, which would throw before the second task
        // could be looked at.
        StepUntil([&] { return task.IsCompleted() && number.IsCompleted(); });
        // A wrong key may, rarely, leave a valid padding: then the text does not parse. Either way it fails.
        for (bool faulted : {task.IsFaulted(), number.IsFaulted()})
            EXPECT_TRUE(faulted);
        try {
            // Rethrows the stored fault. Its text comes from DescribeFailure, so it has to name
            // the path.
            number.GetResult();
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(path));
            EXPECT_THAT(error.what(), Not(HasSubstr(passphrase)));
        }
    }
    try {
        Load<std::int32_t>("db/not-salted");
        // Reached only if nothing was thrown. Another exception type than CryptoError leaves the
        // test and fails it as well.
        ADD_FAILURE() << "read";
    } catch (const engine::CryptoError& error) {
        EXPECT_THAT(error.what(), HasSubstr("not in the salted format"));
        EXPECT_THAT(error.what(), HasSubstr(server.Url("/")));
    }
    // This document decrypts correctly, so its fault has to be the JSON error and not the crypto
    // one.
    EXPECT_THROW(Load<std::int32_t>("db/out-of-range"), engine::json::JsonError);
}

TEST_F(JsonDataProviderTest, EveryRequestCarriesTheClientHeaders) {
    Serve("db/count", "1");
    // The control brings one header of its own and an old client id: the first must survive, the
    // second must be replaced.
    auto control = std::make_shared<ServerRequestControl>();
    control->SetHeaderParams(Orvanta::Core::DataManager::Provider::HeaderParameters{
        {"X-Other", "kept"}, {"X-Client-Id", "stale"}});
    // Each load is awaited before the next begins, so they cannot share a download and the server
    // sees three requests.
    Load<std::int32_t>("db/count");
    Load<std::int32_t>("db/count", control);
    LoadRetrying<std::int32_t>("db/count");

    const auto requests = RequestsFor("db/count");
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& request : requests) {
        EXPECT_EQ(request.headers.Find("X-Client-Id"), "empty_user");
        EXPECT_EQ(request.headers.Find("X-Session-Id"), Orvanta::Core::Tools::SessionManager::SessionID());
    }
    // Index 1 is the second load, the one that was given the control.
    EXPECT_EQ(requests[1].headers.Find("X-Other"), "kept");
}

TEST_F(JsonDataProviderTest, RequestsOfOnePathShareOneDownload) {
    // The 50 ms delay keeps the download open while all three tasks are waiting for it.
    ServeRaw("db/theme", TestReply()
                             .Body(AESHelper::EncryptTheme(R"({"key": 8, "name": "Shared"})"))
                             .Delay(std::chrono::milliseconds(50)));
    auto first = json.LoadJsonDataFromServer<Theme>("db/theme", nullptr, 0);
    auto second = json.LoadJsonDataFromServer<Theme>("db/theme", nullptr, 0);
    auto retrying = json.LoadJsonDataFromServerWithRetryPolicy<Theme>("db/theme", nullptr);
    StepUntil([&] { return first.IsCompleted() && second.IsCompleted() && retrying.IsCompleted(); });

    // One GET serves all three, yet each request decodes the text for itself, so each has its own
    // result to check.
    EXPECT_EQ(server.RequestCount("GET", "/db/theme"), 1);
    EXPECT_EQ(first.GetResult()->Name, "Shared");
    EXPECT_EQ(second.GetResult()->Name, "Shared");
    EXPECT_EQ(retrying.GetResult()->Key, 8);
}

TEST_F(JsonDataProviderTest, ASinglePassRequestEndsWhenItsControlCancelsTheDownload) {
    // With a reply held back for 30 seconds, the task can end soon only through the cancel.
    ServeRaw("db/slow", TestReply().Body(AESHelper::EncryptTheme("5")).Delay(std::chrono::seconds(30)));
    auto control = std::make_shared<ServerRequestControl>();
    auto task = json.LoadJsonDataFromServer<std::int32_t>("db/slow", control, 0);
    // Waits until the server has seen the request, so that the cancel meets a running download and
    // not one still to be started.
    StepUntil([&] { return server.RequestCount("GET", "/db/slow") == 1; });
    control->SetShouldCancel(true);
    // The document holds 5, so 0 shows that the default came back and not the body.
    EXPECT_EQ(Await(task), 0);
}

// Starts with the dead host alone: the document is served, but no try can reach it until a test
// changes the hosts. Tries are counted by the starts and stops the base fixture records.
class JsonRetryTest : public JsonDataProviderTest {
  protected:
    JsonRetryTest() {
        UseHosts({DeadHost()});
        Serve("db/doc", "77");
    }

    // Steps quarter seconds of the manual clock.
    void Wait(float seconds) {
        // A quarter is exact in binary floating point, so no rounding adds a step: Wait(5.25f)
        // makes exactly 21 steps.
        for (float waited = 0; waited < seconds; waited += 0.25f)
            Step(0.25f);
    }
    // Lets the try that was started end; the task then waits for its next try.
    void EndTry() {
        // The try has ended once the stops have caught up with the starts, so no other try may
        // begin in between.
        const int started = Starts();
        StepUntil([&] { return performance->stops == started; });
    }
    // Steps quarter seconds until the next try starts; the seconds that took.
    float UntilNextTry() {
        const int started = Starts();
        float waited = 0;
        // The 20 second bound keeps a retry that never comes from looping forever; the caller's
        // upper limit then fails.
        while (Starts() == started && waited < 20) {
            Step(0.25f);
            waited += 0.25f;
        }
        // Counted in whole quarters, so the result may lie up to one step above the true delay.
        return waited;
    }
};

TEST_F(JsonRetryTest, TriesAgainEveryFiveSecondsUntilAHostAnswers) {
    auto task = json.LoadJsonDataFromServerWithRetryPolicy<std::int32_t>("db/doc", nullptr);
    for (int retry = 0; retry < 5; ++retry) {  // beyond the four delays: the last one repeats
        EndTry();
        const float waited = UntilNextTry();
        // A delay of 5 seconds is reached at the 20th quarter step; the limits admit 4.75, 5 and
        // 5.25.
        EXPECT_GT(waited, 4.5f) << retry;
        EXPECT_LE(waited, 5.25f) << retry;
    }
    EXPECT_FALSE(task.IsCompleted());

    // The dead host stays in front, so the document is reached only by going on to the next host
    // after a failure.
    UseHosts({DeadHost(), server.Url("/")});
    EXPECT_EQ(Await(task), 77);
}

TEST_F(JsonRetryTest, AStopEndsTheTaskAndEveryWaitOnItWithTheDefault) {
    auto task = json.LoadJsonDataFromServerWithRetryPolicy<std::int32_t>("db/doc", nullptr);
    // Once the try has ended, no download is left to abort: the stop has to find the request
    // through the registered controls.
    EndTry();
    json.StopJsonTasksForServersAll("db/doc");
    // A path nobody requested must pass without effect.
    json.StopJsonTasksForServersAll("db/nobody-asked");
    EXPECT_EQ(Await(task), 0);
    // Ten seconds cover two retry delays, so a retry that outlived the stop would show as a second
    // start.
    Wait(10);
    EXPECT_EQ(Starts(), 1);
}

TEST_F(JsonRetryTest, ShouldCancelEndsTheRetriesAtTheNextFrame) {
    auto control = std::make_shared<ServerRequestControl>();
    auto task = json.LoadJsonDataFromServerWithRetryPolicy<std::int32_t>("db/doc", control);
    EndTry();
    control->SetShouldCancel(true);
    // Gives two frames instead of stepping until completion, so a wait that sat out its delay
    // would fail the assertion below.
    Step();
    Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 0);
    Wait(10);
    EXPECT_EQ(Starts(), 1) << "no try after the cancel";
}

TEST_F(JsonRetryTest, ASinglePassRequestBetweenTwoTriesRunsAtOnceAndTheRetriesGoOn) {
    auto retrying = json.LoadJsonDataFromServerWithRetryPolicy<std::int32_t>("db/doc", nullptr);
    EndTry();
    // The single pass must not inherit the other request's delay, though both are on the same
    // path.
    auto single = json.LoadJsonDataFromServer<std::int32_t>("db/doc", nullptr, 0);
    EXPECT_EQ(Starts(), 2);  // it runs at once, between two tries of the other
    // The dead host is still the only one, so this pass fails and gives the default without ending
    // the retries.
    EXPECT_EQ(Await(single), 0);
    EXPECT_FALSE(retrying.IsCompleted());

    UseHosts({server.Url("/")});
    // One quarter more than the 5 second delay, so the next try has started by the end of it.
    Wait(5.25f);
    EXPECT_EQ(Await(retrying), 77);
}

class JsonFailureTest : public JsonDataProviderTest {
  protected:
    // Quarter seconds of the manual clock, each after the work other threads posted, until the condition
    // holds (two minutes of the game's time at most).
    template <class Condition>
    void StepQuartersUntil(Condition condition) {
        // 480 steps of 0.25 seconds make the two minutes. The wait before each step gives worker
        // and network threads real time, which the manual clock does not.
        for (int i = 0; i < 480 && !condition(); ++i) {
            app->MainQueue().WaitForWork(std::chrono::milliseconds(20));
            Step(0.25f);
        }
        // A fatal assertion leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(condition());
    }
    std::vector<std::string> WarningsAbout(const std::string& path) {
        std::vector<std::string> lines;
        // The path is searched for with its quotes, so a longer path that contains it does not
        // count.
        for (const auto& entry : log->Entries())
            if (entry.level == engine::LogLevel::Warning &&
                entry.message.find('"' + path + '"') != std::string::npos)
                lines.push_back(entry.message);
        return lines;
    }

    engine::ScopedLogCapture log;
};

// Every kind of failure is retried on the content schedule and logged once while it repeats, naming the path,
// each host tried and the reason, never the pass phrase; once the document is mended it arrives.
TEST_F(JsonFailureTest, EachFaultIsRetriedLoggedOnceWithPathHostAndReasonAndEndsWhenMended) {
    using Orvanta::Core::DataManager::Provider::ContentLoading;
    // Low enough for the 3000 byte body to fail as too large, while the 600 random bytes still
    // pass and fail later, as Base64.
    ContentLoading::Configure({.MaxDownloadBytes = 2000});
    struct Case {
        const char* path;
        TestReply reply;
        std::vector<std::string> reasons;  // one of them
        bool fromBothHosts;                // a transfer failure: the dead host after it is named too
    };
    std::string randomBytes(600, '\0');
    // The bytes are the same on every run, beginning 7, 158, 53. As 151 is odd, any 256 in a row
    // hold every byte value, many of them outside Base64.
    for (size_t i = 0; i < randomBytes.size(); ++i)
        randomBytes[i] = static_cast<char>((i * 151 + 7) % 256);
    // A failed transfer moves on to the next host, so its line names both; a body that arrived
    // ends the pass, so a bad document names only the host that sent it.
    const Case cases[] = {
        {"db/status", TestReply().Status(500), {"HTTP status 500"}, true},
        {"db/cut",
         TestReply().Body(AESHelper::EncryptTheme(R"({"count": 1})")).CutAfter(8),
         {"transfer closed"},
         true},
        {"db/redirect", TestReply().Status(302).Header("Location", "/db/redirect"), {"redirects"}, true},
        {"db/large", TestReply().Body(std::string(3000, 'A')), {"too large: more than 2000 bytes"}, true},
        {"db/empty", TestReply(), {"an empty answer"}, true},
        {"db/random", TestReply().Body(randomBytes), {"not Base64"}, false},
        {"db/not-salted",
         TestReply().Body(engine::Base64Encode(engine::AsBytes("Garbage!12345678abcdefgh"))),
         {"not in the salted format (no \"Salted__\")"},
         false},
        // A wrong key fails the padding check, or, about once in 256 salts, gives bytes that are no JSON.
        {"db/other-phrase",
         TestReply().Body(AESHelper::EncryptAes(R"({"count": 1})", "another-phrase!!")),
         {"cannot be decrypted", "not valid JSON"},
         false},
        {"db/malformed",
         TestReply().Body(AESHelper::EncryptTheme(R"({"count": )")),
         {"not valid JSON"},
         false},
        {"db/shape",
         TestReply().Body(AESHelper::EncryptTheme(R"({"count": "many"})")),
         {"the wrong shape"},
         false},
        {"db/null", TestReply().Body(AESHelper::EncryptTheme("null")), {": null"}, false},
    };
    // The server first: a host that answers moves to the front, which would reorder the list under the tries
    // still walking it.
    UseHosts({server.Url("/"), DeadHost()});
    std::vector<engine::Task<std::optional<ServerResponses::ServerResponseCountQuizData>>> loads;
    // The loads keep the order of the cases, because the checks below find a load by its case's
    // index.
    for (const Case& c : cases) {
        ServeRaw(c.path, c.reply);
        loads.push_back(json.LoadJsonDataFromServerWithRetryPolicy<
                        std::optional<ServerResponses::ServerResponseCountQuizData>>(c.path, nullptr));
    }
    // A third request means that two tries have failed and been reported, so a repeated warning
    // would already be in the log.
    StepQuartersUntil([&] {
        return std::ranges::all_of(cases, [&](const Case& c) { return RequestsFor(c.path).size() >= 3; });
    });

    const std::string passphrase = AESHelper::Config().ThemePassphrase;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::vector<std::string> lines = WarningsAbout(c.path);
        // Stops the test unless there is exactly one line, as the next line reads the first.
        ASSERT_EQ(lines.size(), 1u) << "logged once while it repeats:\n" << ::testing::PrintToString(lines);
        const std::string& line = lines[0];
        EXPECT_THAT(line, HasSubstr("at " + server.Url("/") + ": "));
        // Compares with the flag both ways: the dead host must be named after a transfer failure
        // and must be absent after a document failure.
        EXPECT_EQ(line.find("at " + DeadHost()) != std::string::npos, c.fromBothHosts);
        EXPECT_TRUE(std::ranges::any_of(c.reasons, [&](const std::string& r) {
            return line.find(r) != std::string::npos;
        })) << line;
        EXPECT_THAT(line, HasSubstr("trying again"));
        EXPECT_THAT(line, Not(HasSubstr(passphrase)));
        // The case's address minus the array's start is its index; this needs the loop variable to
        // be a reference.
        EXPECT_FALSE(loads[&c - cases].IsCompleted());
    }

    // Replaces every faulty reply while the tasks are still retrying, so they finish without being
    // started again.
    for (const Case& c : cases)
        Serve(c.path, R"({"count": 3})");
    StepQuartersUntil(
        [&] { return std::ranges::all_of(loads, [](const auto& load) { return load.IsCompleted(); }); });
    for (const auto& load : loads)
        EXPECT_EQ(load.GetResult()->Count, 3);
    // Arriving after failures leaves an information line of its own for the path.
    for (const Case& c : cases)
        EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "\"" + std::string(c.path) + "\" arrived after"))
            << c.path;
}

// A single pass logs what it gives the default for, once a path until that path loads again; what it throws
// it leaves to its caller.
TEST_F(JsonFailureTest, ASinglePassLogsTheFailuresItSwallowsOncePerPath) {
    ServeRaw("db/missing", TestReply().Status(404));
    Serve("db/malformed", R"({"count": )");
    // Three rounds of the same two failures: the 404 is logged the first time only, and the thrown
    // error not at all.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Load<std::int32_t>("db/missing"), 0);
        auto thrown = json.LoadJsonDataFromServer<std::int32_t>("db/malformed", nullptr, 0);
        // Stepped by hand because Load would throw this fault out of the test.
        StepUntil([&] { return thrown.IsCompleted(); });
        EXPECT_TRUE(thrown.IsFaulted());
    }
    EXPECT_EQ(WarningsAbout("db/missing").size(), 1u);
    EXPECT_THAT(WarningsAbout("db/missing")[0], HasSubstr("HTTP status 404"));
    EXPECT_TRUE(WarningsAbout("db/malformed").empty());

    Serve("db/missing", "5");
    // The successful load clears the path's remembered failure; without it the next 404 would
    // count as a repeat.
    EXPECT_EQ(Load<std::int32_t>("db/missing"), 5);
    ServeRaw("db/missing", TestReply().Status(404));
    EXPECT_EQ(Load<std::int32_t>("db/missing"), 0);
    EXPECT_EQ(WarningsAbout("db/missing").size(), 2u) << "a failure after a success is news again";
}

TEST(ServerRequestControlHeadersService, MakesWhatIsMissingAndOverwritesBothKeys) {
    engine::App app;
    ServerRequestControlHeadersService headers(
        std::make_shared<Scripts::DataManger::Services::UserDataService>(
            std::make_shared<UserDataProvider>()));
    // Without a control the service makes one, header map included.
    auto made = headers.AddClientHeaders(nullptr);
    ASSERT_TRUE(made && made->HeaderParams());
    EXPECT_EQ(made->HeaderParams()->size(), 2u);
    EXPECT_EQ(made->HeaderParams()->at("X-Client-Id"), "empty_user");
    const std::string session = Orvanta::Core::Tools::SessionManager::SessionID();
    EXPECT_EQ(made->HeaderParams()->at("X-Session-Id"), session);

    // Read afresh on every call.
    Orvanta::Core::Tools::SessionManager::SetSessionID("next-session");
    // The same pointer comes back, so a given control is changed in place and its holder sees the
    // new headers.
    EXPECT_EQ(headers.AddClientHeaders(made), made);
    EXPECT_EQ(made->HeaderParams()->at("X-Session-Id"), "next-session");
    // Still two entries: the second call overwrote both keys and added none.
    EXPECT_EQ(made->HeaderParams()->size(), 2u);
}

}  // namespace
}  // namespace Client::DataManger::AppDataProvider
