/*
 * Fetches a content document's text through the order queue and supplies the pieces of a retry
 * loop: the wait between tries, the registration that lets a stop by path reach the loop, and the
 * failure log. The control is the shared state: StopJsonTasksForServersAll sets its cancel flag,
 * and the waits poll it. The log remembers the last kind of failure per path until the document
 * arrives or is forgotten.
 */
#include "services/providers/JsonDataProvider.h"

#include <algorithm>
#include <utility>

#include "data/order/OrderTask.h"
#include "data/providers/DM.h"
#include "data/providers/ServerProvider.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "gametools/GameConstants.h"

namespace Client::DataManger::AppDataProvider {

namespace Provider = Orvanta::Core::DataManager::Provider;
using Orvanta::Core::DataManager::DM;
using Orvanta::Core::DataManager::OrderTaskProvider;
using Orvanta::Core::DataManager::OrderTaskResultDataType;

namespace {

// What one request waits for: the task's text and whether it has called back.
struct Completion {
    // Stays unset when the task calls back without a text, which is why isDone is needed to tell a
    // failed request from a pending one.
    std::optional<std::string> cryptedResult;
    bool isDone = false;
};

constexpr const char* kLogPrefix = "[JsonDataProvider] ";

// The text with every run of digits as one "#": the timings and sizes a transfer error gives vary.
std::string WithoutNumbers(const std::string& text) {
    // Digits alone form a run, so "1500 ms" becomes "# ms" and "1.5 s" becomes "#.# s".
    std::string plain;
    bool inNumber = false;
    for (char c : text) {
        const bool digit = c >= '0' && c <= '9';
        if (!digit || !inNumber)
            plain += digit ? '#' : c;
        inNumber = digit;
    }
    return plain;
}

}  // namespace

JsonDataProvider::JsonDataProvider(
    std::shared_ptr<ServerRequestControlHeadersService> requestControlHeadersService)
    : _requestControlHeadersService(std::move(requestControlHeadersService)) {}

// The entry lives exactly as long as this object. Holding the map by shared pointer keeps it valid
// for the destructor, whoever else has let go of it.
JsonDataProvider::RetryRegistration::RetryRegistration(std::shared_ptr<RetryingControls> controls,
                                                       const std::string& path, const Control& control)
    : _controls(std::move(controls)), _entry(_controls->emplace(path, control)) {}

JsonDataProvider::RetryRegistration::~RetryRegistration() {
    // Erased by its iterator, not by path: other requests may be registered under the same path
    // and must stay.
    _controls->erase(_entry);
}

// Makes one try. The arguments are taken by value because the coroutine outlives the call that
// starts it, and references could dangle after the first suspension.
engine::Task<std::optional<std::string>> JsonDataProvider::FetchText(std::string path, Control control,
                                                                     std::int32_t priority,
                                                                     bool watchCancel) {
    // Shared with the callback, which may still come after a cancelled wait has ended this
    // coroutine; it then writes here and not into a destroyed frame.
    auto completion = std::make_shared<Completion>();
    // A request that joins another's download records nothing of its own.
    control->BeginRequest();
    auto builder = DM::OrderTask().GetOrderTaskBuilder<std::string>(
        OrderTaskProvider::ServersAll, OrderTaskResultDataType::String, path, priority);
    builder
        .SetServerRequestParams(Provider::ServerRequestParams(path, Provider::ServerPathType::AllHosts,
                                                              Provider::ServerProvider::DEFAULT_SERVICE_ID))
        .SetServerRequestControl(control)
        .SetCallback([completion](std::optional<std::string> text) {
            if (text)
                completion->cryptedResult = std::move(text);
            completion->isDone = true;
        })
        .BuildAndOrder();

    // The callback may already have run while the order was placed; then there is nothing to wait
    // for.
    if (!completion->isDone) {
        // Without watchCancel a cancelled control does not end this wait; the callback alone does.
        engine::Task<> done = engine::WaitUntil([completion, control, watchCancel] {
            return completion->isDone || (watchCancel && control->ShouldCancel());
        });
        co_await done;
    }
    // A cancelled wait, a missing text and an empty text all give nullopt, so the caller has to
    // look at the control to tell a cancellation from a failure.
    if (!completion->isDone || !completion->cryptedResult || completion->cryptedResult->empty())
        co_return std::nullopt;
    co_return std::move(completion->cryptedResult);
}

engine::Task<> JsonDataProvider::WaitBeforeNextTry(std::size_t failedTries, Control control) {
    const std::vector<float>& delays = GameConstants::Retries::DEFAULT;
    // Past the end of the list the last delay repeats: with three delays, 0 picks the first and 7
    // the third. The list must hold at least one delay, or size() - 1 wraps around.
    const float delay = delays[std::min(failedTries, delays.size() - 1)];
    // A cancel ends the wait early without any sign in the result, so the control has to be
    // checked afterwards.
    const double due = engine::Time::RealtimeSinceStartup() + delay;
    // Kept in a local: a temporary with a destructor inside co_await is destroyed twice by this compiler.
    engine::Task<> wait = engine::WaitUntil(
        [due, control] { return control->ShouldCancel() || engine::Time::RealtimeSinceStartup() >= due; });
    co_await wait;
}

// Flags the registered controls first, so a loop woken by the cancelled order already finds its
// control cancelled. Controls that no longer exist are skipped, and without an order queue there
// is no order to cancel. Entries are left for their registrations to erase.
void JsonDataProvider::StopJsonTasksForServersAll(const std::string& path) {
    auto [first, last] = _retrying->equal_range(path);
    for (auto entry = first; entry != last; ++entry)
        if (Control control = entry->second.lock())
            control->SetShouldCancel(true);
    if (auto* queue = DM::FindOrderTask())
        queue->CancelTask<std::string>(OrderTaskProvider::ServersAll, path);
}

std::string JsonDataProvider::DescribeFailure(const std::string& path,
                                              const std::vector<Provider::RequestFailure>& failures) {
    std::string line = "The content document \"" + path + "\" failed";
    if (failures.empty())
        return line + ": no content host answered";
    // Two failures read "... failed at a: timeout; at b: refused", in the order given.
    for (std::size_t i = 0; i < failures.size(); ++i)
        line += (i == 0 ? " at " : "; at ") + failures[i].host + ": " + failures[i].reason;
    return line;
}

std::string JsonDataProvider::AnsweringHost(const Provider::ServerRequestControl& control) {
    // A request that joined another's download learns no host of its own.
    return control.AnsweringHost().empty() ? "a content host" : control.AnsweringHost();
}

void JsonDataProvider::ReportFailure(const std::string& path, const std::string& line) {
    Report(path, line, WithoutNumbers(line));
}

void JsonDataProvider::ReportFailure(const std::string& path,
                                     const std::vector<Provider::RequestFailure>& failures,
                                     const std::string& suffix) {
    // The same hosts with the same reasons are the same failure in any order: the host that answered last
    // is asked first.
    std::vector<std::string> parts;
    for (const Provider::RequestFailure& failure : failures)
        parts.push_back(failure.host + ": " + WithoutNumbers(failure.reason));
    std::sort(parts.begin(), parts.end());
    // The suffix is part of the kind, so the same host failures with another suffix are logged
    // again. The logged line keeps the original order and numbers.
    std::string kind = suffix;
    for (const std::string& part : parts)
        kind += "\n" + part;
    Report(path, DescribeFailure(path, failures) + suffix, kind);
}

// Just the latest kind is kept per path, so repeats are silent but a return is not: failures A, A,
// B, A log three lines.
void JsonDataProvider::Report(const std::string& path, const std::string& line, const std::string& kind) {
    auto [logged, added] = _loggedFailures.try_emplace(path, kind);
    if (!added && logged->second == kind)
        return;
    logged->second = kind;
    engine::Log::Warning(kLogPrefix + line);
}

void JsonDataProvider::NoteArrival(const std::string& path, std::size_t failedTries) {
    if (failedTries > 0)
        engine::Log::Info(std::string(kLogPrefix) + "The content document \"" + path + "\" arrived after " +
                          std::to_string(failedTries) + " failed tries");
    // Done after a first-try success too, so that a later failure of the same kind is logged anew.
    Forget(path);
}

void JsonDataProvider::Forget(const std::string& path) {
    _loggedFailures.erase(path);
}

}  // namespace Client::DataManger::AppDataProvider
