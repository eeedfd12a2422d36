#include "sdks/adjust/Adjust.h"

#include <gtest/gtest.h>

#include <atomic>

#include "engine/log/Log.h"
#include "engine/tasks/MainThreadQueue.h"
#include "engine/testing/AppFixture.h"
#include "sdks/adjust/AdjustControl.h"

namespace sdks::adjust {
namespace {

class AdjustTest : public engine::testing::AppFixture {
  protected:
    // The base fixture is constructed before this member, so Current() already finds the App of
    // this test.
    AdjustControl& control = AdjustControl::Current();

    static AdjustConfig ProductionConfig() {
        AdjustConfig config;
        config.appToken = "app-token-secret";
        config.environment = AdjustEnvironment::Production;
        return config;
    }
};

TEST_F(AdjustTest, BeforeTheStartTheIdIsEmptyAndThereIsNoAttribution) {
    std::optional<std::string> adid;
    // The outer optional tells whether the callback ran, the inner one is the answer itself; a
    // single optional could not tell "no answer yet" from "no attribution".
    std::optional<std::optional<AdjustAttribution>> attribution;
    Adjust::GetAdid([&](const std::string& id) { adid = id; });
    Adjust::GetAttribution([&](const std::optional<AdjustAttribution>& a) { attribution = a; });
    // Even without a script the answer does not come inside the call, but with the next frame.
    EXPECT_FALSE(adid);
    Step();
    EXPECT_EQ(adid, "");
    ASSERT_TRUE(attribution);
    EXPECT_FALSE(*attribution);
}

TEST_F(AdjustTest, AfterTheStartTheDesktopReportsAMadeUpIdAndAnOrganicInstall) {
    // The capture must exist before InitSdk, which writes the start line during the call.
    engine::ScopedLogCapture log;
    Adjust::InitSdk(ProductionConfig());
    EXPECT_TRUE(log->Contains("[Adjust stand-in] started (production)"));
    EXPECT_FALSE(log->Contains("app-token-secret"));
    EXPECT_EQ(control.Config()->appToken, "app-token-secret");

    std::string adid;
    std::optional<AdjustAttribution> attribution;
    Adjust::GetAdid([&](const std::string& id) { adid = id; });
    Adjust::GetAttribution([&](const std::optional<AdjustAttribution>& a) { attribution = a; });
    Step();
    EXPECT_EQ(adid.size(), 32u);
    ASSERT_TRUE(attribution);
    EXPECT_EQ(attribution->network, "Organic");
}

TEST_F(AdjustTest, AScriptedIdArrivesAfterTheGivenFrames) {
    Adjust::InitSdk(ProductionConfig());
    // Set after the start, this replaces the random id that InitSdk has just made up.
    control.SetAdid("scripted-adid");
    control.Adid().Succeed(Timing::AfterFrames(5));
    std::string adid;
    Adjust::GetAdid([&](const std::string& id) { adid = id; });
    // Four frames are one short of the scripted five, so the id must still be missing; the next
    // step completes the count.
    Steps(4);
    EXPECT_EQ(adid, "");
    Step();
    EXPECT_EQ(adid, "scripted-adid");
}

TEST_F(AdjustTest, AttributionAnswersAndChangesCanComeFromAnotherThread) {
    // Atomic because the worker thread writes it while the test's thread goes on stepping.
    std::atomic<bool> changedOffMain = false;
    std::optional<AdjustAttribution> changed;
    AdjustConfig config = ProductionConfig();
    config.attributionChanged = [&](const AdjustAttribution& a) {
        changedOffMain = !engine::IsMainThread();
        // The attribution is copied, since the reference may not outlive the callback, and the
        // optional is written on the main thread, where StepUntil reads it.
        engine::RunOnMainThread([&, a] { changed = a; });
    };
    Adjust::InitSdk(std::move(config));

    AdjustAttribution paid;
    paid.network = "Paid";
    paid.costAmount = 0.25;
    paid.jsonResponse = {{"tracker_token", "abc"}};
    control.ChangeAttribution(paid, Timing::OtherThread());
    StepUntil([&] { return changed.has_value(); });
    EXPECT_TRUE(changedOffMain);
    EXPECT_EQ(*changed, paid);

    control.Attribution().Succeed(Timing::OtherThread());
    std::optional<AdjustAttribution> answered;
    Adjust::GetAttribution([&](const std::optional<AdjustAttribution>& a) {
        engine::RunOnMainThread([&, a] { answered = a; });
    });
    StepUntil([&] { return answered.has_value(); });
    EXPECT_EQ(answered->network, "Paid");
}

TEST_F(AdjustTest, TracksEventsAndRevenueFromAnyThreadUntilAskedToForget) {
    Adjust::InitSdk(ProductionConfig());
    engine::ScopedLogCapture log;
    AdjustEvent event{"tok1", {{"currency", "USD"}}, {{"level", "3"}}};
    // TrackEvent is called on a worker and passes the event to the main thread, so the record
    // fills only as frames are stepped.
    Deliver(Timing::OtherThread(), [event] { Adjust::TrackEvent(event); });
    StepUntil([&] { return !control.Events().empty(); });
    EXPECT_EQ(control.Events()[0], event);
    EXPECT_TRUE(log->Contains("partner {currency=USD} callback {level=3}"));
    EXPECT_FALSE(log->Contains("tok1")) << "the event token stays out of the log";

    AdjustAdRevenue revenue;
    revenue.source = "applovin_max_sdk";
    revenue.revenue = 0.01;
    Adjust::TrackAdRevenue(revenue);
    Adjust::SetPushToken("push");
    // No frame is stepped between these calls: the revenue is recorded before the flag is set
    // because work queued from the main thread runs at once. The event after it finds the flag and
    // is dropped.
    Adjust::GdprForgetMe();
    Adjust::TrackEvent({"tok2", {}, {}});
    EXPECT_EQ(control.AdRevenues().size(), 1u);
    EXPECT_EQ(control.Events().size(), 1u);
    EXPECT_EQ(control.PushToken(), "push");
    EXPECT_TRUE(control.Forgotten());
}

TEST_F(AdjustTest, ASuppressedLogLevelSilencesTheStandIn) {
    engine::ScopedLogCapture log;
    AdjustConfig config = ProductionConfig();
    config.allowSuppressLogLevel = true;
    config.logLevel = AdjustLogLevel::Suppress;
    Adjust::InitSdk(std::move(config));
    Adjust::TrackEvent({"tok", {}, {}});
    EXPECT_TRUE(control.Silent());
    // Covers the start line too, as InitSdk stores the configuration before it logs. Silence
    // affects the log alone: the event is still recorded.
    EXPECT_TRUE(log->Entries().empty());
    EXPECT_EQ(control.Events().size(), 1u);
}

}  // namespace
}  // namespace sdks::adjust
