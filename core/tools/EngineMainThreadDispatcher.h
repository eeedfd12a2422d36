#pragma once

#include <functional>

#include "engine/object/Component.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"

namespace Orvanta::Core::Tools {

// Runs callbacks and routines on the main thread for code on any thread: at once when the caller is on the
// main thread, otherwise from a queue that the dispatcher's component drains in its Update, in posting order.
// Routines start on CoroutineManager; a callback posted from another thread runs inside the first step of a
// wrapping routine.
//
// A static facade over the current App's state. Ensure must first run on the main thread (a start-up stage
// does this): it makes the persistent object "EngineMainThreadDispatcher" and takes the calling thread as the
// main thread. Other threads may then call Instance, Exists and the instance's operations.
class EngineMainThreadDispatcher : public engine::Component {
  public:
    // Whether the instance is set (one the engine has destroyed counts as missing).
    static bool Exists();
    // Makes the instance if it is missing; on another thread that is an engine::InvalidOperationError.
    static void Ensure();
    static EngineMainThreadDispatcher& Instance();
    // A routine whose first step calls the callback and yields once; its second step ends it.
    static engine::Routine ActionWrapper(std::function<void()> callback);

    bool IsOnMainThread() const;
    void Enqueue(engine::Routine routine);
    // An empty callback on the main thread does nothing.
    void Enqueue(std::function<void()> callback);
    // Completes with true when the callback has run on the main thread, or faults with its exception.
    engine::Task<bool> EnqueueAsync(std::function<void()> callback);
    // Runs the queued work now, as the frame does. An exception from a callback ends the drain there; the
    // callbacks behind it stay queued.
    void Tick();
    // Forgets the instance: the next Instance() makes a new one and takes its caller as the main thread.
    void Dispose();

  protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Orvanta::Core::Tools
