/*
 * Runs the country search against fake plug-ins and a local HTTP server, covering each source in
 * turn: plug-in, web service, device region. Searches advance only as the test steps frames, and
 * the server's request count shows whether the service was asked. A found code is kept for the
 * run, so a test that needs a second fresh search relaunches first.
 */
#include "core/tools/GeoTool.h"

#include <gtest/gtest.h>

#include <string>

#include "core/tools/testing/DeviceFixture.h"
#include "core/tools/testing/FakePlugins.h"
#include "engine/log/Log.h"
#include "engine/net/testing/TestHttpServer.h"

namespace Orvanta::Core::Tools {
namespace {

using engine::net::testing::TestReply;

// Letters only, so URL escaping leaves it unchanged and the expected request target can spell it
// out.
constexpr const char* kToken = "qwerty";

class GeoToolTest : public testing::DeviceFixture {
  protected:
    // The members are built before the constructor body runs, so the server can already give its
    // address.
    GeoToolTest() { ConfigureService(); }

    void ConfigureService() { GeoTool::Configure({.ServiceUrl = server.Url(""), .AccessToken = kToken}); }
    // A new run, in which no code is known yet.
    void RelaunchWithTheService() {
        // The kept code and the service settings belong to the old run, so the fakes and the
        // configuration are put in place again after the relaunch.
        Relaunch();
        plugins.Install();
        ConfigureService();
    }

    void Answer(TestReply reply) { server.SetReply("/", std::move(reply)); }
    // Counts by path alone: a request for "/?key=..." is counted under "/".
    int ServiceRequests() const { return server.RequestCount("GET", "/"); }

    // Runs the search to its end and gives its code.
    std::string Search() {
        engine::Task<std::string> search = GeoTool::GetCountryCodeAsync();
        // The search waits on frames and on the web request, so frames have to be stepped until it
        // ends.
        StepUntil([&] { return search.IsCompleted(); });
        return search.GetResult();
    }

    engine::net::testing::TestHttpServer server;
    testing::InstalledFakePlugins plugins;
};

TEST_F(GeoToolTest, ThePluginsCountryNeedsNoWebRequest) {
    plugins.geolocation->countryCode = "DE";
    EXPECT_EQ(Search(), "DE");
    EXPECT_EQ(GeoTool::GetCountryCode(), "DE");
    EXPECT_EQ(ServiceRequests(), 0);
    // Later calls return the kept code before they get to the plug-in.
    EXPECT_EQ(plugins.geolocation->calls, 1) << "the code is kept for the run";
}

TEST_F(GeoToolTest, AFailingPluginIsReportedAndTheServiceAnswersInstead) {
    engine::ScopedLogCapture log;
    plugins.geolocation->fails = true;
    // The plug-in's exception is logged and counts as no answer, so the search goes on to this
    // reply.
    Answer(TestReply().Body(R"({"location": {"country": {"code": "PL"}}})"));
    EXPECT_EQ(Search(), "PL");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Exception, "geolocation plug-in failed"));
}

TEST_F(GeoToolTest, TheServiceIsAskedAtItsRootWithTheTokenWhichIsNeverLogged) {
    engine::ScopedLogCapture log;
    Answer(TestReply().Body(R"({"location": {"country": {"code": "FR", "name": "France"}}})"));
    EXPECT_EQ(Search(), "FR");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].target, "/?key=qwerty&pretty=true");
    for (const engine::LogEntry& entry : log->Entries())
        EXPECT_EQ(entry.message.find(kToken), std::string::npos) << entry.message;
}

TEST_F(GeoToolTest, OnlyATwoLetterCodeIsTakenFromTheAnswerElseTheDeviceRegion) {
    struct Case {
        int status;
        const char* body;
        const char* code;
    };
    // "US" is the device region, expected wherever the answer is refused. "FRA" and the decoded
    // a"b fail on length. "F1" has the right length but holds a digit, and "Ü" is two bytes in
    // UTF-8, so it passes the length test and fails the letter test. The last row has a valid
    // body, but its status makes the request fail. A lower-case code is kept as it came.
    const Case cases[] = {
        {200, R"({"location": {"country": {"code": "fr"}}})", "fr"},
        {200, R"({"location": {"country": {"code": "FRA"}}})", "US"},
        {200, R"({"location": {"country": {"code": "F1"}}})", "US"},
        {200, R"({"location": {"country": {"code": "Ü"}}})", "US"},
        {200, R"({"location": {"country": {"code": "a\"b"}}})", "US"},
        {200, R"({"location": {"country": {"code": 12}}})", "US"},
        {200, R"({"location": {"country": {"name": "France"}}})", "US"},
        {200, R"({"location": "FR"})", "US"},
        {200, R"(["FR"])", "US"},
        {200, "FR", "US"},
        {200, "", "US"},
        {500, R"({"location": {"country": {"code": "FR"}}})", "US"},
    };
    for (const Case& c : cases) {
        // Without a new run, the code found by the previous row would be returned and no request
        // sent.
        RelaunchWithTheService();
        Answer(TestReply().Status(c.status).Body(c.body));
        EXPECT_EQ(Search(), c.code) << c.status << " " << c.body;
    }
}

TEST_F(GeoToolTest, WithoutAnyAnswerTheCodeIsEmpty) {
    // With no locale the device region is empty too, so the last fallback gives the empty text.
    plugins.locale->locale.reset();
    Answer(TestReply().Status(404));
    EXPECT_EQ(Search(), "");
    // The empty text ends the wait in Search because it is a value, yet it does not count as
    // known, so this call starts another search and a second request follows.
    EXPECT_EQ(GeoTool::GetCountryCode(), "") << "an empty code is searched again";
    StepUntil([&] { return ServiceRequests() == 2; });
}

TEST_F(GeoToolTest, AServiceWithoutAnUsableAddressIsNotAsked) {
    engine::ScopedLogCapture log;
    // An empty address makes the search skip the request without a warning.
    GeoTool::Configure({});
    EXPECT_EQ(Search(), "US");

    RelaunchWithTheService();
    // The address has no scheme, so resolving it fails with an ArgumentError, which is logged as a
    // warning and treated as an empty answer.
    GeoTool::Configure({.ServiceUrl = "127.0.0.1/geo", .AccessToken = kToken});
    EXPECT_EQ(Search(), "US");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning,
                              "the geolocation service address is not an absolute address"));
    EXPECT_EQ(ServiceRequests(), 0);
}

TEST_F(GeoToolTest, TheQuickFormStartsTheSearchAndConcurrentSearchesShareOneRequest) {
    Answer(TestReply().Body(R"({"location": {"country": {"code": "JP"}}})"));
    // Starts the request and returns before the reply. The next two calls see it running and only
    // wait; the direct RequestCountryCode asks the plug-in again, gets no code and then waits for
    // the same request.
    EXPECT_EQ(GeoTool::GetCountryCode(), "");
    engine::Task<std::string> first = GeoTool::GetCountryCodeAsync();
    engine::Task<std::string> second = GeoTool::GetCountryCodeAsync();
    engine::Task<std::string> third = GeoTool::RequestCountryCode();
    StepUntil([&] { return first.IsCompleted() && second.IsCompleted() && third.IsCompleted(); });
    EXPECT_EQ(first.GetResult(), "JP");
    EXPECT_EQ(second.GetResult(), "JP");
    EXPECT_EQ(third.GetResult(), "JP");
    EXPECT_EQ(GeoTool::GetCountryCode(), "JP");
    EXPECT_EQ(ServiceRequests(), 1);
}

}  // namespace
}  // namespace Orvanta::Core::Tools
