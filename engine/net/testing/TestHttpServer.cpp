/*
 * Answers HTTP requests with prepared replies and records what arrived. The constructor binds a
 * port, starts a listening thread and returns once the accept loop runs; from then on the test's
 * thread and four workers share the replies, the records and the stop flag under one mutex.
 * Stopping sets the flag, wakes the workers that are waiting, then ends the listener and joins it,
 * in that order, because a sleeping worker would hold up the join.
 */
#include "engine/net/testing/TestHttpServer.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace engine::net::testing {

struct TestHttpServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = -1;
    // Lets the constructor's wait end even if listening fails at once and the server never reports
    // that it runs.
    std::atomic<bool> listenEnded{false};

    // Guards `stopping`, `replies` and `requests`.
    mutable std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, TestReply, std::less<>> replies;
    std::vector<RecordedRequest> requests;

    // Waits the duration, or until the server stops.
    void Wait(std::chrono::milliseconds duration) {
        // The wait releases the mutex while it sleeps, so other requests are still answered. Once
        // the server is stopping it returns immediately.
        std::unique_lock lock(mutex);
        stopped.wait_for(lock, duration, [this] { return stopping; });
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        RecordedRequest record{request.method, request.path, request.target, {}, request.body};
        for (const auto& [name, value] : request.headers)
            record.headers.Add(name, value);
        // Copied out so that the lock is free again before Wait, which takes the same mutex and
        // would otherwise deadlock. The request is recorded before the delay, so a test can see it
        // while its answer is still held back.
        std::optional<TestReply> reply;
        {
            std::lock_guard lock(mutex);
            requests.push_back(std::move(record));
            if (auto found = replies.find(request.path); found != replies.end())
                reply = found->second;
        }
        if (!reply) {
            response.status = 404;
            response.set_content("No reply set for " + request.path, "text/plain");
            return;
        }

        Wait(reply->delay);
        response.status = reply->status;
        std::string contentType = "text/plain";
        for (const auto& [name, value] : reply->headers) {
            // The content type is handed over together with the body below, so it is kept out of
            // the other headers.
            if (EqualsIgnoringAsciiCase(name, "Content-Type"))
                contentType = value;
            else
                response.set_header(name, value);
        }
        if (!reply->cutAfter) {
            response.set_content(reply->body, contentType);
            return;
        }
        // The provider runs after this method has returned, so it shares ownership of the body.
        auto body = std::make_shared<std::string>(reply->body);
        size_t cut = std::min(*reply->cutAfter, body->size());
        auto stall = reply->stall;
        response.set_content_provider(
            body->size(), contentType,
            [this, body, cut, stall](size_t offset, size_t length, httplib::DataSink& sink) {
                // Called again with the offset reached so far. With a cut at 400 of 1000 bytes,
                // the call at offset 0 writes at most 400, and the one at offset 400 goes on to
                // the stall.
                if (offset < cut)
                    return sink.write(body->data() + offset, std::min(length, cut - offset));
                Wait(stall);
                return false;  // closes the connection
            });
    }
};

TestHttpServer::TestHttpServer() : _impl(std::make_unique<Impl>()) {
    Impl& impl = *_impl;
    // With four workers, a stalled answer does not block the next request. The server takes
    // ownership of the pool.
    impl.server.new_task_queue = [] { return new httplib::ThreadPool(4); };
    impl.server.set_keep_alive_max_count(1);
    auto answer = [&impl](const httplib::Request& request, httplib::Response& response) {
        impl.Answer(request, response);
    };
    impl.server.Get(".*", answer);  // GET and HEAD
    impl.server.Post(".*", answer);
    impl.server.Put(".*", answer);
    impl.server.Patch(".*", answer);
    impl.server.Delete(".*", answer);
    impl.server.Options(".*", answer);

    impl.port = impl.server.bind_to_any_port("127.0.0.1");
    if (impl.port < 0)
        throw std::runtime_error("The test HTTP server could not bind to 127.0.0.1.");
    // The port is already bound here, so it is known before the thread starts.
    impl.thread = std::thread([&impl] {
        impl.server.listen_after_bind();
        impl.listenEnded = true;
    });
    // Stop only takes effect once the accept loop runs; it starts within moments.
    while (!impl.server.is_running() && !impl.listenEnded)
        std::this_thread::yield();
}

TestHttpServer::~TestHttpServer() {
    Stop();
}

int TestHttpServer::Port() const {
    return _impl->port;
}

std::string TestHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(_impl->port) + std::string(path);
}

void TestHttpServer::SetReply(std::string path, TestReply reply) {
    std::lock_guard lock(_impl->mutex);
    _impl->replies.insert_or_assign(std::move(path), std::move(reply));
}

int TestHttpServer::RequestCount(std::string_view method, std::string_view path) const {
    std::lock_guard lock(_impl->mutex);
    return static_cast<int>(
        std::count_if(_impl->requests.begin(), _impl->requests.end(),
                      [&](const auto& request) { return request.method == method && request.path == path; }));
}

std::vector<RecordedRequest> TestHttpServer::Requests() const {
    std::lock_guard lock(_impl->mutex);
    return _impl->requests;
}

void TestHttpServer::Stop() {
    {
        std::lock_guard lock(_impl->mutex);
        if (_impl->stopping)
            return;
        // Set under the mutex so that a worker cannot miss it between testing the flag and falling
        // asleep. A second call returns above, since a thread can be joined only once.
        _impl->stopping = true;
    }
    _impl->stopped.notify_all();
    _impl->server.stop();
    _impl->thread.join();
}

}  // namespace engine::net::testing
