/*
 * Plays the out-of-lives pop-up against a real lives controller, with scripted ads and a fake
 * network. A test opens the window at a balance, clicks, and compares the lives, the recorded
 * analytics, the touch block and the list of actions run. Ads hold their answers until a test
 * gives one, so the state during an ad can be checked too. Time moves only through Steps: 25 cover
 * the show and 40 the close, so whatever is checked before them happened at once.
 */
#include "screens/windows/NotEnoughLivesWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/fixtures/ScriptedAdsController.h"
#include "engine/platform/testing/FakeNetworkStatus.h"
#include "platform/analytics/AnalyticsEventRecorder.h"
#include "screens/testing/ScreensFixture.h"
#include "screens/windows/AlertTemplates.h"
#include "screens/windows/NotEnoughLivesWindowTemplate.h"

namespace Client::Windows {
namespace {

using Orvanta::Ads::RewardResult;
using Orvanta::Analytics::AnalyticsEventRecorder;
using Orvanta::Core::Lives::LivesController;

// A fixed count of completed levels, so the lives controller does not depend on any saved
// progress.
class EnoughLevels : public Orvanta::Core::DataModel::ILevelsCompletedDataProvider {
  public:
    std::int32_t LevelsCompleted() const override { return 10; }
};

// The pop-up over a lives controller of five lives, the scripted ads controller and a network the test
// switches; the loading window is in the catalogue.
class NotEnoughLivesWindowTest : public testing::ScreensFixture {
  protected:
    NotEnoughLivesWindowTest() {
        config->AddWindow("NotEnoughLivesWindow", BuildNotEnoughLivesWindowTemplate());
        config->AddWindow("LoadingWindow", BuildLoadingWindowTemplate());
        // The fake goes into the platform before any window opens, so the window's own connection
        // check follows SetOnline.
        app->GetPlatform().network = network;
        SetOnline(true);
        StartRemoteConfiguration();
        auto model = std::make_shared<Orvanta::Core::Lives::LivesDataModel>();
        model->Load();
        currency = std::make_shared<Orvanta::Core::Lives::LivesCurrencyManager>();
        lives = std::make_shared<LivesController>(
            model, currency,
            std::vector<std::shared_ptr<Orvanta::Core::DataModel::ILevelsCompletedDataProvider>>{
                std::make_shared<EnoughLevels>()},
            economy);
        lives->Initialize();
        // From here a rewarded request stays pending until the test calls AnswerRewarded.
        ads->HoldAnswers();
    }
    void TearDown() override {
        // The controller is disposed while the rest of the fixture is still up.
        lives->Dispose();
        ScreensFixture::TearDown();
    }

    void SetOnline(bool online) {
        network->SetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                        : engine::NetworkReachability::NotReachable);
    }
    // Opens the pop-up at the balance and lets its show end; the analytics so far are forgotten.
    NotEnoughLivesWindow& Open(std::int32_t balance) {
        // The controller was built on this same currency manager, so setting it here sets the
        // count of lives the window works with.
        currency->Set(balance, true);
        auto* window = manager->Open<NotEnoughLivesWindow>([&](NotEnoughLivesWindow& w) {
            w.Construct(lives, economy, progression, ads);
            // Each action leaves its name in the list, which shows both which one ran and how
            // often.
            w.Initialize([this] { done.push_back("closed"); }, [this] { done.push_back("restored"); });
        });
        Steps(25);
        // Drops the report of the opening, so that tests can compare the whole list of events with
        // what their own clicks caused.
        AnalyticsEventRecorder::Clear();
        return *window;
    }
    // Null after a finished close, which is how a test tells a closed window from one still open.
    NotEnoughLivesWindow* Opened() const { return manager->GetCachedWindowByType<NotEnoughLivesWindow>(); }
    // Events as log lines, so one comparison covers name, parameters, number and order.
    static std::vector<std::string> Events() {
        std::vector<std::string> lines;
        for (const auto& event : AnalyticsEventRecorder::Events())
            lines.push_back(Orvanta::Analytics::EventLogLine(event.Name, event.Parameters));
        return lines;
    }
    static std::string Action(const std::string& action) {
        return "[Analytics] out_of_lives_popup_action {action: \"" + action + "\"}";
    }

    std::shared_ptr<engine::FakeNetworkStatus> network = std::make_shared<engine::FakeNetworkStatus>();
    std::shared_ptr<Orvanta::Analytics::Services::GameEconomyAnalytics> economy =
        std::make_shared<Orvanta::Analytics::Services::GameEconomyAnalytics>();
    std::shared_ptr<Orvanta::Analytics::Services::LevelProgressionAnalytics> progression =
        std::make_shared<Orvanta::Analytics::Services::LevelProgressionAnalytics>();
    std::shared_ptr<Orvanta::Ads::testing::ScriptedAdsController> ads =
        std::make_shared<Orvanta::Ads::testing::ScriptedAdsController>();
    std::shared_ptr<Orvanta::Core::Lives::LivesCurrencyManager> currency;
    std::shared_ptr<LivesController> lives;
    std::vector<std::string> done;
};

TEST_F(NotEnoughLivesWindowTest, OpeningReportsTheShowAndHidesTheGapBesideRestoreAll) {
    AnalyticsEventRecorder::Clear();
    // Opens by hand because Open would clear the very report this test looks for.
    auto* window = manager->Open<NotEnoughLivesWindow>([&](NotEnoughLivesWindow& w) {
        w.Construct(lives, economy, progression, ads);
        // Empty actions are allowed here: the window tests them before calling.
        w.Initialize({}, {});
    });
    EXPECT_EQ(Events(), std::vector<std::string>{"[Analytics] out_of_lives_popup_show {}"});
    // Checked before any step, as Initialize hides the gap at once and not at the end of the show.
    EXPECT_FALSE(window->GetTransform().Find("Panel/RestoreAllGap")->GetGameObject().ActiveSelf());
    Steps(25);
    // Touches are expected only once the show has ended, when OnShowed lifts the block.
    EXPECT_TRUE(window->Content()->BlocksRaycasts());
}

TEST_F(NotEnoughLivesWindowTest,
       RestoringAllOnlineFillsTheLivesForFreeAndRunsTheRestoredActionAfterTheClose) {
    struct Case {
        std::int32_t balance;
    };
    // From 0 the click has to add 5 and from 3 only 2; both must end at 5, so a fixed amount would
    // fail one of the cases.
    for (const Case c : {Case{0}, Case{3}}) {
        NotEnoughLivesWindow& window = Open(c.balance);
        window.RestoreAllButton()->OnClick().Invoke();
        EXPECT_EQ(lives->Count(), 5) << "from " << c.balance;
        EXPECT_EQ(currency->Get(), 5);
        EXPECT_EQ(Events(), std::vector<std::string>{Action("restore_all_lives")});
        EXPECT_FALSE(window.Content()->BlocksRaycasts());
        // The lives are already full at this point, while the action still waits for the close.
        EXPECT_TRUE(done.empty()) << "not before the close has finished";
        Steps(40);
        EXPECT_EQ(done, std::vector<std::string>{"restored"});
        EXPECT_FALSE(manager->IsOpened<LoadingWindow>()) << "the loading window only flashed past";
        // No advertisement was asked for, which is what makes this restore free.
        EXPECT_TRUE(ads->RewardedPlacements().empty());
        // Both cases share one fixture, so the list is emptied before the next opening.
        done.clear();
    }
}

TEST_F(NotEnoughLivesWindowTest, OfflineTheRestoreAllButtonDoesNothing) {
    NotEnoughLivesWindow& window = Open(0);
    // The connection drops after the opening, so this proves that the check is made at the click.
    SetOnline(false);
    window.RestoreAllButton()->OnClick().Invoke();
    Steps(40);
    EXPECT_EQ(lives->Count(), 0);
    // Not even the action is reported, as the window leaves before its report.
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(Opened(), &window);
    EXPECT_TRUE(window.Content()->BlocksRaycasts());
}

TEST_F(NotEnoughLivesWindowTest, OnlyAFinishedAdGivesALifeTheOthersLeaveTheWindowUsable) {
    // Every result here other than a finished ad must give the touches back, add nothing and keep
    // the window open.
    for (RewardResult result : {RewardResult::Canceled, RewardResult::NotReady, RewardResult::DisabledVideo,
                                RewardResult::NoInternet, RewardResult::NoRewardNoInter}) {
        NotEnoughLivesWindow& window = Open(0);
        window.RewardButton()->OnClick().Invoke();
        EXPECT_FALSE(window.Content()->BlocksRaycasts()) << "no touches while the ad runs";
        ASSERT_TRUE(ads->AnswerRewarded(result));
        Steps(40);
        EXPECT_TRUE(window.Content()->BlocksRaycasts()) << static_cast<int>(result);
        EXPECT_EQ(lives->Count(), 0);
        // The click itself is reported, whatever becomes of the ad.
        EXPECT_EQ(Events(), std::vector<std::string>{Action("restore_1_life")});
        EXPECT_EQ(Opened(), &window);
        EXPECT_TRUE(done.empty());
        // Closes the window so that the next result starts from a fresh opening; the "closed" this
        // adds to the list is cleared below.
        window.Close();
        Steps(40);
        done.clear();
    }
    // The name is written out instead of taken from the constant, so a changed placement fails
    // here.
    EXPECT_EQ(ads->RewardedPlacements().front(), "out_of_lives");
}

TEST_F(NotEnoughLivesWindowTest, AFinishedAdAddsOneLifeReportsItAndClosesAsRestored) {
    NotEnoughLivesWindow& window = Open(0);
    window.RewardButton()->OnClick().Invoke();
    ASSERT_TRUE(ads->AnswerRewarded(RewardResult::Finished));
    // Counted right after the answer with no step between, so the life does not wait for the
    // close.
    EXPECT_EQ(lives->Count(), 1);
    // The order matters: the action is reported at the click, and the value gained only after the
    // ad has finished.
    EXPECT_EQ(
        Events(),
        (std::vector<std::string>{
            Action("restore_1_life"),
            R"([Analytics] ss_value_get {placement: "not_enough_lives_window", source: "{"resourse_type": )"
            R"("life", "product_id": "life", "currency": "unit", "amount": "1"}"})"}));
    Steps(40);
    // Only "restored" may appear: the closed action must not run as well.
    EXPECT_EQ(done, std::vector<std::string>{"restored"});
    EXPECT_EQ(Opened(), nullptr);
}

TEST_F(NotEnoughLivesWindowTest, TheCloseButtonReportsTheCloseAndRunsTheClosedActionAtItsEnd) {
    NotEnoughLivesWindow& window = Open(0);
    window.OnCloseButtonClicked();
    EXPECT_EQ(Events(), std::vector<std::string>{Action("close")});
    EXPECT_FALSE(window.Content()->BlocksRaycasts());
    // Input and report change at once, but the action has to wait for the close to end.
    EXPECT_TRUE(done.empty());
    Steps(40);
    EXPECT_EQ(done, std::vector<std::string>{"closed"});
}

TEST_F(NotEnoughLivesWindowTest, TheOutOfLivesPopUp) {
    // Loaded before the window opens so that its captions have their translations.
    LoadEnglish();
    auto coins = std::make_shared<Orvanta::Core::Coins::CoinCurrencyManager>();
    coins->Data().Set(1250);
    currency->Set(0, true);
    manager->Open<NotEnoughLivesWindow>([&](NotEnoughLivesWindow& w) {
        w.Construct(lives, economy, progression, ads);
        // The currencies panel gets its own sources here, as the window's Construct does not pass
        // any on to it: 1250 coins and the same empty lives controller.
        w.Currencies()->Coins()->Construct(coins);
        w.Currencies()->Lives()->LivesController = lives;
        w.Initialize({}, {});
    });
    // Lets the show end, so the picture is taken with the window at rest.
    Steps(25);
    Render("not_enough_lives_window");
}

}  // namespace
}  // namespace Client::Windows
