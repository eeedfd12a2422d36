/*
 * Checks the two gift providers against a hand-set clock, a fixed time zone and scripted
 * advertisements. The timer tests set the clock in UTC and expect local times three hours later.
 * The grant tests listen to OnGrantReward and compare the whole list of answers, so a missing or
 * doubled grant fails as well. The last test installs its own translator to see which keys the
 * gift texts are built from.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ads/fixtures/ScriptedAdsController.h"
#include "core/tools/KeyTranslation.h"
#include "engine/testing/AppFixture.h"
#include "engine/time/WallClock.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "services/providers/hints/AdTimedGiftProvider.h"
#include "services/providers/hints/BaseTimedGiftProvider.h"

namespace Client::DataManger::AppDataProvider::Hints {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using Orvanta::Ads::RewardResult;

// Holds the clock in a base class listed before AppFixture, because bases are constructed in that
// order and AppFixture's constructor already takes the clock.
struct ManualDevice {
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>(
        DateTime(2026, 5, 4, 7, 0, 0, DateTimeKind::Utc).ToTimePoint());
};

// Local time is three hours ahead of UTC: 10:00 local at the start.
class TimedGiftProviderTest : protected ManualDevice, public engine::testing::AppFixture {
  protected:
    TimedGiftProviderTest()
        : AppFixture({.wallClock = clock, .timeZone = engine::TimeZone::Fixed(TimeSpan::FromHours(3))}) {}

    // The remote configuration, initialised, with the gift interval's default.
    void StartRemoteConfig(std::int32_t intervalDefault = TimedGiftProviderBase::DEFAULT_FREE_HINT_INTERVAL) {
        using namespace Orvanta::RemoteConfig;
        // The default stands in for a fetched value, so Cooldown reads intervalDefault. It is
        // registered before Initialize.
        RemoteDefaults defaults;
        defaults.Add(TimedGiftProviderBase::FREE_HINT_INTERVAL_KEY,
                     std::make_shared<RemoteConfigValue>(intervalDefault, "unset"));
        RemoteConfigManager::RegisterValues(defaults);
        Orvanta::FirebaseManagers::FirebaseManager::Initialize();
        RemoteConfigManager::Initialize();
        // Initialisation finishes over later frames, so the test steps until the configuration can
        // be read.
        StepUntil([] { return RemoteConfigManager::IsInitialized(); });
    }
    static std::int64_t UnixMilliseconds(DateTime utc) { return utc.ToUnixTimeMilliseconds(); }

    // Shared with the providers under test, so a test can answer an advertisement even after its
    // provider is destroyed.
    std::shared_ptr<Orvanta::Ads::testing::ScriptedAdsController> ads =
        std::make_shared<Orvanta::Ads::testing::ScriptedAdsController>();
};

TEST_F(TimedGiftProviderTest, ANewProviderIsReadyAtOnce) {
    BaseTimedGiftProvider provider;
    EXPECT_EQ(provider.NextTime(), DateTime::MinValue);
    EXPECT_TRUE(provider.IsReady());
    // The smallest date lies roughly 739,700 days before May 2026, so the remaining time is far
    // below minus 700,000 days.
    EXPECT_LT(provider.GetRemainingTime(), -TimeSpan::FromDays(700000));
}

TEST_F(TimedGiftProviderTest, AClaimAtTenMakesTheNextGiftReadyAtSixteenLocalTime) {
    StartRemoteConfig();
    // Pins the start moment again after the frames stepped above, since the comparisons below are
    // exact.
    clock->Set(DateTime(2026, 5, 4, 7, 0, 0, DateTimeKind::Utc).ToTimePoint());
    BaseTimedGiftProvider provider;
    EXPECT_EQ(provider.Cooldown(), 360);
    provider.NextHintReward();
    // 07:00 UTC is 10:00 local, and 360 minutes later it is 16:00 local.
    EXPECT_EQ(provider.NextTime(), DateTime(2026, 5, 4, 16, 0, 0, DateTimeKind::Local));
    EXPECT_FALSE(provider.IsReady());
    EXPECT_EQ(provider.GetRemainingTime(), TimeSpan::FromHours(6));

    // 15:59:59 local, one second before the gift.
    clock->Set(DateTime(2026, 5, 4, 12, 59, 59, DateTimeKind::Utc).ToTimePoint());
    EXPECT_FALSE(provider.IsReady());
    EXPECT_EQ(provider.GetRemainingTime(), TimeSpan::FromSeconds(1));
    // Exactly 16:00 local: the boundary itself counts as ready, with nothing remaining.
    clock->Set(DateTime(2026, 5, 4, 13, 0, 0, DateTimeKind::Utc).ToTimePoint());
    EXPECT_TRUE(provider.IsReady());
    EXPECT_EQ(provider.GetRemainingTime(), TimeSpan());
}

// An interval other than the built-in 360 shows that the configured value is used and not the
// constant.
TEST_F(TimedGiftProviderTest, TheIntervalIsReadAtEveryUse) {
    StartRemoteConfig(30);
    BaseTimedGiftProvider provider;
    provider.NextHintReward();
    EXPECT_EQ(provider.GetRemainingTime(), TimeSpan::FromMinutes(30));
}

TEST_F(TimedGiftProviderTest, TheStoredTimeOfTheNextGiftIsTakenInLocalTime) {
    BaseTimedGiftProvider provider;
    // 08:00 UTC is stored and becomes 11:00 local, one hour after the clock's 10:00, so the gift
    // is not ready yet.
    provider.LastClaimAt(UnixMilliseconds(DateTime(2026, 5, 4, 8, 0, 0, DateTimeKind::Utc)));
    EXPECT_EQ(provider.NextTime(), DateTime(2026, 5, 4, 11, 0, 0, DateTimeKind::Local));
    EXPECT_FALSE(provider.IsReady());

    provider.LastClaimAt(std::nullopt);
    EXPECT_EQ(provider.NextTime(), DateTime(2026, 5, 4, 11, 0, 0, DateTimeKind::Local)) << "nothing changes";

    // 06:00 UTC is 09:00 local, an hour in the past, so the gift is ready.
    provider.LastClaimAt(UnixMilliseconds(DateTime(2026, 5, 4, 6, 0, 0, DateTimeKind::Utc)));
    EXPECT_TRUE(provider.IsReady());
}

TEST_F(TimedGiftProviderTest, TheFreeHintIsGrantedAtOnce) {
    BaseTimedGiftProvider provider;
    provider.GetHintReward();  // nobody listens: no effect
    std::vector<bool> grants;
    provider.OnGrantReward().Add([&](bool granted) { grants.push_back(granted); });
    provider.GetHintReward();
    // One entry, although there were two claims: the first came before the listener was added and
    // is not kept for it.
    EXPECT_EQ(grants, std::vector<bool>{true});
}

TEST_F(TimedGiftProviderTest, TheBonusIsGrantedOnlyForAVideoWatchedToItsEnd) {
    // Pairs each advertisement result with the grant expected for it; Finished alone gives true.
    const std::vector<std::pair<RewardResult, bool>> results = {
        {RewardResult::Finished, true},    {RewardResult::DisabledVideo, false},
        {RewardResult::Canceled, false},   {RewardResult::NotReady, false},
        {RewardResult::NoInternet, false}, {RewardResult::NoRewardNoInter, false}};
    // Answers are held back so that the moment between showing the advertisement and its result
    // can be examined.
    ads->HoldAnswers();
    for (auto [result, granted] : results) {
        // A new provider for each result keeps the grants of one case out of the next.
        AdTimedGiftProvider provider(ads);
        std::vector<bool> grants;
        provider.OnGrantReward().Add([&](bool g) { grants.push_back(g); });
        provider.GetHintReward();
        EXPECT_TRUE(grants.empty()) << "the answer waits for the advertisement";
        ASSERT_TRUE(ads->AnswerRewarded(result));
        // A refusal is reported too, as false, so a listener hears the end of the claim in either
        // case.
        EXPECT_EQ(grants, std::vector<bool>{granted}) << static_cast<int>(result);
        EXPECT_TRUE(provider.IsReady()) << "the provider itself never moves the timer";
    }
    // Every claim asked for the same placement, once for each of the six results.
    EXPECT_EQ(ads->RewardedOnlyPlacements(), std::vector<std::string>(results.size(), "shop_hint"));
}

TEST_F(TimedGiftProviderTest, ALateAdvertisementAnswerAfterTheProviderIsGoneReachesNobody) {
    ads->HoldAnswers();
    auto provider = std::make_unique<AdTimedGiftProvider>(ads);
    provider->GetHintReward();
    provider.reset();
    // Answering runs the callback that captured the destroyed provider; it must return without
    // touching it. True here means that the held advertisement was still there to answer.
    EXPECT_TRUE(ads->AnswerRewarded(RewardResult::Finished));
}

// Answers every key with its text in brackets, the bonus title with its placeholder.
class BracketTranslator final : public Orvanta::Core::Tools::IKeyTranslator {
  public:
    std::string TranslateKey(std::string_view key, bool) override {
        // The placeholder has to survive translation, because the provider puts the amount in
        // afterwards.
        if (key == "plus_bonus_hints_count_0")
            return "+{0} hints";
        return "[" + std::string(key) + "]";
    }
};

TEST_F(TimedGiftProviderTest, EachGiftNamesItsKindAmountsAndTexts) {
    BracketTranslator translator;
    // Installed for this scope, so other tests keep their own translator.
    Orvanta::Core::Tools::ScopedKeyTranslator installed(translator);
    BaseTimedGiftProvider free;
    AdTimedGiftProvider bonus(ads);

    EXPECT_EQ(free.HintsType(), HintsType::FreeHint);
    EXPECT_EQ(free.ProductId(), "shop_free");
    EXPECT_EQ(free.NotificationTitle(), "notification_free_hint_title");
    EXPECT_EQ(free.NotificationBody(), "notification_free_hint_body");
    EXPECT_EQ(free.RewardAmount(), 1);
    GiftData freeGift = free.GetGiftData();
    EXPECT_EQ(freeGift.HintsType, HintsType::FreeHint);
    EXPECT_EQ(freeGift.Title, "[free_hint]");
    EXPECT_EQ(freeGift.Description, "");

    EXPECT_EQ(bonus.HintsType(), HintsType::BonusHint);
    EXPECT_EQ(bonus.ProductId(), "shop_bonus");
    EXPECT_EQ(bonus.NotificationTitle(), "notification_bonus_hints_title");
    EXPECT_EQ(bonus.NotificationBody(), "notification_bonus_hints_body");
    EXPECT_EQ(bonus.RewardAmount(), 2);
    GiftData bonusGift = bonus.GetGiftData();
    EXPECT_EQ(bonusGift.HintsType, HintsType::BonusHint);
    // "+{0} hints" with the reward amount 2 in place of {0}.
    EXPECT_EQ(bonusGift.Title, "+2 hints");
    EXPECT_EQ(bonusGift.Description, "[watching_video_bunus_hints]");
}

}  // namespace
}  // namespace Client::DataManger::AppDataProvider::Hints
