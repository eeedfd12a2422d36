/*
 * Static access to crash reporting, with all state held per App in ManagerState. Initialize starts
 * the platform and installs a reporter that sends non-fatal errors to LogException. The default
 * user id takes a longer way: Adjust supplies it, the main thread stores it, and only then is it
 * set on the platform.
 */
#include "platform/firebase/CrashlyticsManager.h"

#include <memory>
#include <optional>

#include "core/tools/NonFatalErrors.h"
#include "engine/loop/App.h"
#include "engine/tasks/MainThreadQueue.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "platform/firebase/ICrashlyticsPlatform.h"
#include "sdks/adjust/Adjust.h"

namespace Orvanta::Crashlytics {
namespace {

class CrashlyticsReporter final : public Core::Tools::INonFatalErrorReporter {
  public:
    void LogException(const std::exception& error) override { CrashlyticsManager::LogException(error); }
};

struct ManagerState {
    std::unique_ptr<ICrashlyticsPlatform> platform = std::make_unique<FirebaseCrashlyticsPlatform>();
    std::string defaultAdjustV5UserId;
    // Declared before installed because members are destroyed in reverse order, so the
    // installation ends while its reporter still exists.
    CrashlyticsReporter reporter;
    // Installed by Initialize; the previous reporter comes back when the App ends.
    std::optional<Core::Tools::ScopedNonFatalErrorReporter> installed;
};

ManagerState& State() {
    return engine::App::Current().Local<ManagerState>();
}

engine::Task<> SetDefaultUserIdAsync() {
    engine::TaskCompletionSource<std::string> source;
    sdks::adjust::Adjust::GetAdid([source](const std::string& id) {
        // The id is stored on the main thread and before the task completes, so the code after
        // co_await finds it in State().
        engine::RunOnMainThread([source, id]() mutable {
            State().defaultAdjustV5UserId = id;
            source.TrySetResult(id);
        });
    });
    co_await source.GetTask();
    const std::string& id = State().defaultAdjustV5UserId;
    // An empty id is not passed on, which leaves any user id set earlier in place.
    if (!id.empty())
        CrashlyticsManager::SetUserId(id);
}

}  // namespace

void CrashlyticsManager::Initialize(bool defaultUserId) {
    ManagerState& state = State();
    state.platform->Initialize();
    // A repeated Initialize keeps the existing installation instead of replacing it.
    if (!state.installed)
        state.installed.emplace(state.reporter);
    if (defaultUserId)
        SetDefaultUserId();
}

bool CrashlyticsManager::IsInitialized() {
    return State().platform->IsInitialized();
}

void CrashlyticsManager::LogException(const std::exception& error) {
    State().platform->LogException(error);
}

void CrashlyticsManager::SetUserId(std::string_view id) {
    State().platform->SetUserId(id);
}

void CrashlyticsManager::SetDefaultUserId() {
    // Returns before the id is known; until it arrives GetDefaultUserId gives "empty_user".
    SetDefaultUserIdAsync().Forget();
}

std::string CrashlyticsManager::GetDefaultUserId() {
    const std::string& id = State().defaultAdjustV5UserId;
    return id.empty() ? "empty_user" : id;
}

}  // namespace Orvanta::Crashlytics
