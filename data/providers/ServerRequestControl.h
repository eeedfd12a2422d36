#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/tools/OrderedDictionary.h"
#include "engine/time/DateTime.h"

namespace Orvanta::Core::DataManager::Provider {

// The outcome of a server request, as its control records it.
enum class ResponseStatus : std::uint8_t {
    None = 0,
    // The pre-check found the saved date not older than the server's; nothing was downloaded.
    LastUpdateCanceled = 1,
    // The caller set ShouldCancel; the request was aborted.
    ClientCanceled = 2,
    // The download did not start within WaitStartDownload seconds; the request was aborted.
    NotStarted = 3,
    // The request finished without success, a time limit included.
    Error = 4,
    // Not written: a request stopped by its time limit reports Error.
    Timeout = 5,
    Success = 6,
};

// A form field's value: absent (sent as the empty text), a 32-bit integer (its decimal text) or a text.
using PostValue = std::variant<std::monostate, std::int32_t, std::string>;
using PostParameters = Tools::OrderedDictionary<std::string, PostValue>;
using HeaderParameters = Tools::OrderedDictionary<std::string, std::string>;

// One host's failed try of a request: the host (for a complete address, the address) and why it failed.
struct RequestFailure {
    std::string host;
    std::string reason;

    bool operator==(const RequestFailure&) const = default;
};

// The caller's handle of one server request, shared with the provider while it runs: the provider writes the
// progress, the outcome and, after a download with the pre-check, the server's "Last-Modified" date; the
// caller may cancel. Main thread only, except that the blocking request may run on another thread: the
// progress and the cancel flag may then be used from both.
class ServerRequestControl {
  public:
    // The download's share received, 0 to 1, as last polled while the request ran.
    float Progress() const { return _progress.load(); }
    void SetProgress(float progress) { _progress.store(progress); }

    bool ShouldCancel() const { return _shouldCancel.load(); }
    void SetShouldCancel(bool shouldCancel) { _shouldCancel.store(shouldCancel); }

    // Form fields in the order they were added; when present, the request is a POST of them.
    const std::optional<PostParameters>& PostParams() const { return _postParams; }
    void SetPostParams(std::optional<PostParameters> postParams) { _postParams = std::move(postParams); }
    bool IsPostRequest() const { return _postParams.has_value(); }

    // Request headers; when present, each is set on the request.
    const std::optional<HeaderParameters>& HeaderParams() const { return _headerParams; }
    std::optional<HeaderParameters>& HeaderParams() { return _headerParams; }
    void SetHeaderParams(std::optional<HeaderParameters> headerParams) {
        _headerParams = std::move(headerParams);
    }
    bool IsNeedHeaders() const { return _headerParams.has_value(); }

    ResponseStatus ResultStatus() const { return _resultStatus; }
    void SetResultStatus(ResponseStatus status) { _resultStatus = status; }

    // The caller's saved "Last-Modified" date (the minimum date until set). Setting it switches the pre-check
    // on for good: the request first asks for the document's headers and downloads only a document that is
    // newer. After such a download it holds the server's date, in UTC.
    engine::DateTime LastModifiedSaved() const { return _lastModifiedSaved; }
    void SetLastModifiedSaved(engine::DateTime date) {
        _lastModifiedSaved = date;
        _isNeedCheckHeaders = true;
    }
    bool IsNeedCheckHeaders() const { return _isNeedCheckHeaders; }

    // What the last request met, set afresh by each: the host of each failed try, in order, and the host that
    // answered when it succeeded (empty otherwise).
    const std::vector<RequestFailure>& Failures() const { return _failures; }
    const std::string& AnsweringHost() const { return _answeringHost; }
    void BeginRequest() {
        _failures.clear();
        _answeringHost.clear();
    }
    void AddFailure(RequestFailure failure) { _failures.push_back(std::move(failure)); }
    void SetAnsweringHost(std::string host) { _answeringHost = std::move(host); }

  private:
    std::atomic<float> _progress{0};
    std::atomic<bool> _shouldCancel{false};
    std::optional<PostParameters> _postParams;
    std::optional<HeaderParameters> _headerParams;
    ResponseStatus _resultStatus = ResponseStatus::None;
    engine::DateTime _lastModifiedSaved = engine::DateTime::MinValue;
    bool _isNeedCheckHeaders = false;
    std::vector<RequestFailure> _failures;
    std::string _answeringHost;
};

}  // namespace Orvanta::Core::DataManager::Provider
