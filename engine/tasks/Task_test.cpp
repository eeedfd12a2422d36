/*
 * Tests coroutine tasks in two groups. The plain TEST cases run without the App fixture and
 * complete everything on the test's own thread, so continuations run inside the completing call
 * and results can be checked on the next line. The AwaitTest cases get an App from the fixture,
 * advance its frames with Step, and check what engine waits, worker threads and the App's shutdown
 * do to suspended coroutines.
 */
#include "engine/tasks/Task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/testing/AppFixture.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

Task<int> Add(Task<int> a, int b) {
    // co_await binds tighter than +, so this awaits a and then adds b to its result.
    co_return co_await a + b;
}

Task<std::string> Echo(std::string text) {
    co_return text;
}

Task<> Fail(std::string message) {
    throw std::runtime_error(message);
    // Not reached, but its presence makes the function a coroutine, so the exception ends up in
    // the returned task instead of leaving the call.
    co_return;
}

// Restores the default unobserved-exception handler after a test replaces it.
struct HandlerGuard {
    ~HandlerGuard() { SetUnobservedTaskExceptionHandler(nullptr); }
};

TEST(TaskTest, CompletesSynchronouslyInsideTheCall) {
    // The awaited task is complete already, so Add does not suspend and 2 + 3 is ready when the
    // call returns.
    Task<int> task = Add(Task<int>::FromResult(2), 3);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), 5);
}

TEST(TaskTest, ContinuationRunsInsideTheCallThatCompletes) {
    TaskCompletionSource<int> source;
    Task<int> sum = Add(source.GetTask(), 1);
    EXPECT_FALSE(sum.IsCompleted());
    bool ran = false;
    sum.OnCompleted([&] { ran = true; });
    // 41 completes the awaited task, Add resumes and returns 42, and its callback sets ran, all
    // before SetResult returns.
    source.SetResult(41);
    EXPECT_TRUE(ran);
    EXPECT_EQ(sum.GetResult(), 42);
}

TEST(TaskTest, ErrorsPropagateThroughAwaitsAndCancellationIsNotAFault) {
    Task<> failing = Fail("broken");
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.GetResult(), std::runtime_error);

    // Throwing OperationCanceledException ends a task as cancelled and not as faulted, though
    // GetResult still throws it.
    auto canceled = []() -> Task<> {
        throw OperationCanceledException();
        co_return;
    }();
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_THROW(canceled.GetResult(), OperationCanceledException);
}

TEST(TaskTest, ForgottenFaultReachesTheUnobservedHandler) {
    HandlerGuard guard;
    std::vector<std::string> reported;
    SetUnobservedTaskExceptionHandler([&](std::exception_ptr error) {
        try {
            // Rethrowing is how the message inside an exception_ptr is reached.
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            reported.push_back(e.what());
        }
    });
    TaskCompletionSource<> gate;
    auto body = [](Task<> wait) -> Task<> {
        co_await wait;
        throw std::runtime_error("late failure");
    };
    body(gate.GetTask()).Forget();
    // The body is still suspended on the gate, so there is no fault to report yet.
    EXPECT_TRUE(reported.empty());
    gate.SetResult();
    EXPECT_EQ(reported, std::vector<std::string>{"late failure"});

    // Observed faults and cancellations are not reported.
    reported.clear();
    {
        Task<> observed = Fail("seen");
        // Reading the exception counts as observing the fault, so the task's end at the closing
        // brace reports nothing.
        EXPECT_TRUE(observed.Exception());
    }
    []() -> Task<> {
        throw OperationCanceledException();
        co_return;
    }()
                .Forget();
    EXPECT_TRUE(reported.empty());
}

TEST(TaskTest, DefaultUnobservedHandlerLogs) {
    ScopedLogCapture capture;
    // Fail has already faulted when Forget is called, so the log entry must be there on the next
    // line.
    Fail("nobody listened").Forget();
    EXPECT_TRUE(capture->Contains(LogLevel::Exception, "nobody listened"));
}

TEST(TaskTest, AbandonedCompletionSourceCancelsItsAwaiter) {
    auto source = std::make_unique<TaskCompletionSource<std::string>>();
    auto waiter = [](Task<std::string> task) -> Task<std::string> { co_return co_await task + "!"; };
    Task<std::string> result = waiter(source->GetTask());
    // Destroying the one source cancels its task. The co_await in waiter throws that cancellation,
    // so the waiter's own task ends as cancelled too.
    source.reset();
    EXPECT_TRUE(result.IsCanceled());
}

TEST(TaskTest, AwaitedTemporariesAndCapturedStringsOutliveTheSuspension) {
    // Strings passed by value, temporaries awaited across a suspension and results moved out must all stay
    // valid; AddressSanitizer reports any frame or awaiter used after its end.
    TaskCompletionSource<> gate;
    auto body = [](Task<> wait, std::string prefix) -> Task<std::string> {
        std::string local = prefix + "-local";
        co_await wait;
        // The 100 extra characters push the string into heap memory, where a use after its end can
        // be detected. The first 11 characters of the echo are "first-local", which gives the
        // expected "first:first-local".
        std::string echoed = co_await Echo(local + "-" + std::string(100, 'x'));
        co_return prefix + ":" + echoed.substr(0, 11);
    };
    Task<std::string> result = body(gate.GetTask(), std::string("first"));
    gate.SetResult();
    EXPECT_EQ(result.GetResult(), "first:first-local");
}

using AwaitTest = testing::AppFixture;

TEST_F(AwaitTest, NextFrameResumesInTheFollowingFrame) {
    std::vector<int> frames;
    auto body = [&]() -> Task<> {
        // The body runs inside the call up to its first await, so frame 0 is recorded before any
        // Step.
        frames.push_back(Time::FrameCount());
        co_await NextFrame();
        frames.push_back(Time::FrameCount());
        co_await NextFrame();
        frames.push_back(Time::FrameCount());
    };
    Task<> task = body();
    Step();
    Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2}));
}

TEST_F(AwaitTest, ScaledDelayStopsAtTimeScaleZeroAndUnscaledDoesNot) {
    Task<> scaled = Delay(500ms);
    Task<> unscaled = Delay(500ms, DelayType::UnscaledDeltaTime);
    // Set after both delays have started: 40 steps of 0.0125 s then add 0.5 s of unscaled time but
    // no scaled time.
    Time::SetTimeScale(0);
    Steps(40, 0.0125f);  // 0.5 s
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_TRUE(unscaled.IsCompleted());
    Time::SetTimeScale(1);
    // 39 steps of 0.0125 s make 0.4875 s, just short of the delay; the single step after them
    // reaches 0.5 s.
    Steps(39, 0.0125f);
    EXPECT_FALSE(scaled.IsCompleted());
    Step(0.0125f);
    EXPECT_TRUE(scaled.IsCompletedSuccessfully());
}

TEST_F(AwaitTest, CancellingADelayEndsTheAwaitAtOnceAsCancelled) {
    CancellationTokenSource cancel;
    bool reachedEnd = false;
    auto body = [&](CancellationToken token) -> Task<> {
        co_await Delay(10s, token);
        reachedEnd = true;
    };
    Task<> task = body(cancel.Token());
    Step();
    // No Step follows, so the waiting coroutine has to end inside Cancel itself. Its await throws,
    // which is why reachedEnd stays false.
    cancel.Cancel();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(reachedEnd);
    EXPECT_TRUE(Delay(1s, cancel.Token()).IsCanceled()) << "an already cancelled token ends at once";
}

TEST_F(AwaitTest, WaitUntilChecksFromTheNextFrameOn) {
    // True from the start, so the moment of the first check alone decides when the task completes.
    bool ready = true;
    Task<> task = WaitUntil([&] { return ready; });
    EXPECT_FALSE(task.IsCompleted()) << "not checked inside the call";
    Step();
    EXPECT_TRUE(task.IsCompleted());

    int checks = 0;
    Task<> failing = WaitWhile([&]() -> bool {
        // The condition is checked once a frame: checks 1 and 2 keep the wait going, and the third
        // throws, which faults the task.
        if (++checks == 3)
            throw std::runtime_error("condition broke");
        return true;
    });
    Steps(3);
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_EQ(checks, 3);
}

TEST_F(AwaitTest, WhenAllWaitsForEveryTaskAndReportsTheFirstError) {
    TaskCompletionSource<int> a, b;
    Task<std::vector<int>> both = WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask()});
    b.SetResult(2);
    EXPECT_FALSE(both.IsCompleted());
    a.SetResult(1);
    // Results follow the order of the tasks and not of their completion: b finished first, yet its
    // 2 comes second.
    EXPECT_EQ(both.GetResult(), (std::vector<int>{1, 2}));

    TaskCompletionSource<> slow;
    // Both Fail tasks have faulted before slow completes; the error expected below is that of the
    // earlier argument.
    Task<> mixed = WhenAll(Fail("first"), slow.GetTask(), Fail("second"));
    EXPECT_FALSE(mixed.IsCompleted()) << "waits for the slow task although one failed";
    slow.SetResult();
    try {
        mixed.GetResult();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first");
    }

    TaskCompletionSource<> x, y;
    // The result is the index of the task that completed first. y sits at index 1, and x
    // completing afterwards does not change it.
    Task<size_t> any = WhenAny({x.GetTask(), y.GetTask()});
    y.SetResult();
    x.SetResult();
    EXPECT_EQ(any.GetResult(), 1u);
}

TEST_F(AwaitTest, WorkerResultResumesOnTheMainThread) {
    std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id workerThread, resumedOn;
    auto body = [&]() -> Task<int> {
        int value = co_await RunOnWorker([&] {
            workerThread = std::this_thread::get_id();
            return 7;
        });
        resumedOn = std::this_thread::get_id();
        co_return value * 6;
    };
    Task<int> task = body();
    // When the worker finishes is not known, so frames run until its 7 has come back and been
    // multiplied to 42.
    StepUntil([&] { return task.IsCompleted(); });
    EXPECT_EQ(task.GetResult(), 42);
    EXPECT_NE(workerThread, mainThread);
    EXPECT_EQ(resumedOn, mainThread);
}

TEST_F(AwaitTest, CompletionFromAnotherThreadIsDeliveredInTheNextFrame) {
    TaskCompletionSource<std::string> source;
    Task<std::string> task = source.GetTask();
    // The join makes sure the completion was made before the check below, so a task still
    // incomplete there shows that delivery waits for the frame.
    std::thread([source]() mutable { source.SetResult("from worker"); }).join();
    EXPECT_FALSE(task.IsCompleted());
    Step();
    EXPECT_EQ(task.GetResult(), "from worker");
}

TEST_F(AwaitTest, PendingWaitsEndAsCancelledWhenTheAppEnds) {
    // Frames suspended on engine waits are unwound (and freed) with the App; LeakSanitizer catches a leak.
    bool unwound = false;
    auto body = [&]() -> Task<> {
        // Its destructor runs when the coroutine's locals are destroyed, which shows that the
        // suspended frame was unwound.
        struct Flag {
            bool* flag;
            ~Flag() { *flag = true; }
        } flag{&unwound};
        // Heap data owned by the suspended frame, so a frame that is not freed shows up as a leak.
        std::vector<std::string> payload(10, std::string(64, 'p'));
        co_await Delay(1h);
    };
    Task<> task = body();
    Task<> worker = RunOnWorker([] {});
    app.reset();
    EXPECT_TRUE(unwound);
    EXPECT_TRUE(task.IsCanceled());
}

// Work a worker finishes while the App ends resumes its coroutine, and work that coroutine starts then (on a
// pool made again) completes too: nothing is left suspended on a result posted to a closed queue.
TEST_F(AwaitTest, WorkerResultsWhileTheAppEndsResumeTheirCoroutines) {
    bool finished = false;
    auto body = [&]() -> Task<> {
        co_await RunOnWorker([] {});
        co_await RunOnWorker([] {});
        finished = true;
    };
    Task<> task = body();
    // No Step is run, so both worker results must arrive while the App is being destroyed.
    app.reset();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

// A wait cancelled by an object the App destroys as it ends resumes its coroutine after the queue has closed;
// worker work started then still completes.
TEST_F(AwaitTest, WorkerWorkStartedWhileTheAppsObjectsAreDestroyedCompletes) {
    struct HoldsAWait {
        // The only copy of this source, so destroying its holder cancels the wait.
        std::optional<TaskCompletionSource<>> source{std::in_place};
    };
    Task<> wait = app->Local<HoldsAWait>().source->GetTask();
    bool finished = false;
    auto body = [&](Task<> held) -> Task<> {
        try {
            // Catching the cancellation lets the body carry on and start worker work in the middle
            // of the App's end.
            co_await held;
        } catch (const OperationCanceledException&) {
        }
        co_await RunOnWorker([] {});
        finished = true;
    };
    Task<> task = body(std::move(wait));
    app.reset();
    EXPECT_TRUE(finished);
}

TEST(CancellationTest, LinkedSourceFollowsAnyOfItsTokens) {
    CancellationTokenSource a, b;
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
    int calls = 0;
    CancellationRegistration registration = linked.Token().Register([&] { ++calls; });
    EXPECT_FALSE(linked.IsCancellationRequested());
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    // linked was already cancelled through b, so cancelling a as well must not run the callback a
    // second time.
    a.Cancel();
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(linked.Token().ThrowIfCancellationRequested(), OperationCanceledException);

    CancellationTokenSource c;
    int later = 0;
    {
        // The registration ends with this block, which removes the callback before c is cancelled.
        CancellationRegistration disposed = c.Token().Register([&] { ++later; });
    }
    c.Cancel();
    EXPECT_EQ(later, 0);
}

}  // namespace
}  // namespace engine
