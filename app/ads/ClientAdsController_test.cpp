/*
 * Tests the ads controller with remote values delivered through real fetches and with level counts
 * set on the user service. The fixture brings remote configuration up first and then hands over
 * the controller; each test calls StartAds when its starting state is ready. Results are read from
 * the controller, from the calls counted on the platform and from the recorded analytics events.
 */
#include "app/ads/ClientAdsController.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/testing/AdsControllerFixture.h"
#include "app/remoteconfig/RemoteInfo.h"
#include "core/tools/SessionManager.h"
#include "platform/analytics/AnalyticsEventRecorder.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "sdks/firebase/RemoteConfigControl.h"
#include "services/user/testing/WithUserRecord.h"

namespace Client::Managers {
namespace {

using Orvanta::Core::Tools::SessionManager;
using Orvanta::RemoteConfig::RemoteConfigManager;
using Scripts::DataManger::Services::UserDataService;

class ClientAdsControllerTest : public Scripts::DataManger::Services::testing::WithUserRecord<
                                    Orvanta::Ads::testing::AdsControllerFixture> {
  protected:
    ClientAdsControllerTest() {
        // Both sets of defaults are registered before remote configuration initialises, and the
        // constructor waits for the first fetch, so a test starts with values in place and no
        // fetch of this set-up pending.
        RemoteConfigManager::RegisterValues(Orvanta::RemoteConfig::ModuleRemoteValues::Defaults());
        RemoteConfigManager::RegisterValues(RemoteConfig::RemoteInfo().Defaults());
        RemoteConfigManager::OnFetchComplete().Add([this](bool) { ++fetches; });
        Orvanta::FirebaseManagers::FirebaseManager::Initialize();
        RemoteConfigManager::Initialize();
        StepUntil([] { return RemoteConfigManager::FetchedAndActivated(); });
        Use(ads);
    }

    // A fetch that delivers the values.
    void Deliver(std::map<std::string, std::string> values) {
        sdks::firebase::RemoteConfigControl::Current().SetServiceValues(std::move(values));
        // The count is taken before the fetch starts, so even a fetch that completes at once ends
        // the wait.
        const int before = fetches;
        RemoteConfigManager::FetchRemote();
        StepUntil([&] { return fetches > before; });
    }
    void Levels(std::int32_t completed, std::int32_t started) {
        // The completed levels go first because the controller listens to the started levels only.
        // The other way round, going from no levels to 3 and 4 would be judged with 0 completed
        // levels, and nothing would prompt a second look.
        user->CompletedLevelsCount.Set(completed);
        user->StartedLevelsCount.Set(started);
    }
    static std::vector<std::string> BannerEvents() {
        std::vector<std::string> names;
        // Keeps the recorded order and leaves out other analytics events, so tests can compare
        // whole lists.
        for (const auto& event : Orvanta::Analytics::AnalyticsEventRecorder::Events())
            if (event.Name.starts_with("test_banner_"))
                names.push_back(event.Name);
        return names;
    }

    // Has to stay above the controller, which is built from it: members are initialised in the
    // order of their declaration.
    std::shared_ptr<UserDataService>& user = userDataService;
    std::shared_ptr<ClientAdsController> ads = std::make_shared<ClientAdsController>(user);
    int fetches = 0;
};

TEST_F(ClientAdsControllerTest, InTheFirstSessionInterstitialsWaitForTheCompletedLevels) {
    Deliver({{"inter_start", "2"}, {"reward_inter_delay", "0"}});
    SessionManager::SetSessionNumber(1);
    StartAds();
    // One completed level is below the threshold of 2, and the second reaches it. No settings are
    // applied in between, which shows that the condition is read at the time of the call.
    user->CompletedLevelsCount.Set(1);
    EXPECT_FALSE(ads->IsInterReadyByConditions("game_win"));
    user->CompletedLevelsCount.Set(2);
    EXPECT_TRUE(ads->IsInterReadyByConditions("game_win"));

    // With no completed levels the level condition fails, so only the session number can let the
    // interstitial through.
    user->CompletedLevelsCount.Set(0);
    SessionManager::SetSessionNumber(2);
    EXPECT_TRUE(ads->IsInterReadyByConditions("game_win")) << "from the second session on, at once";
}

TEST_F(ClientAdsControllerTest, TheBannerBecomesReadyWhenALevelStartsPastTheThreshold) {
    Deliver({{"banner_start", "3"}});
    StartAds();
    Levels(3, 3);
    EXPECT_FALSE(ads->IsBannerVisible()) << "three started levels are not more than three";
    Levels(3, 4);
    EXPECT_TRUE(ads->IsBannerVisible());
    EXPECT_EQ(platform->Count("ShowBanner"), 1);

    Levels(3, 5);
    EXPECT_EQ(platform->Count("ShowBanner"), 1) << "stays ready as further levels start";
    // Three completed levels are fewer than 9, so the settings applied after the fetch withdraw
    // the readiness and the banner hides.
    Deliver({{"banner_start", "9"}});
    EXPECT_FALSE(ads->IsBannerVisible()) << "a fetch applies the new threshold";
}

TEST_F(ClientAdsControllerTest, APlacementsFetchSwitchesPlacementsOffAndAnEmptyOneSwitchesThemBackOn) {
    StartAds();
    // The stray commas give empty pieces. These are skipped, so the placement with the empty name
    // stays active as well.
    Deliver({{"ad_inter_placements_off", ",,settings_close,,"}});
    EXPECT_FALSE(ads->IsPlacementInterstitialActive("settings_close"));
    EXPECT_TRUE(ads->IsPlacementInterstitialActive("continue_game"));
    EXPECT_TRUE(ads->IsPlacementInterstitialActive(""));
    // An empty list leaves nothing to split; clearing the earlier choices is what switches the
    // placement back on.
    Deliver({{"ad_inter_placements_off", ""}});
    EXPECT_TRUE(ads->IsPlacementInterstitialActive("settings_close"));
}

TEST_F(ClientAdsControllerTest, TheBannerReportsFollowTheirSwitch) {
    // Set before the start, so the banner is already shown while the reports are still off.
    Levels(5, 6);
    StartAds();
    ASSERT_TRUE(ads->IsBannerVisible());
    EXPECT_TRUE(BannerEvents().empty()) << "switched off by default";

    Deliver({{"test_events_banners", "1"}});
    // Passing false hides the banner and passing true shows it again, which gives the first two
    // reports.
    ads->SetWindowsHidden(false);
    ads->SetWindowsHidden(true);
    platform->Events().RaiseBannerLoaded({});
    platform->Events().RaiseBannerLoadFailed("no fill");
    EXPECT_EQ(BannerEvents(), (std::vector<std::string>{"test_banner_hide", "test_banner_show",
                                                        "test_banner_loaded", "test_banner_load_fail"}));
    EXPECT_EQ(platform->Count("HideBanner"), 1);
    // The platform counts two shows against one reported, because the first came before the switch
    // was on.
    EXPECT_EQ(platform->Count("ShowBanner"), 2);
}

TEST_F(ClientAdsControllerTest, TheBannerTakesRoomOnTheCanvasOnlyWhileItShowsAndEachChangeIsHeard) {
    app->GetPlatform().screen.height = 2400;
    Levels(5, 6);
    std::vector<bool> changes;
    ads->OnBannerEnableChange().Add([&](bool shown) { changes.push_back(shown); });
    EXPECT_FLOAT_EQ(ads->GetBannerHeight(1920), 0) << "no banner before the networks are up";

    StartAds();
    ASSERT_TRUE(ads->IsBannerVisible());
    // The height is scaled from screen to canvas: 150 * 1920 / 2400 = 120.
    EXPECT_FLOAT_EQ(ads->GetBannerHeight(1920), 120);  // 150 of 2400 pixels
    ads->SetWindowsHidden(false);
    EXPECT_FLOAT_EQ(ads->GetBannerHeight(1920), 0) << "a window without banner gets the room back";
    // The banner is already hidden here, and the full-screen ad keeps it so when the windows allow
    // it again. Neither step changes what is shown, so neither adds an entry to the list of
    // changes.
    ads->SetBannerHiddenCauseFullScreenAds(true);
    ads->SetWindowsHidden(true);
    EXPECT_FLOAT_EQ(ads->GetBannerHeight(1920), 0) << "nor is there room under a full-screen ad";
    ads->SetBannerHiddenCauseFullScreenAds(false);
    EXPECT_FLOAT_EQ(ads->GetBannerHeight(1920), 120);
    // The entries come from the start, the window without a banner and the end of the full-screen
    // ad.
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true})) << "once per show and per hide";
}

}  // namespace
}  // namespace Client::Managers
