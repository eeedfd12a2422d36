/*
 * Checks routines through a real host component, moving frames by hand with the fixture's Step and
 * Steps. Most tests record progress in a list of strings or a counter, so that both the order of
 * steps and the frame in which they ran can be compared. The expected counts include the step that
 * runs inside StartCoroutine, before any frame passes.
 */
#include "engine/tasks/Routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifetime.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/testing/AppFixture.h"

namespace engine {
namespace {

class RoutineTest : public testing::AppFixture {
  protected:
    Component& Host() {
        // Made on first use and then reused, so every call within one test reaches the same
        // component.
        if (!_host)
            _host = &GameObject::Create("Host").AddComponent<Component>();
        return *_host;
    }
    std::vector<std::string> steps;

  private:
    Component* _host = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndLaterStepsOncePerFrame) {
    // The list is a parameter because parameters are stored in the coroutine frame. Captures stay
    // in the lambda object, which must then outlive the routine.
    auto routine = [](std::vector<std::string>& out) -> Routine {
        out.push_back("first");
        co_yield nullptr;
        out.push_back("second");
        co_yield nullptr;
        out.push_back("third");
    };
    Coroutine handle = Host().StartCoroutine(routine(steps));
    EXPECT_EQ(steps, std::vector<std::string>{"first"});
    EXPECT_TRUE(handle.IsRunning());
    Step();
    EXPECT_EQ(steps.size(), 2u);
    Step();
    EXPECT_EQ(steps.back(), "third");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, WaitsCountScaledAndRealTimeApart) {
    auto waits = [](std::vector<std::string>& out) -> Routine {
        co_yield yield::WaitForSeconds{1.0f};
        out.push_back("scaled");
    };
    auto realtime = [](std::vector<std::string>& out) -> Routine {
        co_yield yield::WaitForSecondsRealtime{1.0f};
        out.push_back("real");
    };
    Host().StartCoroutine(waits(steps));
    Host().StartCoroutine(realtime(steps));
    Time::SetTimeScale(0.5f);
    // Ten frames of 0.1 s give about 1 s of real time but, at half scale, only 0.5 s of scaled
    // time. The next ten bring the scaled time to about 1 s.
    Steps(10, 0.1f);
    EXPECT_EQ(steps, std::vector<std::string>{"real"});
    Steps(10, 0.1f);
    EXPECT_EQ(steps, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndItsParentResumesWhenItEnds) {
    auto child = [](std::vector<std::string>& out) -> Routine {
        out.push_back("child start");
        co_yield nullptr;
        out.push_back("child end");
    };
    auto parent = [&](std::vector<std::string>& out) -> Routine {
        out.push_back("parent start");
        co_yield child(out);
        out.push_back("parent end");
    };
    Host().StartCoroutine(parent(steps));
    EXPECT_EQ(steps, (std::vector<std::string>{"parent start", "child start"}));
    // One frame is enough for both endings, since the parent resumes in the call that ends its
    // child.
    Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(RoutineTest, StopsByHandleRoutineAndName) {
    auto forever = [](int& ticks) -> Routine {
        for (;;) {
            ++ticks;
            co_yield nullptr;
        }
    };
    int a = 0, b = 0, c = 0;
    Coroutine byHandle = Host().StartCoroutine(forever(a));
    // Kept in a variable because stopping by routine compares identity, which the started copy
    // shares.
    Routine routine = forever(b);
    Host().StartCoroutine(routine);
    Host().StartCoroutine("named", forever(c));
    Step();
    Host().StopCoroutine(byHandle);
    Host().StopCoroutine(routine);
    Host().StopCoroutine("named");
    Steps(3);
    // One tick came from the start and one from the single Step; the three frames after the stops
    // add none.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 2);
    EXPECT_THROW(routine.Reset(), NotSupportedError);
}

TEST_F(RoutineTest, AllStopWhenTheHostIsDestroyedOrDeactivated) {
    auto forever = [](int& ticks) -> Routine {
        for (;;) {
            ++ticks;
            co_yield nullptr;
        }
    };
    int ticks = 0;
    Host().StartCoroutine(forever(ticks));
    Host().GetGameObject().SetActive(false);
    Steps(2);
    EXPECT_EQ(ticks, 1);

    Host().GetGameObject().SetActive(true);
    Host().StartCoroutine(forever(ticks));
    Destroy(Host().GetGameObject());
    Steps(2);
    // Reactivating the object does not revive the first routine: the second tick comes from the
    // new start alone.
    EXPECT_EQ(ticks, 2);
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndEnds) {
    ScopedLogCapture capture;
    auto failing = []() -> Routine {
        // Yielding first moves the throw out of StartCoroutine and into the next frame's step.
        co_yield nullptr;
        throw std::runtime_error("routine broke");
    };
    Coroutine handle = Host().StartCoroutine(failing());
    Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(capture->Contains(LogLevel::Exception, "routine broke"));
}

TEST_F(RoutineTest, WaitsForConditionsAndTasks) {
    bool open = false;
    TaskCompletionSource<> done;
    auto waits = [&](std::vector<std::string>& out) -> Routine {
        co_yield yield::WaitUntil{[&] { return open; }};
        out.push_back("opened");
        co_yield done.GetTask();
        out.push_back("task done");
        co_yield yield::WaitForEndOfFrame{};
        out.push_back("end of frame");
    };
    Host().StartCoroutine(waits(steps));
    Steps(2);
    EXPECT_TRUE(steps.empty());
    open = true;
    Step();
    EXPECT_EQ(steps, std::vector<std::string>{"opened"});
    done.SetResult();
    // Both strings appear in one frame: the finished task resumes the routine in the regular pass,
    // and the end-of-frame pass then ends the wait it yields.
    Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"opened", "task done", "end of frame"}));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    ScopedLogCapture capture;
    Host().GetGameObject().SetActive(false);
    auto once = []() -> Routine { co_return; };
    EXPECT_FALSE(Host().StartCoroutine(once()));
    // A routine that finishes inside its start also gives an empty handle, so the logged error is
    // what proves the refusal.
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "inactive"));
}

}  // namespace
}  // namespace engine
