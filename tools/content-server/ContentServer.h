#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Quintavo::Content {

// Ways the server can be told to fail, for tests of the game's transport. They apply to every request
// whose path contains `onlyPaths` (every request when it is empty), and with `times` above 0 only to that
// many of them: the server recovers after.
struct Misbehaviour {
    std::chrono::milliseconds delay{0};  // waited before answering
    int failStatus = 0;                  // answer with this status (500, say) and no document
    bool truncate = false;               // announce the whole body, send half, then close the connection
    bool drop = false;                   // close the connection before any of the body
    bool wrongPassphrase = false;        // encrypted documents come encrypted with another pass phrase
    bool garbage = false;                // answer random bytes
    bool redirectLoop = false;           // answer with a redirect to the same path
    std::uint64_t oversize = 0;          // answer a body of this many Base64 letters
    int times = 0;
    std::string onlyPaths;
};

struct ContentServerOptions {
    std::filesystem::path root;  // a tree written by quintavo-content
    int port = 0;                // 0: a free port the system picks
    Misbehaviour misbehaviour;
    // Where each request's log line goes (one line, with the client headers); standard output by default.
    std::function<void(const std::string&)> log;
};

// A content server on 127.0.0.1 that serves a compiled tree as any static web server would: GET and HEAD of
// its files with "Last-Modified" (the file's time), "If-Modified-Since" (304), "Content-Length", a folder's
// folder document, 404 for what does not exist. It logs every request and can be told to misbehave.
// Requests run on its own threads; it stops when destroyed.
class ContentServer {
  public:
    // Throws std::runtime_error when the port cannot be bound.
    explicit ContentServer(ContentServerOptions options);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    int Port() const;
    // "http://127.0.0.1:<port>/".
    std::string BaseUrl() const;
    void SetMisbehaviour(Misbehaviour misbehaviour);
    // Blocks until the server has stopped.
    void Wait();
    // Stops answering; callable from any thread.
    void Stop();

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Quintavo::Content
