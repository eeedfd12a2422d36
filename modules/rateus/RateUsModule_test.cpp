/*
 * Tests when the prompt is due and how the review flow reports back, using a fake phone and
 * controllable remote-configuration and review services. The fixture registers the defaults,
 * initialises Firebase and remote configuration, subscribes the thresholds and then reads them.
 * From there Fetch changes the thresholds as a remote update would, and DueAt sets the level count
 * before asking the module.
 */
#include "modules/rateus/RateUsModule.h"

#include <gtest/gtest.h>

#include "engine/platform/testing/FakePlatform.h"
#include "engine/testing/AppFixture.h"
#include "modules/rateus/RateUsStages.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "sdks/firebase/RemoteConfigControl.h"
#include "sdks/review/ReviewControl.h"

namespace Orvanta::RateUs {
namespace {

using Orvanta::RemoteConfig::RemoteConfigManager;
using sdks::review::ReviewControl;
using sdks::review::ReviewErrorCode;

// Player progress that a test sets by writing the count directly.
struct Levels : Core::DataModel::ILevelsCompletedDataProvider {
    std::int32_t LevelsCompleted() const override { return completed; }
    std::int32_t completed = 0;
};

class RateUsModuleTest : public engine::testing::AppFixture {
  protected:
    RateUsModuleTest() {
        // The fake platform goes in first, so that everything started below runs on it.
        app->GetPlatform() = phone.platform;
        auto config = std::make_shared<RateUsConfig>();
        EXPECT_TRUE(RateUsInitRemoteConfigLoadingStage(config).LoadAsync({}).IsCompletedSuccessfully());
        FirebaseManagers::FirebaseManager::Initialize();
        RemoteConfigManager::Initialize();
        StepUntil([] { return RemoteConfigManager::IsInitialized(); });
        // Subscribes to completed fetches; without it the values set by Fetch would not reach the
        // thresholds.
        thresholds->Initialize();
        EXPECT_TRUE(RateUsLoadingStage(thresholds).LoadAsync({}).IsCompletedSuccessfully());
    }

    // The service's thresholds, fetched and in force.
    void Fetch(int first, int repeat) {
        // The service holds text, so the numbers go in as strings and come back as integers in
        // LevelsProvider::Read.
        sdks::firebase::RemoteConfigControl::Current().SetServiceValues(
            {{"games_count_for_rate_us", std::to_string(first)},
             {"games_count_for_repeat_rate_us", std::to_string(repeat)}});
        RemoteConfigManager::FetchRemote();
        StepUntil([] { return RemoteConfigManager::FetchedAndActivated(); });
    }

    bool DueAt(int completed) {
        levels->completed = completed;
        return module.IsTimeForRateDialog();
    }

    engine::FakePlatform phone;  // online
    std::shared_ptr<LevelsProvider> thresholds = std::make_shared<LevelsProvider>();
    std::shared_ptr<Levels> levels = std::make_shared<Levels>();
    // Declared after thresholds and levels, because members are initialised in declaration order
    // and the module copies both pointers.
    RateUsModule module{thresholds, levels, std::make_shared<RateUsDataModel>(),
                        std::make_shared<RateUsAnalytics>()};
};

TEST_F(RateUsModuleTest, ThePromptIsDueAtTheFirstThresholdAndThenEveryRepeat) {
    EXPECT_EQ(thresholds->LevelForRateUs(), 10) << "the configuration's defaults";
    EXPECT_EQ(thresholds->RepeatInterval(), 20);
    // In the last row (8 - 5) % -3 is 0, so only the check for a positive interval keeps the
    // prompt from being due. With first 0 and repeat 1, every count is due, including 0.
    const struct {
        int first, repeat, completed;
        bool due;
    } cases[] = {
        {10, 20, 9, false}, {10, 20, 10, true}, {10, 20, 11, false}, {10, 20, 30, true}, {10, 20, 31, false},
        {10, 0, 10, true},  {10, 0, 30, false}, {0, 1, 0, true},     {0, 1, 7, true},    {5, -3, 8, false},
    };
    for (const auto& c : cases) {
        // Rows whose thresholds are already in force skip the fetch, so the first five run on the
        // configuration's defaults.
        if (thresholds->LevelForRateUs() != c.first || thresholds->RepeatInterval() != c.repeat)
            Fetch(c.first, c.repeat);
        EXPECT_EQ(DueAt(c.completed), c.due)
            << "first " << c.first << ", repeat " << c.repeat << ", completed " << c.completed;
    }
    phone.network->SetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(DueAt(0)) << "never offline";
}

TEST_F(RateUsModuleTest, TheCallerGoesOnOnceWhateverTheReviewFlowDoes) {
    const struct {
        const char* name;
        std::optional<ReviewErrorCode> requestError, launchError;
        int launched;
    } cases[] = {
        {"both steps succeed", std::nullopt, std::nullopt, 1},
        {"the request fails", ReviewErrorCode::NoNetwork, std::nullopt, 0},
        {"the launch fails", std::nullopt, ReviewErrorCode::InternalError, 0},
    };
    // Equals the default first threshold, so the prompt is due in each case without a fetch.
    levels->completed = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& review = ReviewControl::Current();
        // The count carries over from case to case, so only the difference is compared.
        int launchedBefore = review.FlowsLaunched();
        // The failure applies to one call, so it does not carry into the next case.
        if (c.requestError)
            review.Request().FailOnce(*c.requestError);
        if (c.launchError)
            review.Launch().FailOnce(*c.launchError);
        int completions = 0;
        // The callback holds completions by reference, so the flow has to end within this pass of
        // the loop; the steps below give it the frames.
        ASSERT_TRUE(module.TryShowRateUs([&] { ++completions; }));
        EXPECT_EQ(completions, 0) << "the flow runs in the background";
        Steps(5);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(review.FlowsLaunched() - launchedBefore, c.launched);
    }
    // One past the threshold: (11 - 10) % 20 is 1, so no flow starts.
    levels->completed = 11;
    int completions = 0;
    EXPECT_FALSE(module.TryShowRateUs([&] { ++completions; }));
    Steps(5);
    EXPECT_EQ(completions, 0) << "not called when the prompt is not due";
}

}  // namespace
}  // namespace Orvanta::RateUs
