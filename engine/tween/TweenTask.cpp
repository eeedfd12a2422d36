/*
 * Turns the end of a tween into a Task. Await makes a TweenWait that the tween's end waiter and
 * the token's callback reach through weak pointers, while the frame loop holds it strongly until
 * it is done. Whichever path calls End first settles the task, and later calls do nothing.
 */
#include "engine/tween/TweenTask.h"

#include <memory>

#include "engine/errors/Errors.h"
#include "engine/loop/App.h"
#include "engine/tasks/MainThreadQueue.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace engine::tween {
namespace {

struct TweenWait {
    TaskCompletionSource<> source;
    CancellationRegistration registration;
    std::weak_ptr<detail::TweenCore> tween;
    bool killEndsNormally = false;
    bool done = false;

    void End(bool completed) {
        if (done)
            return;
        // Set before the task is settled, because the awaiting code may run inside that call.
        done = true;
        registration.Dispose();
        if (completed || killEndsNormally)
            source.TrySetResult();
        else
            source.TrySetCanceled();
    }

    void Cancel() {
        if (done)
            return;
        if (auto core = tween.lock(); core && !core->IsNested())
            core->Kill();
        // Kill usually has ended the wait already through the end waiter; this call covers a
        // nested tween, a tween that is gone and a token cancelled before the waiter was added.
        End(false);
    }
};

Task<> Await(const TweenHandle& handle, const CancellationToken& token, bool killEndsNormally) {
    const auto& core = handle.CorePtr();
    if (!core)
        throw ArgumentError("Cannot await an empty tween handle.");
    App& app = App::Current();
    auto wait = std::make_shared<TweenWait>();
    wait->tween = core;
    wait->killEndsNormally = killEndsNormally;
    Task<> task = wait->source.GetTask();
    if (token.IsCancellationRequested()) {
        wait->Cancel();
        return task;
    }
    if (app.IsShuttingDown())
        return Task<>::FromCanceled();

    std::weak_ptr<TweenWait> weak = wait;
    core->AddEndWaiter([weak](bool completed) {
        if (auto pending = weak.lock())
            pending->End(completed);
    });
    // A tween that has already ended calls the waiter inside AddEndWaiter, so neither the token
    // nor the frame loop is needed.
    if (wait->done)
        return task;
    // Cancelling kills the tween and runs its callbacks, so it is handed to the main thread,
    // whichever thread cancels the token.
    wait->registration = token.Register([weak] {
        RunOnMainThread([weak] {
            if (auto pending = weak.lock())
                pending->Cancel();
        });
    });
    // The frame loop holds the wait, so that an App that ends drops it with its other waits, which cancels
    // it.
    app.AddLoopItem(LoopPhase::EndOfFrame, [wait] { return !wait->done; });
    return task;
}

}  // namespace

Task<> AwaitCompletion(const TweenHandle& tween, CancellationToken token) {
    return Await(tween, token, false);
}

Task<> AwaitEnd(const TweenHandle& tween, CancellationToken token) {
    return Await(tween, token, true);
}

}  // namespace engine::tween
