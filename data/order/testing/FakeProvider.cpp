/*
 * Stands in for the load and save providers in tests and lets the test decide when and how each
 * call ends. The task overloads go through Await, which logs the call and then throws, answers at
 * once or queues a pair of closures in _waiting. Reply and Fail take the oldest entry for a path
 * and run one of its closures, which completes the task handed out earlier. The callback overloads
 * start the matching task overload and pass its result on through Deliver, so both forms share one
 * log and one queue.
 */
#include "data/order/testing/FakeProvider.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/tasks/TaskCompletionSource.h"

namespace Orvanta::Core::DataManager::testing {

using Provider::Bytes;
using Provider::LoadedValue;

namespace {

// Task and callback are taken by value so that the coroutine owns them after Deliver has returned.
// An empty callback is allowed: the task is still awaited and its result is dropped.
template <class R, class Callback>
engine::Task<> CallWhenDone(engine::Task<R> task, Callback callback) {
    R value = co_await std::move(task);
    if (callback)
        callback(value);
}

}  // namespace

template <class R>
engine::Task<R> FakeProvider::Await(std::string call, const std::string& path,
                                    std::function<R(const std::optional<std::string>&)> make) {
    // Logged before the checks below, so a call that throws still shows up in Calls().
    _calls.push_back(std::move(call));
    // Tested before the immediate answers, so a path registered for both throws.
    if (_throwing.contains(path))
        throw std::runtime_error("the provider failed on " + path);
    // The search runs from the front, so the first answer registered for a path is the one used.
    auto atOnce =
        std::ranges::find(_atOnce, path, &std::pair<std::string, std::optional<std::string>>::first);
    if (atOnce != _atOnce.end())
        return engine::Task<R>::FromResult(make(atOnce->second));
    // Both closures hold a copy of the source that the returned task comes from, so whichever one
    // runs settles that task. The conversion by make is put off until the reply arrives.
    engine::TaskCompletionSource<R> source;
    _waiting.push_back({path,
                        [source, make](const std::optional<std::string>& content) mutable {
                            source.TrySetResult(make(content));
                        },
                        [source](std::exception_ptr error) mutable { source.TrySetException(error); }});
    return source.GetTask();
}

// The task is already made when this runs, so an exception from Await leaves the callback overload
// directly and its callback is not called.
template <class R, class Callback>
void FakeProvider::Deliver(engine::Task<R> task, Callback callback) {
    CallWhenDone(std::move(task), std::move(callback)).Forget();
}

bool FakeProvider::Reply(const std::string& path, std::optional<std::string> content) {
    auto found = std::ranges::find(_waiting, path, &WaitingCall::path);
    if (found == _waiting.end())
        return false;
    // The entry is moved out and erased before it is answered, because completing the task may run
    // code that calls this provider again and changes _waiting, which would invalidate the
    // iterator.
    WaitingCall call = std::move(*found);
    _waiting.erase(found);
    call.reply(content);
    return true;
}

bool FakeProvider::ReplySave(const std::string& path, bool saved) {
    // A save looks only at whether content is present, so the text passed for success does not
    // matter.
    return Reply(path, saved ? std::optional<std::string>("") : std::nullopt);
}

bool FakeProvider::Fail(const std::string& path, std::exception_ptr error) {
    auto found = std::ranges::find(_waiting, path, &WaitingCall::path);
    if (found == _waiting.end())
        return false;
    // Removed before the error is delivered, for the same reason as in Reply.
    WaitingCall call = std::move(*found);
    _waiting.erase(found);
    call.fail(error);
    return true;
}

void FakeProvider::CancelWaiting() {
    while (!_waiting.empty()) {
        // The closures are destroyed at the end of each pass, before the loop condition is tested
        // again. Calls queued during that destruction land in the emptied _waiting and are dropped
        // by the next pass.
        std::deque<WaitingCall> dropped = std::move(_waiting);
        // A moved-from deque has no guaranteed content, so it is emptied explicitly.
        _waiting.clear();
    }
}

// Calls already waiting on the path are untouched and still need a Reply or Fail.
void FakeProvider::AnswerAtOnce(const std::string& path, std::optional<std::string> content) {
    _atOnce.emplace_back(path, std::move(content));
}

void FakeProvider::ThrowOnCall(const std::string& path) {
    _throwing.insert(path);
}

std::size_t FakeProvider::Waiting(const std::string& path) const {
    return std::ranges::count(_waiting, path, &WaitingCall::path);
}

engine::Task<std::optional<Bytes>> FakeProvider::LoadBytesAsync(std::string path) {
    return Await<std::optional<Bytes>>("load " + path, path, [](const std::optional<std::string>& content) {
        // Empty but present content gives an empty byte array, which differs from the empty
        // optional of a missing file.
        return content ? std::optional<Bytes>(Bytes(content->begin(), content->end())) : std::nullopt;
    });
}

void FakeProvider::LoadBytesAsync(std::string path, Provider::LoadCallback<Bytes> onLoaded) {
    Deliver(LoadBytesAsync(std::move(path)), std::move(onLoaded));
}

engine::Task<std::optional<std::string>> FakeProvider::LoadStringAsync(std::string path) {
    return Await<std::optional<std::string>>(
        "load " + path, path, [](const std::optional<std::string>& content) { return content; });
}

void FakeProvider::LoadStringAsync(std::string path, Provider::LoadCallback<std::string> onLoaded) {
    Deliver(LoadStringAsync(std::move(path)), std::move(onLoaded));
}

engine::Task<LoadedValue> FakeProvider::LoadBinaryValueAsync(std::string path,
                                                             Provider::StreamDecoder decode) {
    // The decoder is copied into the closure because it may run long after this method has
    // returned, when the test replies.
    return Await<LoadedValue>("load " + path, path, [decode](const std::optional<std::string>& content) {
        if (!content)
            return LoadedValue();
        std::istringstream in(*content);
        try {
            return decode(in);
        } catch (const std::exception&) {
            // A decoder that throws a std::exception gives the same empty value as missing
            // content; the task itself does not fail.
            return LoadedValue();
        }
    });
}

void FakeProvider::LoadBinaryValueAsync(std::string path, Provider::StreamDecoder decode,
                                        std::function<void(LoadedValue)> onLoaded) {
    Deliver(LoadBinaryValueAsync(std::move(path), std::move(decode)), std::move(onLoaded));
}

engine::Task<LoadedValue> FakeProvider::LoadJsonValueAsync(std::string path, Provider::TextDecoder decode) {
    return Await<LoadedValue>("load " + path, path, [decode](const std::optional<std::string>& content) {
        try {
            return content ? decode(*content) : LoadedValue();
        } catch (const std::exception&) {
            return LoadedValue();
        }
    });
}

void FakeProvider::LoadJsonValueAsync(std::string path, Provider::TextDecoder decode,
                                      std::function<void(LoadedValue)> onLoaded) {
    Deliver(LoadJsonValueAsync(std::move(path), std::move(decode)), std::move(onLoaded));
}

engine::Task<bool> FakeProvider::SaveStringAsync(std::string path, std::string subject) {
    // The subject goes into the log entry only; nothing is stored for later loads to find.
    return Await<bool>("save " + path + " " + subject, path,
                       [](const std::optional<std::string>& content) { return content.has_value(); });
}

void FakeProvider::SaveStringAsync(std::string path, std::string subject, Provider::SaveCallback onSaved) {
    Deliver(SaveStringAsync(std::move(path), std::move(subject)), std::move(onSaved));
}

}  // namespace Orvanta::Core::DataManager::testing
