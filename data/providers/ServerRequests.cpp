#include "data/providers/ServerRequests.h"

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include "data/providers/ContentLoadingConfig.h"
#include "data/providers/NetworkMetric.h"
#include "data/providers/ServerAddress.h"
#include "data/providers/ServerRegistry.h"
#include "engine/errors/Errors.h"
#include "engine/loop/Time.h"
#include "engine/net/HttpDate.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/tasks/Await.h"

namespace Orvanta::Core::DataManager::Provider {

namespace {

using engine::DateTime;
using engine::Task;
using engine::net::WebRequest;
using Result = ServerProvider::ServerRequestResult;
using Control = std::shared_ptr<ServerRequestControl>;

// Runs `step` at every poll of the style, from the first poll on, until it returns true.
Task<> Poll(detail::RequestStyle style, std::function<bool()> step) {
    double next = engine::Time::RealtimeSinceStartup() + style.pollSeconds;
    co_await engine::WaitUntil([&] {
        double now = engine::Time::RealtimeSinceStartup();
        if (now < next)
            return false;
        next = now + style.pollSeconds;
        return step();
    });
}

// The response's "Last-Modified" date in UTC; nothing when it is missing or no date.
std::optional<DateTime> LastModified(const WebRequest& request) {
    std::optional<std::string> header = request.GetResponseHeader(ServerProvider::LAST_MODIFIED);
    if (!header)
        return std::nullopt;
    auto time = engine::net::ParseHttpDate(*header);
    if (!time)
        return std::nullopt;
    return DateTime::FromUnixTimeSeconds(time->time_since_epoch().count());
}

// Why a finished request brought no document: its HTTP status, the transfer's error or an empty body.
std::string FailureOf(const WebRequest& request) {
    if (request.Result() == engine::net::WebRequestResult::ProtocolError)
        return "HTTP status " + std::to_string(request.ResponseCode());
    if (!request.IsSuccess())
        return request.Error();
    return "an empty answer";
}

// A request succeeded when it completed with a success status and a body of at least one byte; the body then
// goes to the result as text or bytes. Otherwise the result takes the reason.
bool TakeBody(const WebRequest& request, bool isTextResponse, Result& result) {
    if (!request.IsSuccess() || request.DownloadedBytes() == 0) {
        result.FailureReason = FailureOf(request);
        return false;
    }
    result.IsSuccess = true;
    if (isTextResponse)
        result.ResultString = request.Text();
    else
        result.ResultBytes = request.Bytes();
    return true;
}

engine::net::WebForm PostForm(const PostParameters& fields) {
    engine::net::WebForm form;
    for (const auto& [name, value] : fields) {
        if (const auto* number = std::get_if<std::int32_t>(&value))
            form.AddField(name, std::to_string(*number));
        else if (const auto* text = std::get_if<std::string>(&value))
            form.AddField(name, *text);
        else
            form.AddField(name, "");
    }
    return form;
}

void SetTimeLimit(WebRequest& request, std::int32_t seconds) {
    request.SetTimeout(std::chrono::seconds(seconds));
}

bool EndsTheRequest(ResponseStatus status) {
    return status == ResponseStatus::ClientCanceled || status == ResponseStatus::Error ||
           status == ResponseStatus::Timeout;
}

// The pre-check: a HEAD request for the server's "Last-Modified" date. Records Success or Error, or
// ClientCanceled when the control is cancelled while it runs. Nothing when it did not succeed (the reason
// goes to `failure`) or the server names no date.
Task<std::optional<DateTime>> SendHeadRequest(std::string url, std::int32_t timeout, Control control,
                                              detail::RequestStyle style, std::string& failure) {
    std::shared_ptr<WebRequest> request = WebRequest::Head(url);
    SetTimeLimit(*request, timeout < 1 ? 3 : timeout);
    detail::NetworkMetric metric(url, ServerProvider::HEAD);
    request->Send();
    bool canceled = false;
    co_await Poll(style, [&] {
        canceled = control->ShouldCancel();
        return canceled || request->IsDone();
    });
    if (canceled) {
        control->SetResultStatus(ResponseStatus::ClientCanceled);
        request->Abort();
        metric.StopAborted();
        failure = "cancelled";
        co_return std::nullopt;
    }
    metric.Stop(*request);
    if (!request->IsSuccess()) {
        control->SetResultStatus(ResponseStatus::Error);
        failure = "the pre-check failed: " + FailureOf(*request);
        co_return std::nullopt;
    }
    control->SetResultStatus(ResponseStatus::Success);
    co_return LastModified(*request);
}

// One request of one address, after the pre-check when the control asks for it.
Task<Result> SendSingleRequest(std::string url, ServerRequestParams params, bool isTextResponse,
                               Control control, detail::RequestStyle style) {
    Result result;
    std::optional<DateTime> serverDate;
    if (control && control->IsNeedCheckHeaders()) {
        serverDate =
            co_await SendHeadRequest(url, params.HeadTimeout(), control, style, result.FailureReason);
        if (EndsTheRequest(control->ResultStatus()))
            co_return result;
        // Without a usable date the document cannot be compared, so it is downloaded.
        if (serverDate && control->LastModifiedSaved() >= *serverDate) {
            control->SetResultStatus(ResponseStatus::LastUpdateCanceled);
            result.FailureReason = "unchanged since the saved date";
            co_return result;
        }
        if (control->ShouldCancel()) {
            control->SetResultStatus(ResponseStatus::ClientCanceled);
            result.FailureReason = "cancelled";
            co_return result;
        }
    }

    bool post = control && style.sendsFormAndHeaders && control->IsPostRequest();
    std::shared_ptr<WebRequest> request =
        post ? WebRequest::Post(url, PostForm(*control->PostParams())) : WebRequest::Get(url);
    SetTimeLimit(*request, params.Timeout());
    request->SetMaxBodyBytes(ContentLoading::MaxDownloadBytes());
    detail::NetworkMetric metric(url, post ? ServerProvider::POST : ServerProvider::GET);
    if (control && style.sendsFormAndHeaders && control->IsNeedHeaders())
        for (const auto& [name, value] : *control->HeaderParams())
            request->SetRequestHeader(name, value);
    request->Send();

    float lastProgress = 0;
    bool started = false;
    double waitStart = params.WaitStartDownload();
    double deadline = waitStart > 0 ? engine::Time::RealtimeSinceStartup() + waitStart : -1;
    ResponseStatus stoppedWith = ResponseStatus::None;
    co_await Poll(style, [&] {
        float progress = request->DownloadProgress();
        if (progress > lastProgress)
            started = true;
        if (control && control->ShouldCancel()) {
            stoppedWith = ResponseStatus::ClientCanceled;
            return true;
        }
        if (!started && deadline > 0 && engine::Time::RealtimeSinceStartup() > deadline) {
            stoppedWith = ResponseStatus::NotStarted;
            return true;
        }
        lastProgress = progress;
        if (control)
            control->SetProgress(progress);
        return request->IsDone();
    });
    if (stoppedWith != ResponseStatus::None) {
        request->Abort();
        metric.StopAborted();
        if (control)
            control->SetResultStatus(stoppedWith);
        result.FailureReason = stoppedWith == ResponseStatus::ClientCanceled
                                   ? "cancelled"
                                   : "the download did not start in time";
        co_return result;
    }

    metric.Stop(*request);
    bool succeeded = TakeBody(*request, isTextResponse, result);
    if (control) {
        if (succeeded && serverDate)
            control->SetLastModifiedSaved(*serverDate);
        control->SetResultStatus(succeeded ? ResponseStatus::Success : ResponseStatus::Error);
    }
    co_return result;
}

// Notes in the control which host failed and why, or which one answered.
void Record(const Control& control, const std::string& host, const Result& result) {
    if (!control)
        return;
    if (result.IsSuccess)
        control->SetAnsweringHost(host);
    else
        control->AddFailure({host, result.FailureReason});
}

Task<Result> SendRequestForCurrentHost(ServerRequestParams params, bool isTextResponse, Control control,
                                       detail::RequestStyle style) {
    auto service = detail::ServerRegistry::Current().Require(params.ServiceId());
    const std::string host = ServerProvider::GetDatabaseCurrentHost(params.ServiceId());
    std::string url =
        detail::RequestAddress(host, service->DbPrefix, service->DbPostfix, params.Url(), isTextResponse);
    Result result = co_await SendSingleRequest(std::move(url), params, isTextResponse, control, style);
    Record(control, host, result);
    co_return result;
}

// The hosts one after another, read by position at every step. A cancelled control stops the walk before the
// next host is asked.
Task<Result> SendRequestForAllHosts(ServerRequestParams params, bool isTextResponse, Control control,
                                    detail::RequestStyle style) {
    Result result;
    auto service = detail::ServerRegistry::Current().Require(params.ServiceId());
    for (std::size_t i = 0; i < service->Hosts.size(); ++i) {
        if (control && control->ShouldCancel()) {
            control->SetResultStatus(ResponseStatus::ClientCanceled);
            break;
        }
        std::string host = service->Hosts[i];
        std::string url =
            detail::RequestAddress(host, service->DbPrefix, service->DbPostfix, params.Url(), isTextResponse);
        result = co_await SendSingleRequest(std::move(url), params, isTextResponse, control, style);
        Record(control, host, result);
        if (result.IsSuccess) {
            ServerProvider::SetCurrentHost(host, params.ServiceId());
            ServerProvider::OnSuccessHost().Invoke(host);
            co_return result;
        }
    }
    co_return result;
}

}  // namespace

namespace detail {

Task<Result> SendRequest(ServerRequestParams requestParams, bool isTextResponse, Control control,
                         RequestStyle style) {
    if (control)
        control->BeginRequest();
    switch (requestParams.UrlType()) {
        case ServerPathType::Clear: {
            std::string url = requestParams.Url();
            Result result = co_await SendSingleRequest(url, requestParams, isTextResponse, control, style);
            Record(control, url, result);
            co_return result;
        }
        case ServerPathType::CurrentHost:
            co_return co_await SendRequestForCurrentHost(std::move(requestParams), isTextResponse,
                                                         std::move(control), style);
        case ServerPathType::AllHosts:
            co_return co_await SendRequestForAllHosts(std::move(requestParams), isTextResponse,
                                                      std::move(control), style);
    }
    throw engine::ArgumentError("[ServerProvider] No such path type " +
                                std::to_string(static_cast<int>(requestParams.UrlType())));
}

}  // namespace detail

void ServerProvider::SendRequestWithoutCoroutine(std::string url, std::int32_t timeout, bool isTextResponse,
                                                 std::shared_ptr<ServerRequestControl> requestControl,
                                                 EndCallback endCallback) {
    Result result;
    std::shared_ptr<WebRequest> request = WebRequest::Get(std::move(url));
    SetTimeLimit(*request, timeout);
    bool canceled = false;
    request->SendBlocking([&] {
        if (!requestControl)
            return true;
        requestControl->SetProgress(request->DownloadProgress());
        canceled = requestControl->ShouldCancel();
        return !canceled;
    });
    if (!canceled && TakeBody(*request, isTextResponse, result) && requestControl)
        if (std::optional<DateTime> date = LastModified(*request))
            requestControl->SetLastModifiedSaved(*date);
    if (endCallback)
        endCallback(result);
}

}  // namespace Orvanta::Core::DataManager::Provider
