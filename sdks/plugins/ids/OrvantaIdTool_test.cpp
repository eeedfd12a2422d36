/*
 * Checks the ids by callback and by direct return, under the default timing, from another thread,
 * and with failing calls. Results are read after stepping frames, since a callback does not answer
 * inside the call by default.
 */
#include "sdks/plugins/ids/OrvantaIdTool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "engine/tasks/MainThreadQueue.h"
#include "engine/testing/AppFixture.h"
#include "sdks/common/SdkError.h"
#include "sdks/plugins/ids/OrvantaIdToolControl.h"

namespace sdks::plugins {
namespace {

// Keeps the results, handed to the main thread.
class RecordingCallback : public OrvantaIdCallback {
  public:
    void onResult(const std::string& result) override {
        // Atomic because onResult may run on another thread while the test reads the flag.
        offMainThread = !engine::IsMainThread();
        // The vector is only appended to on the main thread, where the tests read it, so it needs
        // no lock. The result is copied because the reference may end before the queued work runs.
        engine::RunOnMainThread([this, result] { results.push_back(result); });
    }

    std::atomic<bool> offMainThread = false;
    std::vector<std::string> results;
};

class OrvantaIdToolTest : public engine::testing::AppFixture {
  protected:
    OrvantaIdToolControl& control = OrvantaIdToolControl::Current();
    std::shared_ptr<RecordingCallback> callback = std::make_shared<RecordingCallback>();
};

TEST_F(OrvantaIdToolTest, TheMadeUpIdArrivesAtTheNextFrameAndStays) {
    OrvantaIdTool::GetOrvantaId(callback);
    EXPECT_TRUE(callback->results.empty());
    Step();
    ASSERT_EQ(callback->results.size(), 1u);
    // A UUID in text form has 32 hexadecimal digits and 4 hyphens, 36 characters.
    EXPECT_EQ(callback->results[0].size(), 36u);
    OrvantaIdTool::GetOrvantaId(callback);
    Step();
    EXPECT_EQ(callback->results[1], callback->results[0]);
}

TEST_F(OrvantaIdToolTest, TheAdvertisingIdCanArriveFromAnotherThreadOrAtOnce) {
    control.SetGaid("38400000-8cf0-11bd-b23e-10b96e40000d");
    control.GaidAnswers().Succeed(Timing::OtherThread());
    OrvantaIdTool::GetGAID(callback);
    // How many frames the other thread needs is not fixed, so a single Step would not do.
    StepUntil([&] { return !callback->results.empty(); });
    EXPECT_TRUE(callback->offMainThread);
    EXPECT_EQ(callback->results[0], "38400000-8cf0-11bd-b23e-10b96e40000d");
    EXPECT_EQ(OrvantaIdTool::GetGAIDSync(), "38400000-8cf0-11bd-b23e-10b96e40000d");
}

TEST_F(OrvantaIdToolTest, DesktopAdvertisingIdIsAllZeroAndFailingCallsThrow) {
    EXPECT_EQ(OrvantaIdTool::GetGAIDSync(), "00000000-0000-0000-0000-000000000000");
    control.FailCalls("class not found");
    // The exception leaves the call itself; nothing is delivered to the callback.
    EXPECT_THROW(OrvantaIdTool::GetOrvantaId(callback), SdkError);
    EXPECT_THROW(OrvantaIdTool::GetGAIDSync(), SdkError);
}

}  // namespace
}  // namespace sdks::plugins
