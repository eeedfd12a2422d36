/*
 * Fetches the installation's identifier and token in two independent coroutines and keeps the
 * answers in state local to the current App. Each request passes through AnswerOr, which turns a
 * failure or an empty answer into a fallback, so once a request has finished its field is not
 * empty. The accessors return references into that state, to empty strings until then. Deletion is
 * a third coroutine and leaves the stored values as they are.
 */
#include "platform/firebase/FirebaseInstallations.h"

#include <exception>
#include <utility>

#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/tasks/Task.h"
#include "sdks/firebase/FirebaseInstallations.h"

namespace Orvanta::FirebaseManagers {
namespace {

using Installations = sdks::firebase::FirebaseInstallations;

struct InstallationsState {
    std::string firebaseUserId;
    std::string firebaseToken;
};

InstallationsState& State() {
    return engine::App::Current().Local<InstallationsState>();
}

// The request's answer, or the fallback when it failed or answered nothing.
engine::Task<std::string> AnswerOr(engine::Task<std::string> request, const char* fallback) {
    std::string answer;
    try {
        answer = co_await std::move(request);
    } catch (const std::exception&) {
        // The fallback stands for an installation that cannot be reached.
    }
    // A failed request leaves answer empty, so failure and an empty reply share this one check.
    co_return answer.empty() ? std::string(fallback) : answer;
}

engine::Task<> RequestUserId() {
    std::string id =
        co_await AnswerOr(Installations::DefaultInstance().GetIdAsync(), FirebaseInstallations::kEmptyUser);
    State().firebaseUserId = id;
    engine::Log::Info("[FirebaseInstallations] FirebaseUserId: " + id);
}

engine::Task<> RequestToken() {
    // The right side of the assignment is evaluated first, so State() is looked up only after the
    // answer has come.
    State().firebaseToken = co_await AnswerOr(Installations::DefaultInstance().GetTokenAsync(true),
                                              FirebaseInstallations::kEmptyToken);
}

const char* StatusName(engine::TaskStatus status) {
    switch (status) {
        case engine::TaskStatus::Pending:
            return "Pending";
        case engine::TaskStatus::Succeeded:
            return "Succeeded";
        case engine::TaskStatus::Faulted:
            return "Faulted";
        case engine::TaskStatus::Canceled:
            return "Canceled";
    }
    return "Unknown";
}

engine::Task<> DeleteInstallation(std::function<void()> endCallback) {
    // Kept in a variable and awaited in place, because its status is read after the await.
    engine::Task<> deletion = Installations::DefaultInstance().DeleteAsync();
    try {
        co_await deletion;
    } catch (const std::exception&) {
        // The status says how it ended.
    }
    engine::Log::Info(std::string("[FirebaseInstallations] DeleteData status: ") +
                      StatusName(deletion.Status()));
    // An empty std::function would throw when called.
    if (endCallback)
        endCallback();
}

}  // namespace

const std::string& FirebaseInstallations::FirebaseUserId() {
    return State().firebaseUserId;
}

const std::string& FirebaseInstallations::FirebaseToken() {
    return State().firebaseToken;
}

void FirebaseInstallations::Initialize() {
    RequestUserId().Forget();
    RequestToken().Forget();
}

void FirebaseInstallations::DeleteData(std::function<void()> endCallback) {
    DeleteInstallation(std::move(endCallback)).Forget();
}

}  // namespace Orvanta::FirebaseManagers
