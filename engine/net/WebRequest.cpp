/*
 * Takes a request once through the stages Unsent, Running and Done. Send hands the transfer to the
 * App's transfer thread, whose callback posts the response back to the main thread; SendBlocking
 * runs it in the calling thread. Response, abort and App teardown all end in Complete, which acts
 * only while the stage is Running, so the first of them wins. Callbacks hold weak pointers, so a
 * pending send does not keep the request alive.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>

#include "engine/errors/Errors.h"
#include "engine/loop/App.h"
#include "engine/net/CurlTransfer.h"
#include "engine/net/TransferThread.h"
#include "engine/tasks/MainThreadQueue.h"

namespace engine::net {
namespace {

// A line break would end the header line early, and a colon would end the name. The explicit
// lengths 4 and 3 keep the NUL in the search set, since a view made from the bare literal would
// stop before it.
void CheckHeaderText(std::string_view text, bool isName) {
    if (text.find_first_of(isName ? std::string_view("\r\n:\0", 4) : std::string_view("\r\n\0", 3)) !=
        std::string_view::npos)
        throw ArgumentError("Invalid characters in the request header \"" + std::string(text) + "\"");
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(Key{}, "GET", std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Head(std::string url) {
    return std::make_shared<WebRequest>(Key{}, "HEAD", std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    return Create("POST", std::move(url), form.Encode(), WebForm::kContentType);
}

std::shared_ptr<WebRequest> WebRequest::Create(std::string method, std::string url, std::string body,
                                               std::string contentType) {
    auto request = std::make_shared<WebRequest>(Key{}, std::move(method), std::move(url));
    request->_spec.body = std::move(body);
    if (!contentType.empty())
        request->SetRequestHeader("Content-Type", std::move(contentType));
    return request;
}

WebRequest::WebRequest(Key, std::string method, std::string url) {
    _spec.method = std::move(method);
    _spec.url = std::move(url);
}

WebRequest::~WebRequest() {
    // A blocking send leaves _thread empty, so only a transfer handed to the transfer thread is
    // cancelled here.
    if (_stage == Stage::Running)
        if (auto thread = _thread.lock())
            thread->Cancel(_transfer);
}

void WebRequest::SetTimeout(std::chrono::milliseconds limit) {
    _spec.timeout = limit;
}

void WebRequest::SetMaxBodyBytes(std::uint64_t limit) {
    _spec.maxBodyBytes = limit;
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    CheckHeaderText(name, true);
    CheckHeaderText(value, false);
    _spec.headers.Add(std::move(name), std::move(value));
}

void WebRequest::BeginSend() {
    // Throws before anything changes, so a second send leaves the running transfer and its task
    // untouched.
    if (_stage != Stage::Unsent)
        throw InvalidOperationError("The web request was already sent: " + _spec.url);
    _transfer = std::make_shared<detail::CurlTransfer>(_spec);
    _stage = Stage::Running;
}

void WebRequest::Send() {
    if (!IsMainThread())
        throw InvalidOperationError(
            "WebRequest::Send runs on the main thread; other threads use SendBlocking.");
    auto thread = detail::TransferThread::OfCurrentApp();
    BeginSend();
    _thread = thread;
    _finished.emplace();
    std::weak_ptr<WebRequest> self = weak_from_this();
    std::weak_ptr<MainThreadQueue> queue = CurrentMainThreadQueue();
    // This callback runs on the transfer thread, so it only posts; the request itself is touched
    // in the posted function. If the queue or the request is gone by then, the response is
    // dropped.
    thread->Start(_transfer, [self, queue](WebResponse response) {
        if (auto mainQueue = queue.lock())
            mainQueue->Post([self, response = std::move(response)]() mutable {
                if (auto request = self.lock())
                    request->Complete(std::move(response));
            });
    });
    // The App drops its loop items when it ends (at once when it is ending already): the guard then ends the
    // request, whose response would otherwise never come.
    struct TeardownGuard {
        std::weak_ptr<WebRequest> request;
        ~TeardownGuard() {
            if (auto running = request.lock())
                running->EndWithApp();
        }
    };
    auto guard = std::make_shared<TeardownGuard>();
    guard->request = self;
    // The item holds the guard, so dropping the item destroys it. After a normal finish EndWithApp
    // finds the stage Done and does nothing.
    App::Current().AddLoopItem(LoopPhase::EarlyUpdate, [guard] {
        auto request = guard->request.lock();
        return request && !request->IsDone();
    });
}

Task<> WebRequest::SendAsync(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    Send();
    // The frame keeps no handle on the request: dropping the request ends this task as cancelled.
    Task<> finished = _finished->GetTask();
    std::weak_ptr<WebRequest> self = weak_from_this();
    // Cancelling the token sends Abort to the main thread; Abort completes the request, which lets
    // the await below resume.
    CancellationRegistration registration = token.Register([self] {
        RunOnMainThread([self] {
            if (auto request = self.lock())
                request->Abort();
        });
    });
    co_await finished;
    // Abort finishes the task with a plain result, so this check is what makes a cancelled token
    // end the call as cancelled.
    token.ThrowIfCancellationRequested();
}

void WebRequest::SendBlocking(std::function<bool()> keepGoing) {
    BeginSend();
    _blocking = true;
    _transfer->SetKeepGoing(std::move(keepGoing));
    CURLcode code = curl_easy_perform(_transfer->Handle());
    Complete(_transfer->Finish(code));
}

void WebRequest::Abort() {
    if (_stage != Stage::Running)
        return;
    // curl_easy_perform is still using the transfer at this point, so it is only flagged;
    // completing here would release it in the middle of the call.
    if (_blocking) {
        _transfer->RequestAbort();  // called from the blocking send's own keep-going check
        return;
    }
    if (auto thread = _thread.lock())
        thread->Cancel(_transfer);
    Complete(detail::AbortedResponse());
}

float WebRequest::DownloadProgress() const {
    switch (_stage) {
        case Stage::Unsent:
            return 0.0f;
        case Stage::Running:
            return _transfer->Fraction();
        case Stage::Done:
            return _finalProgress;
    }
    return 0.0f;
}

std::uint64_t WebRequest::DownloadedBytes() const {
    return _stage == Stage::Running ? _transfer->ReceivedBytes() : _finalBytes;
}

void WebRequest::EndWithApp() {
    if (_stage != Stage::Running)
        return;
    if (auto thread = _thread.lock())
        thread->Cancel(_transfer);
    // The flag ends a waiting task as cancelled, where Abort would end it with a result.
    Complete(detail::AbortedResponse(), true);
}

void WebRequest::Complete(WebResponse response, bool cancel) {
    if (_stage != Stage::Running)
        return;  // aborted before the response arrived
    // Both figures come from the transfer, so they are read before it is released. After a failure
    // the progress stays at the fraction reached.
    _finalBytes = _transfer->ReceivedBytes();
    _finalProgress = response.result == WebRequestResult::Success ? 1.0f : _transfer->Fraction();
    _response = std::move(response);
    _transfer.reset();
    // The stage changes before the task is completed, so code resumed by the task sees the request
    // as done.
    _stage = Stage::Done;
    // After a blocking send _finished is empty and there is no task to complete.
    if (_finished && cancel)
        _finished->TrySetCanceled();
    else if (_finished)
        _finished->TrySetResult();
}

}  // namespace engine::net
