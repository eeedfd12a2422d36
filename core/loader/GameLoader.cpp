/*
 * Runs the start-up as one coroutine: show the splash, copy and build the root scope, take the
 * stages from its container, run those in the first window, fade the splash, run the rest and
 * destroy the loader. Start launches it through RunStartUpAsync, which turns a fault into a log
 * entry and a flag. The current step is kept in _step, so it must be updated before each piece of
 * work that can fail. One cancellation token, tied to the loader's destruction when Start launches
 * the run, passes through every wait.
 */
#include "core/loader/GameLoader.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "core/loader/LoadingPriorities.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifetime.h"
#include "engine/object/Scene.h"
#include "engine/tasks/Await.h"
#include "engine/tween/TweenTask.h"

namespace Orvanta::Modules::Loader {
namespace {

using Base::ILoadingStage;
using Base::LoadingPriorities;

// The two windows: [0, SplashHide) behind the splash and [SplashHide, kEnd) after it.
constexpr int kStart = 0;
// The end is excluded, so a stage with the largest int as its priority falls outside both windows
// and is only warned about.
constexpr int kEnd = std::numeric_limits<int>::max();

}  // namespace

GameLoader::GameLoader(engine::Ref<UI::ASplashView> splashView,
                       engine::Ref<Core::Container::GameLifetimeScope> gameLifetimeScope)
    : _splashView(std::move(splashView)), _gameLifetimeScope(std::move(gameLifetimeScope)) {}

// Called back from LoadAsync through the root container's Inject, which is how the stages reach
// the loader.
void GameLoader::InjectFrom(engine::di::IObjectResolver& resolver) {
    Inject(resolver.ResolveAll<ILoadingStage>());
}

void GameLoader::Inject(const std::vector<std::shared_ptr<ILoadingStage>>& loadingStages) {
    _loadingStages = loadingStages;
}

void GameLoader::Start() {
    if (_splashView && _gameLifetimeScope)
        RunStartUpAsync(GetCancellationTokenOnDestroy()).Forget();
}

engine::Task<> GameLoader::RunStartUpAsync(engine::CancellationToken cancellationToken) {
    // LoadAsync drops its own reference when it unwinds, yet the handler below still reads and
    // writes members, so this coroutine needs one too.
    std::shared_ptr<engine::Object> keepAlive = shared_from_this();
    try {
        co_await LoadAsync(cancellationToken);
    } catch (const engine::OperationCanceledException&) {
        // Cancellation is passed on before the general handler can treat it as a fault, so
        // StartUpFailed stays false and no error is logged here.
        throw;
    } catch (const std::exception& error) {
        _startUpFailed = true;
        engine::Log::Error("Start-up stopped at " + _step + ": " + error.what() + " (the splash stays up)");
    }
}

engine::Task<> GameLoader::LoadAsync(engine::CancellationToken cancellationToken) {
    if (_isLoadingStarted)
        co_return;
    // Set before the first wait, so a call made while the start-up is suspended already sees it.
    // It is never cleared, so a failed start-up can't be repeated on the same loader.
    _isLoadingStarted = true;
    // A destroyed loader's memory goes at the end of the frame, but a running stage may finish later: the
    // start-up keeps the component alive until it has unwound.
    std::shared_ptr<engine::Object> keepAlive = shared_from_this();

    _splashView->ShowFast();
    co_await engine::NextFrame(cancellationToken);

    // A scope with an empty configuration is made and dropped before the root scope; nothing uses it.
    engine::GameObject& throwAway = engine::GameObject::Create("");
    throwAway.AddComponent<engine::di::LifetimeScope>();
    engine::Destroy(throwAway);
    co_await engine::NextFrame(cancellationToken);

    std::vector<engine::GameObject*> copies =
        co_await engine::InstantiateAsync(_gameLifetimeScope->GetGameObject(), nullptr, cancellationToken);
    // This is the live copy; _gameLifetimeScope goes on referring to the template, which is not
    // built here.
    engine::Ref<Core::Container::GameLifetimeScope> rootScope =
        copies.front()->GetComponent<Core::Container::GameLifetimeScope>();
    // Loading comes before Build, because the module configurations install during the build and
    // need their resources by then.
    co_await rootScope->LoadResourcesAsync(cancellationToken);
    rootScope->Build();
    // Fills _loadingStages through InjectFrom, so the sort and the report have to come after it. A
    // fault up to this point is logged under the initial step, "the root scope".
    rootScope->Container().Inject(*this);

    // Equal priorities have no defined order; keeping registration order among them makes every run alike.
    std::stable_sort(_loadingStages.begin(), _loadingStages.end(),
              [](const auto& a, const auto& b) { return a->Priority() < b->Priority(); });
    ReportStages();
    engine::DontDestroyOnLoad(*this);

    co_await ProcessStagesAsync(kStart, LoadingPriorities::SplashHide, cancellationToken);
    // Without this a fault during the fade would be blamed on the last stage that ran.
    _step = "the splash";
    // Waits for the whole fade, so no stage of the second window starts while the splash is still
    // going.
    co_await engine::tween::AwaitCompletion(_splashView->Hide(), cancellationToken);
    co_await ProcessStagesAsync(LoadingPriorities::SplashHide, kEnd, cancellationToken);
    engine::Log::Info("Start-up complete");
    // Reached only when everything has completed; after a fault or a cancellation the code never
    // gets here.
    engine::Destroy(GetGameObject());
}

engine::Task<> GameLoader::ProcessStagesAsync(int startPriority, int endPriorityExcluded,
                                              engine::CancellationToken cancellationToken) {
    for (size_t i = 0; i < _loadingStages.size(); ++i) {
        // The local pointer keeps the stage alive across the waits below, whatever happens to the
        // list meanwhile.
        std::shared_ptr<ILoadingStage> stage = _loadingStages[i];
        int priority = stage->Priority();
        // The start is included and the end is not, so the two windows meet without overlap: with
        // SplashHide at 2400, priority 2399 runs behind the splash and 2400 after it.
        if (priority < startPriority || priority >= endPriorityExcluded)
            continue;
        // The log shows the start-up step by step.
        _step = "loading stage " + stage->StageName() + " (priority " + std::to_string(priority) + ")";
        engine::Log::Info("Loading stage " + stage->StageName() + " (priority " + std::to_string(priority) + ")");
        co_await stage->LoadAsync(cancellationToken);
        // The frame follows the last stage of a window as well, so the fade starts one frame after
        // the last stage behind the splash has completed.
        co_await engine::NextFrame(cancellationToken);
    }
}

void GameLoader::ReportStages() const {
    size_t running = 0;
    for (const auto& stage : _loadingStages) {
        int priority = stage->Priority();
        // Must accept the same range as the two ProcessStagesAsync calls together, or the logged
        // count would differ from the stages that run.
        if (priority >= kStart && priority < kEnd)
            ++running;
        else
            engine::Log::Warning("Loading stage " + stage->StageName() + " has priority " +
                                 std::to_string(priority) + ", outside the start-up windows [" +
                                 std::to_string(kStart) + ", " + std::to_string(kEnd) + "): it never runs.");
    }
    engine::Log::Info("Start-up: " + std::to_string(running) + " loading stages to run");
}

}  // namespace Orvanta::Modules::Loader
