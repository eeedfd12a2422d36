/*
 * Answers HTTP requests from a compiled tree on loopback, or spoils the answers as told. The
 * constructor binds the port and starts a listening thread; pool workers then run Answer, which
 * takes a copy of the current misbehaviour, waits out its delay, resolves the path and either
 * fails in the chosen way or hands over to ServeFile. One mutex guards the misbehaviour and the
 * stop flag, which the workers share with the caller's thread. Stop wakes delayed workers and ends
 * listening, and Wait joins the listening thread, so Stop has to come before Wait can return.
 */
#include "tools/content-server/ContentServer.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <ctime>
#include <fstream>
#include <iostream>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "data/crypto/AESHelper.h"
#include "engine/net/HttpDate.h"
#include "tools/content-server/ServedPath.h"
#include "tools/content/ContentPaths.h"

namespace Quintavo::Content {

namespace fs = std::filesystem;
using Orvanta::Core::DataManager::AESHelper;

namespace {

// Formats the time as HTTP wants it, in UTC. The name tables keep the day and month in English
// whatever the locale: midnight on 5 January 2026 has tm_wday 1, tm_mon 0 and tm_year 126, which
// gives "Mon, 05 Jan 2026 00:00:00 GMT".
std::string HttpDate(std::chrono::system_clock::time_point time) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    // The reentrant form, since several workers may format a date at once and gmtime shares one
    // buffer.
    gmtime_r(&seconds, &utc);
    static const char* const Days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", Days[utc.tm_wday], utc.tm_mday,
                  Months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The document encrypted with a pass phrase other than the configured one, when it is an encrypted
// document; otherwise unchanged.
std::string UnderWrongPassphrase(const std::string& body) {
    std::string plain;
    // Whether the document is encrypted is found by trying: a body that does not decrypt, such as
    // a picture, is returned as it came.
    try {
        plain = AESHelper::DecryptTheme(body);
    } catch (const std::exception&) {
        return body;
    }
    if (plain.empty())
        return body;
    std::string other = AESHelper::Config().ThemePassphrase;
    std::reverse(other.begin(), other.end());
    // A pass phrase that reads the same backwards would still be the right one after the reversal:
    // "abba" stays "abba", so it becomes "abba~".
    if (other == AESHelper::Config().ThemePassphrase)
        other += '~';
    return AESHelper::EncryptAes(plain, other);
}

std::string RandomBytes(size_t count) {
    std::random_device source;
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(source() & 0xFF);
    return bytes;
}

std::string ContentType(const fs::path& file, const std::string& body) {
    // Judged by the leading bytes and not by the file's name; rfind from position 0 compares only
    // the start of the body.
    if (body.rfind("\x89PNG", 0) == 0)
        return "image/png";
    if (file.filename() == ContentPaths::ServersList)
        return "application/json";
    return "application/octet-stream";
}

}  // namespace

// Lives behind a pointer, so the handlers and the listening thread can hold a reference to it that
// stays valid until the server is destroyed.
struct ContentServer::Impl {
    ContentServerOptions options;
    httplib::Server server;
    std::thread thread;
    int port = -1;
    // Guards misbehaviour and stopped. It is not held while an answer is built or logged.
    std::mutex mutex;
    // A delay ends early when the server stops, so that stopping never waits for it.
    std::condition_variable stopping;
    bool stopped = false;
    Misbehaviour misbehaviour;
    // Lets the constructor stop waiting when listening ends before the server was ever seen
    // running.
    std::atomic<bool> listenEnded{false};

    // Called on the worker threads, possibly several at once, so a callback that keeps the lines
    // has to do its own locking.
    void Log(const std::string& line) {
        if (options.log)
            options.log(line);
        else
            std::cout << line << std::endl;
    }

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

    // How to answer the request: as told for a path it applies to, while its count lasts; else plainly.
    Misbehaviour For(const httplib::Request& request) {
        std::lock_guard lock(mutex);
        // A request on another path returns before the count is touched.
        if (!misbehaviour.onlyPaths.empty() && request.path.find(misbehaviour.onlyPaths) == std::string::npos)
            return {};
        // Copied before the count drops, so the last counted request still misbehaves. With times
        // 2 the first request leaves 1, the second leaves 0 and clears the setting, and the third
        // is served plainly. A count of 0 is not counted down and lasts until replaced.
        Misbehaviour now = misbehaviour;
        if (misbehaviour.times > 0 && --misbehaviour.times == 0)
            misbehaviour = {};
        return now;
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        // Taken before the path is resolved, so a matching request uses up one count even if it
        // ends as 400 or 404.
        const Misbehaviour now = For(request);
        if (now.delay.count() > 0) {
            std::unique_lock lock(mutex);
            // Waiting releases the mutex, so other requests go on meanwhile. The predicate also
            // covers a stop that came before the wait began.
            stopping.wait_for(lock, now.delay, [this] { return stopped; });
        }

        // Path checks come before the told failures, so a refused or missing path keeps its 400 or
        // 404 whatever the misbehaviour. Among several failures set together the first branch
        // below wins: a status beats a redirect, which beats garbage.
        auto served = ServedPath::Resolve(options.root, request.path);
        if (served.kind == ServedPath::Kind::Refused) {
            response.status = 400;
            response.set_content("refused path\n", "text/plain");
        } else if (served.kind == ServedPath::Kind::Missing) {
            response.status = 404;
            response.set_content("not found\n", "text/plain");
        } else if (now.failStatus != 0) {
            response.status = now.failStatus;
            response.set_content("failing as told\n", "text/plain");
        } else if (now.redirectLoop) {
            response.set_redirect(request.path);
        } else if (now.garbage) {
            response.status = 200;
            response.set_content(RandomBytes(4096), "application/octet-stream");
        } else if (now.oversize > 0) {
            response.status = 200;
            response.set_content_provider(
                now.oversize, "application/octet-stream", [](size_t, size_t length, httplib::DataSink& sink) {
                    // Called again until the announced size is reached, at most 64 KiB a time:
                    // 300000 bytes go out as four blocks of 65536 and one of 37856. The block is
                    // static because the provider runs after this handler has returned.
                    static const std::string letters(64 * 1024, 'A');
                    return sink.write(letters.data(), std::min(length, letters.size()));
                });
        } else {
            ServeFile(request, response, served.file, now);
        }
        // Written before the body is sent, so a truncated or dropped answer is logged with status
        // 200 too.
        std::string line = "[content-server] " + request.method + " " + request.path + " " +
                           std::to_string(response.status) + " X-Client-Id=" +
                           (request.has_header("X-Client-Id") ? request.get_header_value("X-Client-Id") : "-") +
                           " X-Session-Id=" +
                           (request.has_header("X-Session-Id") ? request.get_header_value("X-Session-Id") : "-");
        Log(line);
    }

    void ServeFile(const httplib::Request& request, httplib::Response& response, const fs::path& file,
                   const Misbehaviour& now) {
        // Cut to whole seconds because HTTP dates carry no fraction. Otherwise a file changed at
        // half past a second would look newer than its own Last-Modified and would not give a 304.
        auto modified = std::chrono::time_point_cast<std::chrono::seconds>(
            fs::file_time_type::clock::to_sys(fs::last_write_time(file)));
        response.set_header("Last-Modified", HttpDate(modified));
        if (request.has_header("If-Modified-Since")) {
            auto since = engine::net::ParseHttpDate(request.get_header_value("If-Modified-Since"));
            // An unreadable date gives no value and leads to the full document. An equal date
            // counts as unchanged, and this 304 comes before the wrong pass phrase, truncate and
            // drop are looked at.
            if (since && modified <= *since) {
                response.status = 304;
                return;
            }
        }
        std::string body = ReadFile(file);
        if (now.wrongPassphrase)
            body = UnderWrongPassphrase(body);
        std::string type = ContentType(file, body);
        response.status = 200;
        if (!now.truncate && !now.drop) {
            response.set_content(body, type);
            return;
        }
        // Shared with the provider, which httplib calls after this function has returned and its
        // locals are gone.
        auto shared = std::make_shared<std::string>(std::move(body));
        // For a body of 1000 bytes, truncate sends 500 and then fails, while drop fails at offset
        // 0. The full 1000 is announced in both cases, so the client can tell that bytes are
        // lacking.
        size_t cut = now.drop ? 0 : shared->size() / 2;
        response.set_content_provider(shared->size(), type,
                                      [shared, cut](size_t offset, size_t length, httplib::DataSink& sink) {
                                          if (offset < cut)
                                              return sink.write(shared->data() + offset, std::min(length, cut - offset));
                                          return false;  // closes the connection
                                      });
    }
};

ContentServer::ContentServer(ContentServerOptions options) : _impl(std::make_unique<Impl>()) {
    Impl& impl = *_impl;
    impl.options = std::move(options);
    impl.misbehaviour = impl.options.misbehaviour;
    // A delayed request holds its worker, so several are needed for other requests to be answered
    // meanwhile. httplib takes ownership of the pool.
    impl.server.new_task_queue = [] { return new httplib::ThreadPool(8); };
    // httplib sends HEAD requests through the Get handlers as well, so they take the same path and
    // are logged too.
    impl.server.Get(".*", [&impl](const httplib::Request& request, httplib::Response& response) {
        impl.Answer(request, response);
    });
    // The cross-promotion service's sync and metrics are form posts; the stand-in answers them as reads.
    impl.server.Post(".*", [&impl](const httplib::Request& request, httplib::Response& response) {
        impl.Answer(request, response);
    });
    impl.port = impl.options.port == 0 ? impl.server.bind_to_any_port("127.0.0.1")
                                       : (impl.server.bind_to_port("127.0.0.1", impl.options.port)
                                              ? impl.options.port
                                              : -1);
    // Thrown before the thread exists, so there is nothing to join when construction fails.
    if (impl.port < 0)
        throw std::runtime_error("the content server could not bind to 127.0.0.1" +
                                 (impl.options.port ? ":" + std::to_string(impl.options.port) : std::string()));
    impl.thread = std::thread([&impl] {
        impl.server.listen_after_bind();
        impl.listenEnded = true;
    });
    // Returns only once the server is running or has given up, because httplib's stop has no
    // running server to end before that.
    while (!impl.server.is_running() && !impl.listenEnded)
        std::this_thread::yield();
}

ContentServer::~ContentServer() {
    // Stop first: Wait alone would block for as long as the server listens.
    Stop();
    Wait();
}

int ContentServer::Port() const {
    return _impl->port;
}

std::string ContentServer::BaseUrl() const {
    return _impl->BaseUrl();
}

void ContentServer::SetMisbehaviour(Misbehaviour misbehaviour) {
    // Replaces the setting whole, its count included. Requests that have already taken their copy
    // finish under the old one.
    std::lock_guard lock(_impl->mutex);
    _impl->misbehaviour = std::move(misbehaviour);
}

void ContentServer::Wait() {
    // After a first join the thread is no longer joinable, so the destructor's call returns at
    // once when the owner has already waited.
    if (_impl->thread.joinable())
        _impl->thread.join();
}

void ContentServer::Stop() {
    {
        // Set under the mutex so that a worker between testing the flag and going to sleep cannot
        // miss the wake-up.
        std::lock_guard lock(_impl->mutex);
        _impl->stopped = true;
    }
    // Delayed workers are woken as well, since listening ends only after the pool's workers have
    // finished.
    _impl->stopping.notify_all();
    _impl->server.stop();
}

}  // namespace Quintavo::Content
