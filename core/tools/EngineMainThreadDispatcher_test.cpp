/*
 * Checks on which thread and in which frame posted work runs, where its exceptions go, and how the
 * instance is replaced. Workers post through OnOtherThread, which joins before the test goes on,
 * so an assertion made before Step sees the work still queued and one made after it sees the
 * drained result.
 */
#include "core/tools/EngineMainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/tools/CoroutineManager.h"
#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/object/Lifetime.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::Tools {
namespace {

using Calls = std::vector<std::string>;

// Runs the work on a thread of its own and waits for it to end.
template <class Work>
void OnOtherThread(Work work) {
    std::thread thread(std::move(work));
    thread.join();
}

class DispatcherTest : public engine::testing::AppFixture {
  protected:
    // Ensure runs on the test's own thread, which makes that the main thread and lets workers call
    // Instance.
    DispatcherTest() : mainThread(std::this_thread::get_id()) { EngineMainThreadDispatcher::Ensure(); }

    // Looked up on each call, so after a Dispose or Destroy it gives the replacement.
    EngineMainThreadDispatcher& Dispatcher() { return EngineMainThreadDispatcher::Instance(); }

    std::thread::id mainThread;
    Calls calls;
};

TEST_F(DispatcherTest, OnTheMainThreadACallbackRunsAtOnce) {
    EXPECT_TRUE(Dispatcher().IsOnMainThread());
    Dispatcher().Enqueue([this] { calls.push_back("ran"); });
    EXPECT_EQ(calls, (Calls{"ran"}));
    Dispatcher().Enqueue(std::function<void()>());  // nothing to run
}

TEST_F(DispatcherTest, CallbacksFromAnotherThreadRunOnTheMainThreadNextFrameInOrder) {
    std::vector<std::thread::id> ranOn;
    bool workerIsMain = true;
    OnOtherThread([&] {
        EngineMainThreadDispatcher& dispatcher = EngineMainThreadDispatcher::Instance();
        workerIsMain = dispatcher.IsOnMainThread();
        // name is captured by value because the callbacks run after the loop has ended; calls and
        // ranOn are still alive at the Step below.
        for (const char* name : {"first", "second", "third"})
            dispatcher.Enqueue([&, name] {
                calls.push_back(name);
                ranOn.push_back(std::this_thread::get_id());
            });
    });
    EXPECT_FALSE(workerIsMain);
    EXPECT_TRUE(calls.empty());

    Step();
    EXPECT_EQ(calls, (Calls{"first", "second", "third"}));
    EXPECT_EQ(ranOn, std::vector<std::thread::id>(3, mainThread));
}

TEST_F(DispatcherTest, FailingPostedCallbackIsLoggedAndTheOthersRun) {
    engine::ScopedLogCapture log;
    OnOtherThread([&] {
        // The callback throws inside its wrapping routine's step. The log entry and the "after"
        // call together show that the exception did not end the drain.
        EngineMainThreadDispatcher::Instance().Enqueue(+[] { throw std::runtime_error("callback failed"); });
        EngineMainThreadDispatcher::Instance().Enqueue([&] { calls.push_back("after"); });
    });
    Step();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Exception, "callback failed"));
    EXPECT_EQ(calls, (Calls{"after"}));
}

TEST_F(DispatcherTest, EnqueueAsyncTurnsAThrowingCallbackIntoAFaultedTask) {
    engine::Task<bool> onMain = Dispatcher().EnqueueAsync(+[] { throw std::runtime_error("main failed"); });
    // A routine posted on the main thread starts inside the call, so its first step has already
    // stored the exception in the task.
    ASSERT_TRUE(onMain.IsFaulted()) << "on the main thread it runs at once";
    EXPECT_THROW(onMain.GetResult(), std::runtime_error);

    engine::Task<bool> failing;
    engine::Task<bool> succeeding;
    OnOtherThread([&] {
        failing =
            EngineMainThreadDispatcher::Instance().EnqueueAsync(+[] { throw std::runtime_error("failed"); });
        succeeding = EngineMainThreadDispatcher::Instance().EnqueueAsync([&] { calls.push_back("ran"); });
    });
    // Nothing drains the queue before Step, so the task is still open although the worker has
    // ended.
    EXPECT_FALSE(failing.IsCompleted());
    Step();
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.GetResult(), std::runtime_error);
    ASSERT_TRUE(succeeding.IsCompletedSuccessfully()) << "the queue keeps working";
    EXPECT_TRUE(succeeding.GetResult());
    EXPECT_EQ(calls, (Calls{"ran"}));
}

TEST_F(DispatcherTest, PostedRoutineStartsOnTheCoroutineManagerNextFrame) {
    // The lambda captures nothing and takes calls as a parameter: the coroutine frame keeps
    // parameters, but not the captures of a closure that may be gone when the routine resumes.
    auto routine = [](Calls& out) -> engine::Routine {
        out.push_back("first step");
        co_yield nullptr;
        out.push_back("second step");
    };
    OnOtherThread([&] { EngineMainThreadDispatcher::Instance().Enqueue(routine(calls)); });
    EXPECT_TRUE(calls.empty());
    // One frame both drains the queue and runs the routine's first step; the code after co_yield
    // waits for the frame after it.
    Step();
    EXPECT_EQ(calls, (Calls{"first step"}));
    EXPECT_NE(app->Scenes().FindObjectOfType<CoroutineManager>(), nullptr);
    Step();
    EXPECT_EQ(calls, (Calls{"first step", "second step"}));
}

TEST_F(DispatcherTest, TickRunsTheQueuedWorkAtOnce) {
    OnOtherThread([&] { EngineMainThreadDispatcher::Instance().Enqueue([&] { calls.push_back("ran"); }); });
    Dispatcher().Tick();
    EXPECT_EQ(calls, (Calls{"ran"}));
    // Tick has already taken the entry off the queue, so this frame must not run it a second time.
    Step();
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(DispatcherTest, DisposedOrDestroyedInstanceIsReplacedOnNextUse) {
    EngineMainThreadDispatcher* first = &Dispatcher();
    EXPECT_EQ(first->Name(), "EngineMainThreadDispatcher");
    first->Dispose();
    EXPECT_FALSE(EngineMainThreadDispatcher::Exists());
    EngineMainThreadDispatcher* second = &Dispatcher();
    EXPECT_NE(second, first);
    EXPECT_TRUE(EngineMainThreadDispatcher::Exists());

    // Exists is asked on both threads because it takes two paths: here it tests the Ref, on the
    // worker the atomic pointer that OnDestroy clears.
    engine::Destroy(second->GetGameObject());
    EXPECT_FALSE(EngineMainThreadDispatcher::Exists());
    bool existsOnWorker = true;
    OnOtherThread([&] { existsOnWorker = EngineMainThreadDispatcher::Exists(); });
    EXPECT_FALSE(existsOnWorker);
    // Only the address is compared; the destroyed component is not accessed.
    EXPECT_NE(&Dispatcher(), second);
}

TEST_F(DispatcherTest, AnotherThreadCannotMakeTheInstance) {
    // Dispose clears the live pointer, so the worker's Instance has nothing to return and throws
    // instead of making a component off the main thread.
    Dispatcher().Dispose();
    bool refused = false;
    OnOtherThread([&] {
        // Caught on the worker itself, because an exception that leaves a thread's function
        // terminates the process.
        try {
            EngineMainThreadDispatcher::Instance();
        } catch (const engine::InvalidOperationError&) {
            refused = true;
        }
    });
    EXPECT_TRUE(refused);
}

// Builds a plain App, since the constructor of DispatcherTest would already have called Ensure.
TEST(DispatcherWithoutEnsureTest, AnotherThreadIsRefusedBeforeTheMainThreadUsedIt) {
    engine::App app;
    bool refused = false;
    std::thread worker([&] {
        try {
            EngineMainThreadDispatcher::Instance();
        } catch (const engine::InvalidOperationError&) {
            refused = true;
        }
    });
    worker.join();
    EXPECT_TRUE(refused);
}

}  // namespace
}  // namespace Orvanta::Core::Tools
