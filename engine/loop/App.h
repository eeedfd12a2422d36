#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/event/Event.h"
#include "engine/loop/Time.h"
#include "engine/object/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/tasks/MainThreadQueue.h"
#include "engine/tasks/ThreadPool.h"
#include "engine/time/WallClock.h"
#include "engine/time/WallTime.h"

namespace engine {

class Component;
class Object;

// Where a frame's clock comes from.
enum class FrameClock {
    Manual,  // tests: each Step(dt) is one frame of dt seconds; the wall clock is a ManualWallClock
    Fixed,   // headless runs: every frame lasts fixedDeltaTime; a frame first waits for busy workers (below)
    Real,    // a person plays: frames last as long as they take
};

// The points of a frame where engine systems and awaiting tasks run, in frame order.
enum class LoopPhase { EarlyUpdate, Update, LateUpdate, EndOfFrame };

struct AppOptions {
    FrameClock clock = FrameClock::Manual;
    float fixedDeltaTime = 1.0f / 60.0f;
    // Defaults: a ManualWallClock at 2026-01-01 00:00 UTC for Manual, the system clock otherwise.
    std::shared_ptr<IWallClock> wallClock{};
    // The local time zone DateTime::Now() uses. Default: UTC for Manual, the system's zone otherwise.
    std::optional<TimeZone> timeZone{};
    // Default: seeded with 12345 for Manual, unpredictably otherwise.
    std::shared_ptr<IRandomSource> random{};
    std::string productName = "Quintavo";
    // Where saved data and preferences live. Default: for Manual, a fresh temporary folder removed when the
    // App ends (pass a folder to keep data across two Apps, as a restart test does); otherwise the user's
    // data folder for the product.
    std::string dataFolder{};
    // The device's facts and services. Default: this machine's (DesktopPlatform with the product name and a
    // default screen), made on first use. Tests that touch the device give a FakePlatform's.
    std::optional<Platform> platform{};
};

// The running engine: frame loop, scenes, time, main-thread queue, worker threads and the per-App state of
// the static services. Exactly one App exists at a time; static facades reach it through App::Current().
//
// One frame (Step) runs, in order: time advances; work posted from other threads runs; Start of components
// enabled since the last frame; EarlyUpdate systems; awaiting tasks (next-frame yields, delays, conditions);
// Update of every enabled component; routines; Update systems (tweens); LateUpdate of components; LateUpdate
// systems; end-of-frame waits; delayed destroys; memory of destroyed objects is released.
class App {
  public:
    explicit App(AppOptions options = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App& Current();
    static App* TryCurrent();

    // Runs one frame of the given real duration (seconds).
    void Step(float unscaledDeltaTime);
    // Runs one frame with the configured clock.
    void Step();
    // Runs frames until Quit or until maxFrames have run; returns the exit code.
    int Run(std::optional<int> maxFrames = std::nullopt);
    void Quit(int exitCode = 0);
    bool QuitRequested() const { return _quitRequested; }
    // The code Quit was given (0 until then).
    int ExitCode() const { return _exitCode; }
    bool IsShuttingDown() const { return _shuttingDown; }

    // The frame rate a Real clock keeps; 0 or less keeps the default of 60 frames per second.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    // Application notifications, delivered to every enabled component.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    void SetFocus(bool focused);
    // While paused no frames run, but real time passes: advances real time (and a manual wall clock).
    void PassRealTime(double seconds);

    TimeState& GetTime() { return _time; }
    SceneManager& Scenes() { return *_scenes; }
    IWallClock& WallClock() { return *_wallClock; }
    std::shared_ptr<IWallClock> WallClockPtr() const { return _wallClock; }
    IRandomSource& RandomSource() { return *_random; }
    const std::string& ProductName() const { return _options.productName; }
    // The folder of saved data (the engine's persistent data path).
    const std::string& PersistentDataPath() const { return _dataFolder; }
    PrefsStore& Prefs() { return *_prefs; }
    // The device: AppOptions::platform, else this machine's. Main thread only.
    Platform& GetPlatform();
    const AppOptions& Options() const { return _options; }

    MainThreadQueue& MainQueue() { return *_mainQueue; }
    bool IsMainThread() const { return _mainQueue->IsMainThread(); }
    ThreadPool& Workers();
    // The thread that writes files durably in the background (BackgroundFileWriter). A headless frame never
    // waits for it, as a write posts nothing back; the App's end does.
    ThreadPool& FileWriters();

    // A per-frame item of a phase: called once per frame from the next frame on, until it returns false.
    void AddLoopItem(LoopPhase phase, std::function<bool()> item);
    // Systems that run every frame at a phase.
    Event<>& OnPhase(LoopPhase phase) { return _phaseEvents[static_cast<int>(phase)]; }

    // State of a static service that lives as long as this App (created on first use, destroyed in reverse
    // order of creation when the App ends).
    template <class T>
    T& Local();

    // Engine internals used by objects and components.
    void RegisterBehaviour(Component& component);
    void UnregisterBehaviour(Component& component);
    void QueueStart(Component& component);
    void RegisterRoutineHost(Component& component);
    void ScheduleDestroy(Object& object, float delaySeconds);
    void Bury(std::shared_ptr<Object> object);

  private:
    template <class F>
    void ForEachBehaviour(F&& call);
    void RunLoopItems(LoopPhase phase);
    void RunPhaseEvent(LoopPhase phase);
    void RunPendingStarts();
    void AdvanceRoutines(bool endOfFrame);
    void ProcessScheduledDestroys();
    void Shutdown();
    // Waits, up to kWorkerWait, while the workers are busy and have posted nothing for the main thread.
    void AwaitWorkers();

    AppOptions _options;
    int _targetFrameRate = -1;
    TimeState _time;
    std::shared_ptr<IWallClock> _wallClock;
    std::shared_ptr<ManualWallClock> _manualWallClock;
    std::unique_ptr<ScopedWallTime> _wallTime;
    std::shared_ptr<IRandomSource> _random;
    std::shared_ptr<MainThreadQueue> _mainQueue;
    std::unique_ptr<ThreadPool> _workers;
    std::unique_ptr<ThreadPool> _fileWriters;
    std::chrono::steady_clock::time_point _startedAt;
    std::chrono::steady_clock::time_point _lastFrameAt;

    std::string _dataFolder;
    bool _ownsDataFolder = false;
    std::unique_ptr<PrefsStore> _prefs;
    PrefsStore* _previousPrefs = nullptr;

    std::unique_ptr<SceneManager> _scenes;
    std::vector<Component*> _behaviours;
    bool _behavioursDirty = false;
    std::vector<std::weak_ptr<Object>> _pendingStarts;
    std::vector<std::weak_ptr<Object>> _routineHosts;
    struct ScheduledDestroy {
        std::weak_ptr<Object> object;
        double at;
    };
    std::vector<ScheduledDestroy> _scheduledDestroys;
    std::vector<std::shared_ptr<Object>> _graveyard;

    std::vector<std::function<bool()>> _loopItems[4];
    Event<> _phaseEvents[4];

    std::unordered_map<std::type_index, std::shared_ptr<void>> _locals;
    std::vector<std::shared_ptr<void>> _localOrder;

    bool _paused = false;
    bool _quitRequested = false;
    int _exitCode = 0;
    bool _shuttingDown = false;
};

template <class T>
T& App::Local() {
    auto key = std::type_index(typeid(T));
    auto found = _locals.find(key);
    if (found != _locals.end())
        return *static_cast<T*>(found->second.get());
    auto value = std::make_shared<T>();
    T& result = *value;
    _locals.emplace(key, value);
    _localOrder.push_back(std::move(value));
    return result;
}

}  // namespace engine
