#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/providers/ServerRequestControl.h"
#include "engine/crypto/CryptoError.h"
#include "engine/json/JsonError.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/Task.h"
#include "services/providers/ContentDocument.h"
#include "services/providers/JsonContent.h"
#include "services/providers/ServerRequestControlHeadersService.h"

namespace Client::DataManger::AppDataProvider {

// Fetches one encrypted JSON content document from the content hosts by its server-relative path, through a
// ServersAll text task of the data manager's queue, and gives it decrypted and parsed as a T (JsonContent.h).
// Every request carries the client headers; requests for one path at one time share one download. Decoding,
// decryption and parsing run on a worker (ContentDocument.h) and complete on the main thread.
//
// Every failure it does not throw is logged once, as a warning naming the path, the host and the reason
// ("HTTP status 500", "too large: ...", "not Base64", "cannot be decrypted: ...", ...), never the pass
// phrase: a path's failure is logged again only when its hosts or reasons change (not their order or the
// timings in a transfer error), and forgotten once the path loads. Main thread only; needs DM.
class JsonDataProvider {
    using Control = std::shared_ptr<Orvanta::Core::DataManager::Provider::ServerRequestControl>;

  public:
    explicit JsonDataProvider(
        std::shared_ptr<ServerRequestControlHeadersService> requestControlHeadersService);

    // One pass over the hosts. No document (logged), a body that is no Base64, decrypts to nothing or holds
    // null (logged) gives T's default; a document not in the salted format or that does not decrypt faults
    // the task with engine::CryptoError, one that is no JSON or no T with engine::json::JsonError (not
    // logged: the caller has the error). The wait ends when the task calls back; setting the control's
    // ShouldCancel aborts the download it runs.
    template <JsonContent T>
    engine::Task<T> LoadJsonDataFromServer(std::string path, Control control, std::int32_t priority) {
        control = _requestControlHeadersService->AddClientHeaders(std::move(control));
        // Each awaited task is made first: temporaries inside co_await are not safe with this compiler.
        engine::Task<std::optional<std::string>> fetching = FetchText(path, control, priority, false);
        std::optional<std::string> text = co_await std::move(fetching);
        if (!text) {
            if (!control->ShouldCancel())
                ReportFailure(path, control->Failures(), "");
            co_return T{};
        }
        const std::string host = AnsweringHost(*control);
        engine::Task<DecodedContent<T>> decoding = Decode<T>(std::move(*text));
        DecodedContent<T> decoded = co_await std::move(decoding);
        const std::vector<Orvanta::Core::DataManager::Provider::RequestFailure> failures{
            {host, decoded.reason}};
        switch (decoded.fault) {
            case ContentFault::None:
                Forget(path);
                co_return std::move(decoded.value);
            case ContentFault::NotSalted:
            case ContentFault::NotDecrypted:
                throw engine::CryptoError(DescribeFailure(path, failures));
            case ContentFault::NotJson:
            case ContentFault::WrongShape:
                throw engine::json::JsonError(DescribeFailure(path, failures));
            case ContentFault::NotBase64:
            case ContentFault::Empty:
            case ContentFault::Null:
                break;
        }
        ReportFailure(path, failures, "");
        co_return T{};
    }

    // Tries until a document arrives that reads as a T: after every failure, of the transfer or of the
    // document, it waits the next of GameConstants::Retries::DEFAULT (the last one again once they are used
    // up) and tries again, without a limit. It ends early with T's default when the control's ShouldCancel
    // is set or StopJsonTasksForServersAll stops the path.
    template <JsonContent T>
    engine::Task<T> LoadJsonDataFromServerWithRetryPolicy(std::string path, Control control) {
        control = _requestControlHeadersService->AddClientHeaders(std::move(control));
        const RetryRegistration registration(_retrying, path, control);
        for (std::size_t failed = 0;; ++failed) {
            engine::Task<std::optional<std::string>> fetching = FetchText(path, control, 0, true);
            std::optional<std::string> text = co_await std::move(fetching);
            if (control->ShouldCancel())
                co_return T{};
            std::vector<Orvanta::Core::DataManager::Provider::RequestFailure> failures;
            if (text) {
                const std::string host = AnsweringHost(*control);
                engine::Task<DecodedContent<T>> decoding = Decode<T>(std::move(*text));
                DecodedContent<T> decoded = co_await std::move(decoding);
                if (control->ShouldCancel())
                    co_return T{};
                if (decoded.fault == ContentFault::None) {
                    NoteArrival(path, failed);
                    co_return std::move(decoded.value);
                }
                failures = {{host, decoded.reason}};
            } else {
                failures = control->Failures();
            }
            ReportFailure(path, failures, "; trying again");
            engine::Task<> waiting = WaitBeforeNextTry(failed, control);
            co_await waiting;
            if (control->ShouldCancel())
                co_return T{};
        }
    }

    // Stops the path wherever its requests stand: the ServersAll text task's running download is aborted,
    // retrying requests waiting for their next try end, and every request on the path gets T's default.
    // Nothing happens for a path nobody requested.
    void StopJsonTasksForServersAll(const std::string& path);

    // Logs a failure of the path met elsewhere (a caller that swallows a single pass's error), once as above.
    void ReportFailure(const std::string& path, const std::string& line);

    // The line a failure is logged with (and a single pass's error says): the path, then each host with
    // its reason, "The content document "db/x" failed at http://host/: HTTP status 500".
    static std::string DescribeFailure(
        const std::string& path,
        const std::vector<Orvanta::Core::DataManager::Provider::RequestFailure>& failures);

  private:
    // The controls of the retrying requests by path, so that a stop reaches those between two tries.
    using RetryingControls =
        std::multimap<std::string, std::weak_ptr<Orvanta::Core::DataManager::Provider::ServerRequestControl>>;

    // Enters a retrying request for its lifetime.
    class RetryRegistration {
      public:
        RetryRegistration(std::shared_ptr<RetryingControls> controls, const std::string& path,
                          const Control& control);
        ~RetryRegistration();
        RetryRegistration(const RetryRegistration&) = delete;
        RetryRegistration& operator=(const RetryRegistration&) = delete;

      private:
        std::shared_ptr<RetryingControls> _controls;
        RetryingControls::iterator _entry;
    };

    // The document text one task delivered; nothing when it delivered none or, with watchCancel, the wait
    // ended through ShouldCancel.
    engine::Task<std::optional<std::string>> FetchText(std::string path, Control control,
                                                       std::int32_t priority, bool watchCancel);

    template <JsonContent T>
    static engine::Task<DecodedContent<T>> Decode(std::string text) {
        return engine::RunOnWorker([text = std::move(text)] { return DecodeContent<T>(text); });
    }

    // The retry delay after that many failed tries; ends early when the control is cancelled.
    static engine::Task<> WaitBeforeNextTry(std::size_t failedTries, Control control);
    static std::string AnsweringHost(
        const Orvanta::Core::DataManager::Provider::ServerRequestControl& control);
    // Logs the failures of a try unless the path's last line told the same.
    void ReportFailure(const std::string& path,
                       const std::vector<Orvanta::Core::DataManager::Provider::RequestFailure>& failures,
                       const std::string& suffix);
    void Report(const std::string& path, const std::string& line, const std::string& kind);
    void NoteArrival(const std::string& path, std::size_t failedTries);
    void Forget(const std::string& path);

    std::shared_ptr<ServerRequestControlHeadersService> _requestControlHeadersService;
    std::shared_ptr<RetryingControls> _retrying = std::make_shared<RetryingControls>();
    // The kind of the last failure logged for each path that has not loaded since.
    std::map<std::string, std::string> _loggedFailures;
};

}  // namespace Client::DataManger::AppDataProvider
