#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/HttpHeaders.h"

namespace engine::net::testing {

// What the test server answers on one path, to every method (a HEAD gets the headers only). Built in a chain:
// TestReply().Body("x").Header("Last-Modified", date).
struct TestReply {
    int status = 200;
    std::string body;
    // Sent as given; a "Content-Type" here replaces the default "text/plain".
    std::vector<std::pair<std::string, std::string>> headers;
    // Waited before anything of the answer is sent.
    std::chrono::milliseconds delay{0};
    // A cut-off body: "Content-Length" announces the whole body, only this many bytes are sent, then the
    // server waits `stall` and closes the connection.
    std::optional<std::size_t> cutAfter;
    std::chrono::milliseconds stall{0};

    TestReply& Status(int value) {
        status = value;
        return *this;
    }
    TestReply& Body(std::string value) {
        body = std::move(value);
        return *this;
    }
    TestReply& Header(std::string name, std::string value) {
        headers.emplace_back(std::move(name), std::move(value));
        return *this;
    }
    TestReply& Delay(std::chrono::milliseconds value) {
        delay = value;
        return *this;
    }
    TestReply& CutAfter(std::size_t bytes, std::chrono::milliseconds stallThen = {}) {
        cutAfter = bytes;
        stall = stallThen;
        return *this;
    }
};

// A request as the server received it.
struct RecordedRequest {
    std::string method;
    std::string path;    // without the query
    std::string target;  // the path with the query, as sent
    HttpHeaders headers;
    std::string body;
};

// A real HTTP server on 127.0.0.1 at a port the system picks, for tests. A test sets the answer of each path;
// any other path gets 404. The server records every request. Its waits (delays, stalls) are real waits on the
// server's own threads that end early when the server stops, so a test never waits for them. Stopping (or
// destroying) the server closes its port and joins all its threads. Every connection is closed after one
// answer.
class TestHttpServer {
  public:
    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int Port() const;
    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(std::string_view path) const;

    void SetReply(std::string path, TestReply reply);

    // How many requests of that method came for that path (without the query).
    int RequestCount(std::string_view method, std::string_view path) const;
    std::vector<RecordedRequest> Requests() const;

    void Stop();

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine::net::testing
