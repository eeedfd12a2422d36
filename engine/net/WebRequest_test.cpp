#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/errors/Errors.h"
#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/net/HttpDate.h"
#include "engine/net/testing/TestHttpServer.h"
#include "engine/object/GameObject.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/Routine.h"
#include "engine/testing/AppFixture.h"

namespace engine::net {
namespace {

using namespace std::chrono_literals;
using testing::TestHttpServer;
using testing::TestReply;

// HeadThenGetWithLastModified spells out the same moment as a date plus hours and minutes, so the
// two must change together.
const std::string kLastModified = "Wed, 21 Oct 2015 07:28:00 GMT";

// A 1000-byte body that stops after `sent` bytes until the server ends.
TestReply Stalled(size_t sent) {
    // The headers still announce 1000 bytes, so the client can work out a fraction: 400 sent gives
    // 0.4.
    return TestReply().Body(std::string(1000, 'x')).CutAfter(sent, 60s);
}

class WebRequestTest : public engine::testing::AppFixture {
  protected:
    // Takes a reference, so the caller must keep its handle: dropping the last one aborts the
    // request.
    void SendAndWait(WebRequest& request) {
        request.Send();
        StepUntil([&] { return request.IsDone(); });
    }
    // Sends a GET of a stalled body and waits until the bytes before the stall have arrived.
    std::shared_ptr<WebRequest> StartStalledDownload(size_t sent) {
        server.SetReply("/stalled", Stalled(sent));
        auto request = WebRequest::Get(server.Url("/stalled"));
        request->Send();
        // The fraction stays 0 until the length is known, so both conditions are needed before a
        // caller may read the progress. `sent` must lie between 1 and 999: with 0 the fraction
        // never rises above 0 and the wait cannot succeed.
        StepUntil([&] { return request->DownloadedBytes() == sent && request->DownloadProgress() > 0; });
        return request;
    }

    // New for each test, so recorded requests start from none. As a member of the derived class it
    // is destroyed before the base fixture's destructor runs.
    TestHttpServer server;
};

TEST_F(WebRequestTest, HeadThenGetWithLastModified) {
    const std::string body = R"({"servers":["https://a.example/"]})";
    server.SetReply("/servers.json", TestReply().Body(body).Header("Last-Modified", kLastModified));

    auto head = WebRequest::Head(server.Url("/servers.json"));
    SendAndWait(*head);
    EXPECT_EQ(head->Result(), WebRequestResult::Success);
    EXPECT_EQ(head->ResponseCode(), 200);
    // The server has a body for this path, but an answer to HEAD carries only the headers.
    EXPECT_EQ(head->Text(), "");
    // Lower case here and mixed case below: header names are found whatever their case.
    auto lastModified = head->GetResponseHeader("last-modified");
    ASSERT_TRUE(lastModified.has_value());
    // Midnight of 21 October 2015 plus 7 h 28 min is the 07:28:00 of kLastModified.
    EXPECT_EQ(ParseHttpDate(*lastModified),
              std::chrono::sys_days(std::chrono::year(2015) / 10 / 21) + 7h + 28min);
    // Shows that the request really went out as HEAD and was not turned into a GET.
    EXPECT_EQ(server.RequestCount("HEAD", "/servers.json"), 1);
    EXPECT_EQ(server.RequestCount("GET", "/servers.json"), 0);

    auto get = WebRequest::Get(server.Url("/servers.json"));
    SendAndWait(*get);
    EXPECT_TRUE(get->IsSuccess());
    EXPECT_EQ(get->ResponseCode(), 200);
    EXPECT_EQ(get->Text(), body);
    EXPECT_EQ(get->Bytes(), io::Bytes(body.begin(), body.end()));
    EXPECT_EQ(get->DownloadedBytes(), body.size());
    EXPECT_EQ(get->DownloadProgress(), 1.0f);
    EXPECT_EQ(get->Progress(), 1.0f);
    EXPECT_EQ(get->GetResponseHeader("Last-Modified"), kLastModified);
    EXPECT_EQ(server.RequestCount("GET", "/servers.json"), 1);
    EXPECT_EQ(server.RequestCount("HEAD", "/servers.json"), 1);
}

TEST_F(WebRequestTest, EmptyOkWithoutLastModified) {
    server.SetReply("/empty", TestReply());
    auto request = WebRequest::Get(server.Url("/empty"));
    SendAndWait(*request);
    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->DownloadedBytes(), 0u);
    EXPECT_EQ(request->Text(), "");
    // A header that was not sent gives an empty optional, which callers can tell from a header
    // with an empty value.
    EXPECT_FALSE(request->GetResponseHeader("Last-Modified").has_value());
}

TEST_F(WebRequestTest, ErrorStatusIsAProtocolErrorWithItsBody) {
    struct Case {
        int status;
        std::string body;
    };
    for (const Case& c : {Case{404, "missing"}, Case{500, "broken"}, Case{503, ""}}) {
        // Setting a reply again replaces the earlier one, so all cases can share one path.
        server.SetReply("/error", TestReply().Status(c.status).Body(c.body));
        auto request = WebRequest::Get(server.Url("/error"));
        SendAndWait(*request);
        EXPECT_EQ(request->Result(), WebRequestResult::ProtocolError) << c.status;
        EXPECT_FALSE(request->IsSuccess());
        EXPECT_EQ(request->ResponseCode(), c.status);
        // The body of an error answer is kept for the caller. The 503 case has none, which shows
        // that the error text comes from the status and not from the body.
        EXPECT_EQ(request->Text(), c.body);
        EXPECT_EQ(request->Error(), "HTTP error " + std::to_string(c.status));
    }
}

TEST_F(WebRequestTest, AbortMidBodyEndsTheRequestAtOnce) {
    auto request = StartStalledDownload(400);
    EXPECT_FALSE(request->IsDone());
    EXPECT_FLOAT_EQ(request->DownloadProgress(), 0.4f);

    request->Abort();
    // No frame is stepped between Abort and this check, so the request must be done by the time
    // Abort returns.
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->Error(), "Request aborted");
    // The headers and 400 bytes had already arrived, yet an aborted request reports no status and
    // no text. Only the byte count of the partial transfer remains.
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_EQ(request->Text(), "");
    EXPECT_EQ(request->DownloadedBytes(), 400u);
    // Gives a late completion from the transfer a few frames in which to arrive; it must not
    // replace the result of the abort.
    Steps(3);
    EXPECT_EQ(request->Error(), "Request aborted");
}

TEST_F(WebRequestTest, TimeLimitEndsASilentServerAsAConnectionError) {
    server.SetReply("/silent", TestReply().Body("late").Delay(60s));
    auto request = WebRequest::Get(server.Url("/silent"));
    // Far shorter than the 60 s delay of the server, so only the time limit can end this request.
    request->SetTimeout(200ms);
    SendAndWait(*request);
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    // Matches a fragment, so the rest of the message may vary.
    EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
    EXPECT_EQ(request->ResponseCode(), 0);
}

TEST_F(WebRequestTest, CutOffBodyIsAConnectionError) {
    // Without a stall the connection closes right after the 300 bytes, well short of the 1000
    // announced.
    server.SetReply("/cut", TestReply().Body(std::string(1000, 'x')).CutAfter(300));
    auto request = WebRequest::Get(server.Url("/cut"));
    SendAndWait(*request);
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    // Unlike after an abort, the status that came with the headers is kept, so a 200 alone does
    // not prove success. The progress also stays where it stopped: 300 of 1000 is 0.3.
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->DownloadedBytes(), 300u);
    EXPECT_FLOAT_EQ(request->DownloadProgress(), 0.3f);
}

TEST_F(WebRequestTest, RefusedConnectionIsAConnectionError) {
    auto closed = std::make_unique<TestHttpServer>();
    // Starting a server and destroying it yields a port that was just closed. The address has to
    // be built before the server goes.
    std::string url = closed->Url("/x");
    closed.reset();
    auto request = WebRequest::Get(url);
    SendAndWait(*request);
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_FALSE(request->Error().empty());
}

TEST_F(WebRequestTest, PostSendsFormFieldsInOrderWithTheRequestHeaders) {
    server.SetReply("/plan", TestReply().Body("{}"));
    WebForm form;
    // "b" is added before "a" to show that fields keep the order in which they were added and are
    // not sorted.
    form.AddField("b", "5");
    // The value contains the separators of the form encoding. It must arrive as "x+y%26z%3D1", or
    // the server would read a second field named "z".
    form.AddField("a", "x y&z=1");
    form.AddField("empty", "");
    auto request = WebRequest::Post(server.Url("/plan"), form);
    request->SetRequestHeader("X-Client-Id", "empty_user");
    request->SetRequestHeader("X-Session-Id", "session-7");
    SendAndWait(*request);
    EXPECT_TRUE(request->IsSuccess());
    EXPECT_EQ(request->Text(), "{}");

    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "b=5&a=x+y%26z%3D1&empty=");
    EXPECT_EQ(requests[0].headers.Find("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].headers.Find("X-Client-Id"), "empty_user");
    EXPECT_EQ(requests[0].headers.Find("X-Session-Id"), "session-7");
}

TEST_F(WebRequestTest, RawRequestSendsItsMethodBodyAndContentType) {
    server.SetReply("/predict", TestReply().Body(R"({"p":1})"));
    auto request = WebRequest::Create("PUT", server.Url("/predict"), R"({"user":"u1"})", "application/json");
    SendAndWait(*request);
    EXPECT_EQ(request->Text(), R"({"p":1})");
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_EQ(requests[0].body, R"({"user":"u1"})");
    // Looks the header up in lower case on the server's side as well.
    EXPECT_EQ(requests[0].headers.Find("content-type"), "application/json");
}

TEST_F(WebRequestTest, FollowsRedirects) {
    // The target is only a path, so the client has to resolve it against the address it asked for.
    server.SetReply("/old", TestReply().Status(302).Header("Location", "/new"));
    server.SetReply("/new", TestReply().Body("moved").Header("Last-Modified", kLastModified));
    auto request = WebRequest::Get(server.Url("/old"));
    SendAndWait(*request);
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), "moved");
    EXPECT_EQ(request->GetResponseHeader("Last-Modified"), kLastModified);
    // Headers gathered over both answers would still contain the "Location" of the 302.
    EXPECT_FALSE(request->GetResponseHeader("Location").has_value());
}

TEST_F(WebRequestTest, ReadsFileAddresses) {
    io::testing::TempFolder folder;
    io::WriteAllText(folder / "levels.json", "[1,2,3]");

    auto request = WebRequest::Get("file://" + (folder / "levels.json"));
    SendAndWait(*request);
    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    // Files have no HTTP status, so the code is 0 even on success; callers must test the result
    // instead.
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_EQ(request->Text(), "[1,2,3]");
    EXPECT_EQ(request->DownloadProgress(), 1.0f);

    auto missing = WebRequest::Get("file://" + (folder / "missing.json"));
    SendAndWait(*missing);
    // There is no 404 for a file: one that cannot be read counts as a connection error.
    EXPECT_EQ(missing->Result(), WebRequestResult::ConnectionError);
}

// The body limit holds whether the length is announced (HTTP) or found only while reading (a file), and a
// body of exactly the limit passes.
TEST_F(WebRequestTest, ABodyOverTheLimitIsCutAsTooLarge) {
    const std::string body(5000, 'x');
    server.SetReply("/big", TestReply().Body(body));
    io::testing::TempFolder folder;
    io::WriteAllText(folder / "big.json", body);
    struct Case {
        std::string url;
        std::uint64_t limit;
        bool accepted;
    };
    // The body has 5000 bytes: a limit of 5000 just admits it, 4999 refuses it by one byte, and 0
    // turns the check off.
    const Case cases[] = {{server.Url("/big"), 5000, true},
                          {server.Url("/big"), 4999, false},
                          {"file://" + (folder / "big.json"), 4999, false},
                          {server.Url("/big"), 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url + " limit " + std::to_string(c.limit));
        auto request = WebRequest::Get(c.url);
        request->SetMaxBodyBytes(c.limit);
        SendAndWait(*request);
        if (c.accepted) {
            EXPECT_EQ(request->Result(), WebRequestResult::Success);
            EXPECT_EQ(request->Text().size(), body.size());
        } else {
            EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
            // The number is written out, so each refused case above has to use the limit 4999.
            EXPECT_EQ(request->Error(), "too large: more than 4999 bytes");
            // Whatever was read before the cut is dropped, so a caller never sees part of an
            // oversized body.
            EXPECT_TRUE(request->Text().empty());
        }
    }
}

// The handle is taken by value so that the coroutine owns the request while it waits. `done` is a
// reference and must outlive the coroutine.
Task<> AwaitRequest(std::shared_ptr<WebRequest> request, bool& done) {
    co_await AwaitOperation(request);
    done = true;
}

Routine YieldRequest(std::shared_ptr<WebRequest> request, bool& done) {
    co_yield request;
    done = true;
}

TEST_F(WebRequestTest, RoutinesAndTasksWaitForTheRequest) {
    server.SetReply("/doc", TestReply().Body("doc"));
    auto request = WebRequest::Get(server.Url("/doc"));
    request->Send();
    bool awaited = false;
    bool yielded = false;
    Task<> task = AwaitRequest(request, awaited);
    // The routine runs on a component, so a host object is created just to carry it.
    GameObject::Create("Host").AddComponent<Component>().StartCoroutine(YieldRequest(request, yielded));
    // Waits for the flags rather than IsDone, because they are set only once each waiter has
    // resumed. Both wait on the same request, so one must not use up the other's wake-up.
    StepUntil([&] { return awaited && yielded; });
    EXPECT_EQ(request->Text(), "doc");
}

TEST_F(WebRequestTest, SendAsyncCompletesWithTheRequestAndCancellationAbortsIt) {
    server.SetReply("/doc", TestReply().Body("doc"));
    auto request = WebRequest::Get(server.Url("/doc"));
    Task<> sent = request->SendAsync();
    StepUntil([&] { return sent.IsCompleted(); });
    EXPECT_TRUE(sent.IsCompletedSuccessfully());
    EXPECT_EQ(request->Text(), "doc");

    server.SetReply("/stalled", Stalled(100));
    auto stalled = WebRequest::Get(server.Url("/stalled"));
    CancellationTokenSource cancellation;
    Task<> aborted = stalled->SendAsync(cancellation.Token());
    // Makes sure the cancellation hits a transfer in full flow and not one that has yet to
    // connect.
    StepUntil([&] { return stalled->DownloadedBytes() == 100; });
    cancellation.Cancel();
    // Checked without stepping a frame: Cancel itself must abort the request and end the task.
    EXPECT_TRUE(aborted.IsCanceled());
    EXPECT_EQ(stalled->Error(), "Request aborted");
}

TEST_F(WebRequestTest, DroppingTheRequestEndsItsSendAsyncAsCancelled) {
    auto request = StartStalledDownload(100);
    // A request can be sent once only, and this one is still running.
    EXPECT_THROW(request->Send(), InvalidOperationError);
    auto second = WebRequest::Get(server.Url("/stalled"));
    Task<> sent = second->SendAsync();
    // This was the only handle. The task does not keep the request alive, so the request is
    // destroyed here and its task ends at once.
    second.reset();
    EXPECT_TRUE(sent.IsCanceled());
}

TEST_F(WebRequestTest, SendBlockingRunsOnTheCallingThread) {
    server.SetReply("/doc", TestReply().Body("doc"));
    server.SetReply("/stalled", Stalled(100));
    auto request = WebRequest::Get(server.Url("/doc"));
    auto stalled = WebRequest::Get(server.Url("/stalled"));
    std::thread worker([&] {
        request->SendBlocking();
        // Returns false as soon as the 100 bytes before the stall are in, which aborts the
        // request.
        stalled->SendBlocking([&] { return stalled->DownloadedBytes() < 100; });
    });
    // The main thread steps no frames while it waits here, so SendBlocking must finish without
    // them. The join also makes the worker's results visible to the checks below.
    worker.join();
    EXPECT_TRUE(request->IsSuccess());
    EXPECT_EQ(request->Text(), "doc");
    EXPECT_TRUE(stalled->IsDone());
    EXPECT_EQ(stalled->Error(), "Request aborted");
}

TEST_F(WebRequestTest, RefusesHeadersThatCouldSplitTheRequest) {
    auto request = WebRequest::Get(server.Url("/doc"));
    // Sent as given, the line break would end this header and begin a second one, "Host: evil".
    EXPECT_THROW(request->SetRequestHeader("X-Id", "a\r\nHost: evil"), ArgumentError);
    EXPECT_THROW(request->SetRequestHeader("X-Id\n", "a"), ArgumentError);
    // With a colon in the name the line would read "X-Id: b: a", which is the header "X-Id" with
    // the value "b: a".
    EXPECT_THROW(request->SetRequestHeader("X-Id: b", "a"), ArgumentError);
}

// Reads the kernel's own count, so threads started by libraries are included. For a line
// "Threads:" followed by a tab and 5, the 8 characters of the label are skipped, stoi passes over
// the tab and the result is 5. Returns -1 when there is no such line.
int ThreadCount() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("Threads:"))
            return std::stoi(line.substr(8));
    return -1;
}

// The count once the kernel has finished with threads that were just joined (an exiting thread wakes its
// joiner a moment before it leaves the count).
int ThreadCountOnceSettledAt(int expected) {
    auto deadline = std::chrono::steady_clock::now() + 2s;
    while (ThreadCount() != expected && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    // Reads the count again after the deadline too, so a failing test shows the real number.
    return ThreadCount();
}

// Each entry of /proc/self/fd is a link to what the descriptor stands for, and for sockets its
// target begins with "socket:". A link that cannot be read is skipped, since a descriptor may
// close while the folder is being listed.
int OpenSocketCount() {
    int sockets = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        auto target = std::filesystem::read_symlink(entry.path(), error);
        if (!error && target.string().starts_with("socket:"))
            ++sockets;
    }
    return sockets;
}

// Tries a plain TCP connection on the loopback address; with no listener on the port it is
// refused. The probe is closed before returning, so it does not add to OpenSocketCount.
bool SomeoneListensOn(int port) {
    int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool connected = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(probe);
    return connected;
}

using WebRequestLifetimeTest = engine::testing::AppFixture;

TEST_F(WebRequestLifetimeTest, TheAppAndTheServerLeaveNoThreadOrSocketBehind) {
    // Both counts are taken before the server and the first request exist, so whatever these open
    // counts as extra.
    const int threadsBefore = ThreadCount();
    const int socketsBefore = OpenSocketCount();
    auto server = std::make_unique<TestHttpServer>();
    const int port = server->Port();
    server->SetReply("/doc", TestReply().Body("doc"));
    server->SetReply("/stalled", Stalled(100));

    auto done = WebRequest::Get(server->Url("/doc"));
    auto running = WebRequest::Get(server->Url("/stalled"));
    done->Send();
    running->Send();
    // One request is finished and the other in mid-body when the app ends, so both states are
    // covered.
    StepUntil([&] { return done->IsDone() && running->DownloadedBytes() == 100; });
    // Proves that the count notices the extra threads; otherwise the comparison at the end could
    // pass without meaning anything.
    EXPECT_GT(ThreadCount(), threadsBefore);
    EXPECT_TRUE(SomeoneListensOn(port));

    app.reset();  // ends the running request with the transfer thread
    // No frames can run any more, so the end of the app must itself have completed the request.
    EXPECT_TRUE(running->IsDone());
    EXPECT_EQ(running->Result(), WebRequestResult::ConnectionError);
    server.reset();
    EXPECT_EQ(ThreadCountOnceSettledAt(threadsBefore), threadsBefore);
    EXPECT_EQ(OpenSocketCount(), socketsBefore);
    EXPECT_FALSE(SomeoneListensOn(port));
}

// A coroutine awaiting a request holds it, and the request its transfer: the App's end must end the wait, or
// all three stay behind.
TEST_F(WebRequestLifetimeTest, TheAppsEndCancelsTheRequestsInFlightAndFreesThem) {
    TestHttpServer server;
    server.SetReply("/stalled", Stalled(100));
    auto request = WebRequest::Get(server.Url("/stalled"));
    std::weak_ptr<WebRequest> left = request;
    // Moving the handle in leaves the coroutine as its owner, so `left` expires only if the
    // coroutine is freed. The lambda captures nothing because it is a temporary: captures would be
    // gone once the coroutine had suspended.
    Task<> awaiting = [](std::shared_ptr<WebRequest> request) -> Task<> {
        co_await request->SendAsync();
    }(std::move(request));
    StepUntil([&] { return left.lock()->DownloadedBytes() == 100; });

    app.reset();
    EXPECT_TRUE(awaiting.IsCanceled());
    EXPECT_TRUE(left.expired());
}

}  // namespace
}  // namespace engine::net
