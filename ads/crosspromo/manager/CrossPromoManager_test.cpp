/*
 * Drives the cross-promotion manager against served replies and checks what it picks, counts,
 * retries and reports. Most tests go through Start, which puts the files of A and B in the cache,
 * serves the list and steps the app until the manager holds it; the sync tests call Initialize
 * themselves, to control what is served and when. Results are read from the manager's accessors,
 * from the counters and flags kept in PlayerPrefsData, and from the requests the fake service
 * recorded. Manager and preferences share state within a test, so the order of calls inside each
 * body matters.
 */
#include "ads/crosspromo/manager/CrossPromoManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "ads/crosspromo/data/PlayerPrefsData.h"
#include "ads/crosspromo/testing/CrossPromoServiceFixture.h"
#include "ads/fixtures/RecordingAdsController.h"
#include "data/providers/DM.h"
#include "platform/analytics/AttributionData.h"

namespace Orvanta::CrossPromo {
namespace {

using engine::net::testing::TestReply;
using Testing::FormFields;

// A (key 1, prior 3, eCPM 2), B (key 2, prior 2, eCPM 0.5), C (key 3, prior 5, no eCPM), and a simple one.
constexpr const char* kList = R"({"showRate": 2, "creatives": [
    {"key": 1, "type": 2, "prior": 3, "ecpm": 2.0, "video": "va", "image": "ia"},
    {"key": 2, "type": 2, "prior": 2, "ecpm": 0.5, "video": "vb", "image": "ib"},
    {"key": 3, "type": 2, "prior": 5, "video": "vc", "image": "ic"},
    {"key": 4, "type": 1, "prior": 1, "image": "is"}]})";

// Fills in just the platform and the revenue, the two values these tests vary; the other fields
// keep their defaults.
Ads::AdInfo AdInfoOf(std::string platform, double revenue) {
    Ads::AdInfo::Fields fields;
    fields.Platform = std::move(platform);
    fields.Revenue = revenue;
    return Ads::AdInfo(std::move(fields));
}

class CrossPromoManagerTest : public Testing::CrossPromoServiceFixture {
  protected:
    static constexpr const char* kSync = "/user/creatives-and-sync";

    // Writes a small non-empty file into the folder where the client looks for downloads, so a
    // creative counts as cached without any request. The name must include the extension.
    void Cache(const std::string& name) {
        const auto folder = std::filesystem::path(Core::DataManager::DM::PersistentPath()) / "LocalContainer";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / name) << "file " << name;
    }
    // Starts the manager and waits for the list; A and B are cached, so they are ready.
    void Start(const char* list = kList) {
        // Videos are cached under the key from the list plus ".mov", pictures under the bare key.
        // Nothing is written for C, so it stays listed but not ready, which several tests rely on.
        for (const char* name : {"va.mov", "ia", "vb.mov", "ib"})
            Cache(name);
        ServeEncrypted(kSync, list);
        // Without a known first eCPM the manager sends no sync, and the wait below would not end.
        PlayerPrefsData::SetFirstEcpm(1);
        CrossPromoManager::Initialize(nullptr);
        StepUntil([] { return CrossPromoManager::CreativeList().has_value(); });
    }
    int SyncRequests() const { return api.RequestCount("POST", Api(kSync)); }
};

// Repeats the draw for each case and compares the observed shares with the expected ones. With
// floor 1.0, B's eCPM of 0.5 is too low, so A's 3 remaining impressions stand against the
// network's 10 tickets: 3 / 13 for A, about 0.23, and 10 / 13 for no creative, about 0.77.
TEST_F(CrossPromoManagerTest, TheDrawSharesTheSlotByFloorBudgetAndChurn) {
    Start();
    struct Case {
        const char* name;
        double floor;
        PlayerPrefsData::Counters counters;
        std::optional<bool> churn;
        // Compared with the list's showRate of 2: at 2 a forced churn takes effect, at 1 it does
        // not yet.
        int intersSinceCrossPromo;
        // Expected shares of no creative (the network), A and B.
        double none, a, b;
        bool churnParams;
    };
    // The cases that leave churn unset come first, because a value forced by one case stays in
    // force for those after it. With floor 0 the budgets alone decide: 3 and 2 give 0.6 and 0.4. A
    // counter above its budget, such as 7 of 2, leaves nothing to draw, just as an exactly used
    // one does.
    const Case cases[] = {
        {"positive floor: the network's 10 tickets against A's 3",
         1.0,
         {},
         std::nullopt,
         0,
         10 / 13.0,
         3 / 13.0,
         0,
         false},
        {"floor 0: the network has none, A and B by budget", 0, {}, std::nullopt, 0, 0, 0.6, 0.4, false},
        {"A's budget used: the network always", 1.0, {{1, 3}}, std::nullopt, 0, 1, 0, 0, false},
        {"no budget and no floor: nobody", 0, {{1, 3}, {2, 7}}, std::nullopt, 0, 1, 0, 0, false},
        {"forced churn drops the floor", 5.0, {}, true, 2, 0, 0.6, 0.4, true},
        {"churn before its show rate keeps the floor", 5.0, {}, true, 1, 1, 0, 0, false},
        {"churn switched off", 5.0, {}, false, 9, 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefsData::SetVideoCreativesImpressionCounters(c.counters);
        PlayerPrefsData::SetIntersAfterLastCrosspromo(c.intersSinceCrossPromo);
        // An empty optional means the setter is not called at all, which differs from forcing
        // false.
        if (c.churn)
            CrossPromoManager::SetIsChurnForTest(*c.churn);
        std::map<std::int64_t, int> wins;
        constexpr int kDraws = 1000;
        for (int i = 0; i < kDraws; ++i) {
            const auto creative = CrossPromoManager::SelectCreativeByRevenueFloor(c.floor);
            // Key 0 stands for a draw that gave no creative; the list's own keys start at 1.
            ++wins[creative ? creative->Key : 0];
        }
        // A share measured over 1000 draws has a standard deviation of at most about 0.016, so a
        // tolerance of 0.05 is roughly three of them.
        EXPECT_NEAR(wins[0] / double(kDraws), c.none, 0.05);
        EXPECT_NEAR(wins[1] / double(kDraws), c.a, 0.05);
        EXPECT_NEAR(wins[2] / double(kDraws), c.b, 0.05);
        EXPECT_EQ(wins[3], 0) << "a creative without an eCPM is never drawn";
        EXPECT_EQ(CrossPromoManager::AdditionalParams().has_value(), c.churnParams);
        if (c.churnParams) {
            EXPECT_EQ(CrossPromoManager::AdditionalParams()->at("type_crosspromo"), "churn");
        }
    }
}

// Uses up the budgets one impression at a time. C is not ready, so its unused budget of 5 must not
// hold back the new round.
TEST_F(CrossPromoManagerTest, ImpressionsCountAgainstBudgetsAndANewRoundBeginsWhenEveryReadyCreativeIsSpent) {
    Start();
    ASSERT_TRUE(CrossPromoManager::IsVideoCreativeReady(1));
    ASSERT_TRUE(CrossPromoManager::IsVideoCreativeReady(2));
    EXPECT_FALSE(CrossPromoManager::IsVideoCreativeReady(3));
    const auto& list = *CrossPromoManager::CreativeList();
    const CreativeData& a = list.VideoCreatives[0];
    const CreativeData& b = list.VideoCreatives[1];

    // A simple creative has no impression budget: the counters are not even created, though the
    // impression is still reported, as the request count below shows.
    CrossPromoManager::TrackCreativeImpression(list.SimpleCreatives[0]);
    EXPECT_FALSE(PlayerPrefsData::VideoCreativesImpressionCounters());
    for (int i = 0; i < 3; ++i)
        CrossPromoManager::TrackCreativeImpression(a);
    CrossPromoManager::TrackCreativeImpression(b);
    // The stored counters cover every video creative of the list, including C, which has not been
    // shown and stands at 0. B has one impression left, so the round is still open.
    EXPECT_EQ(PlayerPrefsData::VideoCreativesImpressionCounters(),
              (PlayerPrefsData::Counters{{1, 3}, {2, 1}, {3, 0}}));
    // B reaches 2 of 2 while A is already at 3 of 3, so no ready creative has budget left and the
    // counters go back to 0.
    CrossPromoManager::TrackCreativeImpression(b);
    EXPECT_EQ(PlayerPrefsData::VideoCreativesImpressionCounters(),
              (PlayerPrefsData::Counters{{1, 0}, {2, 0}, {3, 0}}));

    // One report for the simple creative, three for A and two for B make 6. Reports run in the
    // background, hence the wait.
    StepUntil([&] { return api.RequestCount("POST", Api("/metrics/show")) == 6; });
    const auto fields = FormFields(api.Requests().back().body);
    EXPECT_EQ(fields.at("appId"), "app-7");
    EXPECT_EQ(fields.at("creativeId"), "2");
}

// Without a floor there is no draw against the network. The direct selection gives A, whose eCPM
// of 2.0 is the highest, while the loading call may return either ready creative.
TEST_F(CrossPromoManagerTest, TheRewardedChoiceTakesAReadyCreativeElseTheHighestEcpm) {
    Start();
    EXPECT_EQ(CrossPromoManager::SelectVideoCreative()->Key, 1);
    const auto rewarded = Await(CrossPromoManager::LoadVideoCreative());
    ASSERT_TRUE(rewarded);
    EXPECT_TRUE(rewarded->Key == 1 || rewarded->Key == 2);
}

// Follows the sync through a failed request, an answer that cannot be decrypted and a good list.
// Steps are counted at 60 to the second.
TEST_F(CrossPromoManagerTest, TheSyncIsRetriedEveryTenSecondsUntilAListComes) {
    api.SetReply(Api(kSync), TestReply().Status(500));
    PlayerPrefsData::SetFirstEcpm(1);
    CrossPromoManager::Initialize(nullptr);
    StepUntil([&] { return SyncRequests() == 1; });
    // Nine seconds are still inside the retry pause; the two more seconds stepped below carry the
    // clock past ten.
    Steps(9 * 60);
    EXPECT_EQ(SyncRequests(), 1);
    // The request itself succeeds this time, yet an unreadable document must count as a failure
    // and lead to another try.
    api.SetReply(Api(kSync), TestReply().Body("not an encrypted document"));
    Steps(2 * 60);
    StepUntil([&] { return SyncRequests() == 2; });
    EXPECT_FALSE(CrossPromoManager::CreativeList());
    ServeEncrypted(kSync, kList);
    Steps(9 * 60);
    EXPECT_EQ(SyncRequests(), 2);
    Steps(2 * 60);
    StepUntil([&] { return SyncRequests() == 3; });
    StepUntil([] { return CrossPromoManager::CreativeList().has_value(); });
    EXPECT_FALSE(CrossPromoManager::IsSyncing());
    // Thirty seconds would be enough for several retries, so an unchanged count shows that the
    // loop has ended.
    Steps(30 * 60);
    EXPECT_EQ(SyncRequests(), 3);
}

// Start is not used here, because it stores a first eCPM. The value has to come from the
// controller's events instead.
TEST_F(CrossPromoManagerTest, NoSyncBeforeTheFirstEcpmIsKnown) {
    ServeEncrypted(kSync, kList);
    Ads::testing::RecordingAdsController controller;
    CrossPromoManager::Initialize(&controller);
    Steps(60);
    EXPECT_EQ(SyncRequests(), 0);
    // A loaded interstitial of another platform does not supply the first eCPM, so the sync keeps
    // waiting.
    controller.OnInterstitialLoaded().Invoke(AdInfoOf("OtherNetwork", 0));
    Steps(60);
    EXPECT_EQ(SyncRequests(), 0);
    // Even a revenue of 0 must be stored as something above 0, since the manager has to tell a
    // known value from a missing one.
    controller.OnInterstitialLoaded().Invoke(AdInfoOf("AppLovin", 0));
    StepUntil([&] { return SyncRequests() == 1; });
    EXPECT_GT(PlayerPrefsData::FirstEcpm(), 0);
    // The later revenue of 3 must not replace the first value, which therefore stays above 0 but
    // below one millionth.
    controller.OnInterstitialLoaded().Invoke(AdInfoOf("AppLovin", 3));
    EXPECT_LT(PlayerPrefsData::FirstEcpm(), 1e-6f);

    controller.OnInterstitialImpressionTracked().Invoke(AdInfoOf("AppLovin", 1), "level");
    controller.OnInterstitialImpressionTracked().Invoke(AdInfoOf("AppLovin", 1), "level");
    EXPECT_EQ(PlayerPrefsData::IntersAfterLastCrosspromo(), 2);
    // An impression of cross-promotion itself sets the count of interstitials back to 0 instead of
    // raising it.
    controller.OnInterstitialImpressionTracked().Invoke(AdInfoOf("Crosspromo", 0), "level");
    EXPECT_EQ(PlayerPrefsData::IntersAfterLastCrosspromo(), 0);
}

TEST_F(CrossPromoManagerTest, OneDownloadRunsAtATimeAndAFailedOneFreesTheNext) {
    Start();
    Await(CrossPromoManager::LoadVideoCreative(0));  // content servers are set up by the sync
    // Takes a copy of C, whose files Start does not cache, so the calls below really have to
    // download.
    const CreativeData c = CrossPromoManager::CreativeList()->VideoCreatives[2];
    secondContent.SetReply("/api/v1/apps/files/vc", TestReply().Status(404));
    EXPECT_FALSE(Await(CrossPromoManager::DownloadCreative(c)));

    // The delay keeps the first download running while the second is asked for.
    firstContent.SetReply("/api/v1/apps/files/vc",
                          TestReply().Body("video").Delay(std::chrono::milliseconds(200)));
    firstContent.SetReply("/api/v1/apps/files/ic", TestReply().Body("picture"));
    auto first = CrossPromoManager::DownloadCreative(c);
    auto second = CrossPromoManager::DownloadCreative(c);
    // Checked without stepping the app: the refused call is complete as soon as it returns, with
    // no creative, and does not queue behind the first.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.GetResult());
    const auto downloaded = Await(std::move(first));
    ASSERT_TRUE(downloaded);
    EXPECT_EQ(downloaded->Key, 3);
    // Readiness changes within the same run once both the video and the picture are stored.
    EXPECT_TRUE(CrossPromoManager::IsVideoCreativeReady(3));
}

TEST_F(CrossPromoManagerTest, AnInstallWonByCrossPromotionIsReportedOnceItSucceeds) {
    Start();
    api.SetReply(Api("/metrics/install"), TestReply().Status(500));
    Analytics::AttributionData won;
    won.Network = "orvanta_promo";
    won.Campaign = "wordsea";
    won.CreativeId = "77";
    CrossPromoManager::TrackInstall(won);
    StepUntil([&] { return api.RequestCount("POST", Api("/metrics/install")) == 1; });
    // Gives the failed answer time to be handled; the flag must stay unset so that a later check
    // can report the install again.
    Steps(30);
    EXPECT_FALSE(PlayerPrefsData::AttributionDataSent());

    api.SetReply(Api("/metrics/install"), TestReply().Body("ok"));
    CrossPromoManager::TrackInstall(won);
    StepUntil([] { return PlayerPrefsData::AttributionDataSent(); });
    const auto fields = FormFields(api.Requests().back().body);
    // The app id sent is looked up from the campaign "wordsea", while the creative id goes out as
    // the attribution gave it.
    EXPECT_EQ(fields.at("appId"), "ws-1");
    EXPECT_EQ(fields.at("creativeId"), "77");

    // Clears the flag by hand so the next answer has something to settle.
    PlayerPrefsData::SetAttributionDataSent(false);
    Analytics::AttributionData other;
    other.Network = "Organic";
    CrossPromoManager::TrackInstall(other);
    // No attribution at all is not an answer: it sends nothing and leaves the flag as it was.
    CrossPromoManager::TrackInstall(std::nullopt);
    EXPECT_TRUE(PlayerPrefsData::AttributionDataSent());
    // The two requests are the failed report and the successful one; an install won by another
    // network adds none.
    EXPECT_EQ(api.RequestCount("POST", Api("/metrics/install")), 2);
}

TEST_F(CrossPromoManagerTest, TranslationsComeFromTheListThenTheBuiltInTextsThenTheKey) {
    // A document with no creatives still counts as a list, so the wait in Start ends. It overrides
    // a single text, which leaves the other two lookups to the fallbacks.
    Start(R"({"localization": {"stop_watch_cont": "Keep watching"}, "creatives": []})");
    EXPECT_EQ(CrossPromoManager::GetTranslation("stop_watch_cont"), "Keep watching");
    EXPECT_EQ(CrossPromoManager::GetTranslation("congr_but"), "Ok");
    EXPECT_EQ(CrossPromoManager::GetTranslation("no_such_key"), "no_such_key");
}

}  // namespace
}  // namespace Orvanta::CrossPromo
