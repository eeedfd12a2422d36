#include "sdks/facebook/Facebook.h"

#include <gtest/gtest.h>

#include <atomic>

#include "engine/log/Log.h"
#include "engine/tasks/MainThreadQueue.h"
#include "engine/testing/AppFixture.h"
#include "sdks/facebook/FacebookControl.h"

namespace sdks::facebook {
namespace {

class FacebookTest : public engine::testing::AppFixture {
  protected:
    FacebookControl& control = FacebookControl::Current();
};

TEST_F(FacebookTest, InitCompletesAtTheNextFrameAndThenAppEventsAreRecorded) {
    engine::ScopedLogCapture log;
    Facebook::LogAppEvent("early", std::nullopt, {});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "app event early before initialisation is dropped"));

    bool ready = false;
    Facebook::Init([&] {
        ready = true;
        Facebook::ActivateApp();
        Facebook::SetAutoLogAppEventsEnabled(true);
    });
    EXPECT_FALSE(Facebook::IsInitialized());
    Step();
    EXPECT_TRUE(ready);
    EXPECT_TRUE(Facebook::IsInitialized());
    EXPECT_EQ(control.Activations(), 1);
    EXPECT_TRUE(control.AutoLogAppEvents());

    Facebook::LogAppEvent("game_win", std::nullopt, {{"level", std::int32_t{4}}, {"hint", true}});
    ASSERT_EQ(control.Events().size(), 1u);
    EXPECT_EQ(control.Events()[0],
              (AppEvent{"game_win", std::nullopt, {{"level", std::int32_t{4}}, {"hint", true}}}));
    EXPECT_TRUE(log->Contains("[Facebook stand-in] app event game_win {level: 4, hint: true}"));
}

TEST_F(FacebookTest, AFailedInitNeverCallsBack) {
    control.Init().Fail("no app id", Timing::AtOnce());
    bool ready = false;
    Facebook::Init([&] { ready = true; });
    Steps(3);
    EXPECT_FALSE(ready);
    EXPECT_FALSE(Facebook::IsInitialized());
}

TEST_F(FacebookTest, InitCanAnswerFromAnotherThread) {
    control.Init().Succeed(Timing::OtherThread());
    std::atomic<bool> offMain = false;
    bool ready = false;
    Facebook::Init([&] {
        offMain = !engine::IsMainThread();
        engine::RunOnMainThread([&] { ready = Facebook::IsInitialized(); });
    });
    StepUntil([&] { return ready; });
    EXPECT_TRUE(offMain);
}

}  // namespace
}  // namespace sdks::facebook
