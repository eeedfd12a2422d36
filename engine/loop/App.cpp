#include "engine/loop/App.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/errors/Errors.h"
#include "engine/io/Paths.h"
#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/Lifetime.h"

namespace engine {
namespace {

App* current = nullptr;

// 2026-01-01T00:00:00Z: the manual clock's default start, a fixed and ordinary date.
constexpr std::chrono::seconds kManualEpoch{1767225600};

// How long a headless frame waits at most for the workers. A headless run's frames do not wait for the wall
// clock, so without this wait a file read on a worker would span as many frames as a fast build runs in its
// time, and a fixed number of frames would reach less far the faster the build; with it, a worker's result
// arrives in the same frame on every build. The bound keeps a worker stuck in a long job from stalling frames.
constexpr std::chrono::milliseconds kWorkerWait{100};

std::string MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quintavo-app-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot create a temporary data folder");
    return pattern;
}

}  // namespace

App::App(AppOptions options) : _options(std::move(options)) {
    if (current)
        throw InvalidOperationError("Only one engine App may exist at a time.");
    if (_options.wallClock) {
        _wallClock = _options.wallClock;
        _manualWallClock = std::dynamic_pointer_cast<ManualWallClock>(_wallClock);
    } else if (_options.clock == FrameClock::Manual) {
        _manualWallClock = std::make_shared<ManualWallClock>(IWallClock::TimePoint(kManualEpoch));
        _wallClock = _manualWallClock;
    } else {
        _wallClock = std::make_shared<SystemWallClock>();
    }
    TimeZone zone = _options.timeZone                      ? *_options.timeZone
                    : _options.clock == FrameClock::Manual ? TimeZone::Utc()
                                                           : TimeZone::System();
    _wallTime = std::make_unique<ScopedWallTime>(_wallClock, zone);
    // Tests and headless runs repeat their draws; a person's run does not.
    _random = _options.random                      ? _options.random
              : _options.clock != FrameClock::Real ? std::make_shared<MersenneRandomSource>(12345u)
                                                   : std::make_shared<MersenneRandomSource>();
    if (!_options.dataFolder.empty()) {
        _dataFolder = _options.dataFolder;
    } else if (_options.clock == FrameClock::Manual) {
        _dataFolder = MakeTemporaryFolder();
        _ownsDataFolder = true;
    } else {
        _dataFolder = io::DefaultDataFolder(_options.productName);
    }
    _prefs = std::make_unique<PrefsStore>(_dataFolder);
    _prefs->DeferSaves();
    _previousPrefs = PlayerPrefs::Install(_prefs.get());
    _mainQueue = std::make_shared<MainThreadQueue>();
    _startedAt = _lastFrameAt = std::chrono::steady_clock::now();
    current = this;
    SetCurrentMainThreadQueue(_mainQueue);
    _scenes = std::make_unique<SceneManager>();
}

App::~App() {
    Shutdown();
    current = nullptr;
}

App& App::Current() {
    if (!current)
        throw InvalidOperationError("No engine App exists.");
    return *current;
}

App* App::TryCurrent() {
    return current;
}

ThreadPool& App::Workers() {
    if (!_workers) {
        unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
        _workers = std::make_unique<ThreadPool>(threads);
    }
    return *_workers;
}

ThreadPool& App::FileWriters() {
    if (!_fileWriters)
        _fileWriters = std::make_unique<ThreadPool>(1);
    return *_fileWriters;
}

void App::Step() {
    switch (_options.clock) {
        case FrameClock::Manual:
            Step(_options.fixedDeltaTime);
            return;
        case FrameClock::Fixed:
            AwaitWorkers();
            Step(_options.fixedDeltaTime);
            return;
        case FrameClock::Real: {
            auto now = std::chrono::steady_clock::now();
            float elapsed = std::chrono::duration<float>(now - _lastFrameAt).count();
            _lastFrameAt = now;
            Step(elapsed);
            return;
        }
    }
}

void App::AwaitWorkers() {
    const auto until = std::chrono::steady_clock::now() + kWorkerWait;
    while (_workers && !_workers->Idle() && _mainQueue->Empty() && std::chrono::steady_clock::now() < until)
        _mainQueue->WaitForWork(std::chrono::milliseconds(1));
}

void App::Step(float unscaledDeltaTime) {
    if (!IsMainThread())
        throw InvalidOperationError("App::Step must run on the main thread.");
    _time.unscaledDeltaTime = unscaledDeltaTime;
    _time.deltaTime = unscaledDeltaTime * _time.timeScale;
    _time.time += _time.deltaTime;
    _time.unscaledTime += unscaledDeltaTime;
    ++_time.frameCount;
    if (_options.clock == FrameClock::Real)
        _time.realtimeSinceStartup =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - _startedAt).count();
    else
        _time.realtimeSinceStartup += unscaledDeltaTime;
    if (_manualWallClock && _options.clock != FrameClock::Real)
        _manualWallClock->Advance(std::chrono::duration<double>(unscaledDeltaTime));

    _mainQueue->Drain();
    RunPendingStarts();
    RunLoopItems(LoopPhase::EarlyUpdate);
    RunPhaseEvent(LoopPhase::EarlyUpdate);
    RunLoopItems(LoopPhase::Update);
    ForEachBehaviour([](Component& c) { c.Update(); });
    AdvanceRoutines(false);
    RunPhaseEvent(LoopPhase::Update);
    ForEachBehaviour([](Component& c) { c.LateUpdate(); });
    RunLoopItems(LoopPhase::LateUpdate);
    RunPhaseEvent(LoopPhase::LateUpdate);
    AdvanceRoutines(true);
    RunLoopItems(LoopPhase::EndOfFrame);
    RunPhaseEvent(LoopPhase::EndOfFrame);
    ProcessScheduledDestroys();

    if (_behavioursDirty) {
        std::erase(_behaviours, nullptr);
        for (size_t i = 0; i < _behaviours.size(); ++i)
            _behaviours[i]->_behaviourIndex = static_cast<int>(i);
        _behavioursDirty = false;
    }
    _graveyard.clear();
    // The frame's saves of the preferences make one write, on a worker.
    if (_prefs->SavePending())
        _prefs->Flush(FileWriters());
}

int App::Run(std::optional<int> maxFrames) {
    _lastFrameAt = std::chrono::steady_clock::now();
    for (int frames = 0; !_quitRequested && (!maxFrames || frames < *maxFrames); ++frames) {
        Step();
        if (_options.clock == FrameClock::Real) {
            // Keep a person's frame rate near the target without spinning.
            const int rate = _targetFrameRate > 0 ? _targetFrameRate : 60;
            auto next = _lastFrameAt + std::chrono::microseconds(1000000 / rate);
            std::this_thread::sleep_until(next);
        }
    }
    return _exitCode;
}

void App::Quit(int exitCode) {
    _quitRequested = true;
    _exitCode = exitCode;
}

template <class F>
void App::ForEachBehaviour(F&& call) {
    // Components enabled during the pass are not called until the next frame.
    size_t count = _behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = _behaviours[i];
        if (!component || !component->_started)
            continue;
        try {
            call(*component);
        } catch (const std::exception& e) {
            Log::Exception(e, "Frame callback of " + component->Name());
        }
    }
}

void App::RunLoopItems(LoopPhase phase) {
    // Compacts in place, so a frame with pending items allocates nothing. Items added during the pass are
    // appended behind and run from the next frame.
    auto& items = _loopItems[static_cast<int>(phase)];
    size_t count = items.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        std::function<bool()> item = std::move(items[i]);
        bool again;
        try {
            again = item();
        } catch (const std::exception& e) {
            Log::Exception(e, "Frame loop item");
            again = false;
        }
        if (again)
            items[kept++] = std::move(item);
    }
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(kept),
                items.begin() + static_cast<std::ptrdiff_t>(count));
}

void App::RunPhaseEvent(LoopPhase phase) {
    try {
        _phaseEvents[static_cast<int>(phase)].Invoke();
    } catch (const std::exception& e) {
        Log::Exception(e, "Frame system");
    }
}

void App::RunPendingStarts() {
    auto pending = std::move(_pendingStarts);
    _pendingStarts.clear();
    for (auto& weak : pending)
        if (auto object = weak.lock())
            static_cast<Component&>(*object).RunStart();
}

void App::AdvanceRoutines(bool endOfFrame) {
    if (_routineHosts.empty())
        return;
    auto hosts = _routineHosts;
    for (auto& weak : hosts) {
        auto object = weak.lock();
        if (!object || object->IsDestroyed())
            continue;
        auto& component = static_cast<Component&>(*object);
        if (endOfFrame)
            component._routines.AdvanceEndOfFrame();
        else
            component._routines.Advance();
    }
    std::erase_if(_routineHosts, [](const std::weak_ptr<Object>& weak) {
        auto object = weak.lock();
        return !object || object->IsDestroyed() || !static_cast<Component&>(*object)._routines.HasRunning();
    });
}

void App::ProcessScheduledDestroys() {
    if (_scheduledDestroys.empty())
        return;
    auto scheduled = std::move(_scheduledDestroys);
    _scheduledDestroys.clear();
    for (auto& entry : scheduled) {
        if (entry.at > _time.time) {
            _scheduledDestroys.push_back(std::move(entry));
            continue;
        }
        if (auto object = entry.object.lock())
            Destroy(*object);
    }
}

void App::SetPaused(bool paused) {
    _paused = paused;
    ForEachBehaviour([paused](Component& c) { c.OnApplicationPause(paused); });
}

void App::SetFocus(bool focused) {
    ForEachBehaviour([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void App::PassRealTime(double seconds) {
    _time.realtimeSinceStartup += seconds;
    if (_manualWallClock)
        _manualWallClock->Advance(std::chrono::duration<double>(seconds));
}

void App::AddLoopItem(LoopPhase phase, std::function<bool()> item) {
    if (_shuttingDown)
        return;  // dropping the item ends its wait as cancelled
    _loopItems[static_cast<int>(phase)].push_back(std::move(item));
}

void App::RegisterBehaviour(Component& component) {
    component._behaviourIndex = static_cast<int>(_behaviours.size());
    _behaviours.push_back(&component);
}

void App::UnregisterBehaviour(Component& component) {
    if (component._behaviourIndex < 0)
        return;
    _behaviours[component._behaviourIndex] = nullptr;
    component._behaviourIndex = -1;
    _behavioursDirty = true;
}

void App::QueueStart(Component& component) {
    _pendingStarts.push_back(component.weak_from_this());
}

void App::RegisterRoutineHost(Component& component) {
    auto self = component.weak_from_this();
    for (auto& host : _routineHosts)
        if (!host.owner_before(self) && !self.owner_before(host))
            return;
    _routineHosts.push_back(std::move(self));
}

Platform& App::GetPlatform() {
    if (!_options.platform) {
        ApplicationInfo application;
        application.productName = _options.productName;
        _options.platform = DesktopPlatform(std::move(application), ScreenInfo{});
    }
    return *_options.platform;
}

void App::ScheduleDestroy(Object& object, float delaySeconds) {
    _scheduledDestroys.push_back({object.weak_from_this(), _time.time + delaySeconds});
}

void App::Bury(std::shared_ptr<Object> object) {
    _graveyard.push_back(std::move(object));
}

void App::Shutdown() {
    _shuttingDown = true;
    _scenes->UnloadAll();
    // Dropping pending waits cancels them; coroutines unwinding from that may post, wait or start worker work
    // again. Joining the workers runs what they hold, whose results the next round delivers; work started
    // then goes to a pool made again, joined in its turn. Nothing may be left to post to the closed queue.
    for (int round = 0; round < 64; ++round) {
        bool any = false;
        for (auto& items : _loopItems) {
            auto dropped = std::move(items);
            items.clear();
            any = any || !dropped.empty();
        }
        any = _mainQueue->Drain() > 0 || any;
        if (_workers) {
            _workers.reset();
            any = true;
        }
        _fileWriters.reset();
        if (!any)
            break;
    }
    _mainQueue->Drain();
    _mainQueue->Close();
    _scheduledDestroys.clear();
    _pendingStarts.clear();
    _routineHosts.clear();
    _graveyard.clear();
    _locals.clear();  // the order list holds the last references: destroy newest first
    while (!_localOrder.empty())
        _localOrder.pop_back();
    _scenes.reset();
    _graveyard.clear();
    SetCurrentMainThreadQueue(nullptr);
    PlayerPrefs::Install(_previousPrefs);
    _wallTime.reset();
    _prefs.reset();
    if (_ownsDataFolder) {
        std::error_code ignored;
        std::filesystem::remove_all(_dataFolder, ignored);
    }
}

}  // namespace engine
