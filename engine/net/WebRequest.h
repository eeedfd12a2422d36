#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Bytes.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequestSpec.h"
#include "engine/net/WebResponse.h"
#include "engine/tasks/AsyncOperation.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace engine::net {

namespace detail {
class CurlTransfer;
class TransferThread;
}  // namespace detail

// One HTTP(S) request, or the read of a `file://` address, over libcurl. Made by a factory, set up, then sent
// once. Send runs it on the App's transfer thread and completes it on the main thread at the start of a
// frame; it is an AsyncOperation, so routines yield it and tasks await it (AwaitOperation), and SendAsync is
// the task form. SendBlocking runs it on the calling thread instead. Redirects are followed (at most 10, to
// http and https only). Everything but SendBlocking is for the main thread.
//
// Dropping the last handle of a running request aborts it. When the App ends, every request it still runs
// is aborted and its SendAsync task ends as cancelled, so the coroutines awaiting it unwind and free it.
class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
    struct Key {};

  public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Head(std::string url);
    // A POST of URL-encoded form fields.
    static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);
    // A request with any method and a raw body; the content type, when given, becomes the "Content-Type"
    // header.
    static std::shared_ptr<WebRequest> Create(std::string method, std::string url, std::string body = {},
                                              std::string contentType = {});

    WebRequest(Key, std::string method, std::string url);
    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& Method() const { return _spec.method; }
    const std::string& Url() const { return _spec.url; }

    // Before sending. The time limit covers the whole request; zero (the default) or less means none. A
    // header name or value with a line break (or a name with a colon) throws ArgumentError.
    void SetTimeout(std::chrono::milliseconds limit);
    // The largest body accepted; a response that announces more, or brings more, is cut off and ends as a
    // connection error "too large: ...". Zero (the default) means no limit.
    void SetMaxBodyBytes(std::uint64_t limit);
    void SetRequestHeader(std::string name, std::string value);

    // Starts the request without waiting for it. Throws InvalidOperationError when it was sent already.
    void Send();
    // Sends and completes once the request is done, whatever its outcome. A cancelled token aborts the
    // request and the task ends as cancelled.
    Task<> SendAsync(CancellationToken token = {});
    // Runs the request on the calling thread and returns when it is done. `keepGoing`, when given, is called
    // on this thread while the request runs (often while data flows, about once a second otherwise);
    // returning false aborts the request.
    void SendBlocking(std::function<bool()> keepGoing = {});
    // Ends a running request at once as a connection error "Request aborted"; does nothing otherwise.
    void Abort();

    bool IsDone() const override { return _stage == Stage::Done; }
    float Progress() const override { return DownloadProgress(); }
    // The fraction of the body received, 0 to 1: 0 while the body's length is unknown, 1 once the request has
    // succeeded.
    float DownloadProgress() const;
    std::uint64_t DownloadedBytes() const;

    // After the request is done:
    WebRequestResult Result() const { return _response.result; }
    bool IsSuccess() const { return _response.result == WebRequestResult::Success; }
    const std::string& Error() const { return _response.error; }
    long ResponseCode() const { return _response.code; }
    const std::string& Text() const { return _response.body; }
    io::Bytes Bytes() const { return io::Bytes(_response.body.begin(), _response.body.end()); }
    std::optional<std::string> GetResponseHeader(std::string_view name) const {
        return _response.headers.Find(name);
    }
    const HttpHeaders& ResponseHeaders() const { return _response.headers; }

  private:
    enum class Stage { Unsent, Running, Done };

    void BeginSend();
    // Done with the response; the SendAsync task ends as cancelled when `cancel` is set, else succeeds.
    void Complete(WebResponse response, bool cancel = false);
    // The App ends while the request runs: it is aborted and its task cancelled.
    void EndWithApp();

    detail::WebRequestSpec _spec;
    Stage _stage = Stage::Unsent;
    std::shared_ptr<detail::CurlTransfer> _transfer;
    std::weak_ptr<detail::TransferThread> _thread;
    bool _blocking = false;
    std::optional<TaskCompletionSource<>> _finished;
    WebResponse _response;
    float _finalProgress = 0.0f;
    std::uint64_t _finalBytes = 0;
};

}  // namespace engine::net
