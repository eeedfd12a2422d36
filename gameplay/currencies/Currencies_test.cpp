/*
 * Checks the currencies against stored preferences, remote defaults and recorded analytics events.
 * Each test starts the remote configuration before it touches a balance, because the default is
 * read from there. The built-in defaults behind the expected numbers are 20 coins, 5 lives, 5
 * hints and 3 fifty-fifty hints. Stored and visible balances are checked separately, since a
 * silent change moves only the first.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "gameplay/currencies/CoinCurrencyManager.h"
#include "gameplay/currencies/CurrenciesManager.h"
#include "gameplay/currencies/DefaultHintCurrencyManager.h"
#include "gameplay/currencies/FiftyFiftyHintCurrencyManager.h"
#include "gameplay/lives/LivesCurrencyManager.h"
#include "gameplay/testing/EconomyFixture.h"
#include "platform/analytics/AnalyticsEventRecorder.h"

namespace Orvanta::Core::Currencies {
namespace {

using Analytics::AnalyticsEventRecorder;
using Analytics::ParameterValue;
using Client::Currencies::AHintCurrencyManager;
using Client::Currencies::DefaultHintCurrencyManager;
using Client::Currencies::FiftyFiftyHintCurrencyManager;

// GoogleTest builds a new fixture for each test, so the list of visible values starts empty. The
// hint currencies of a test share the one economy service held here.
class CurrenciesTest : public Gameplay::testing::EconomyFixture {
  protected:
    // Starts the remote configuration over a service that will deliver these values.
    void Start(std::map<std::string, std::string> serviceValues = {}) {
        SetServiceValues(std::move(serviceValues));
        StartRemoteConfiguration();
    }

    // Records the visible values the currency announces.
    std::vector<int>& Follow(ACurrencyManager& currency) {
        // The handler writes into the fixture, which outlives the currencies because they are
        // locals of the test bodies. Following two currencies would mix their values in one list.
        currency.Data().OnVisibleChanged.Add([this](int value) { visible.push_back(value); });
        return visible;
    }

    std::vector<int> visible;
    std::shared_ptr<Analytics::Services::GameEconomyAnalytics> economy =
        std::make_shared<Analytics::Services::GameEconomyAnalytics>();
};

TEST_F(CurrenciesTest, TheDefaultIsWrittenAtTheFirstAccessAndNeverAgain) {
    Start({{"coins_count", "50"}});
    Coins::CoinCurrencyManager coins;
    Follow(coins);
    EXPECT_EQ(coins.Get(), 20);  // the built-in default: the fetch has not been activated yet
    EXPECT_EQ(StoredInt("ccc"), 20);
    // Writing the default counts as a visible change, so the first Get announces 20.
    EXPECT_EQ(visible, std::vector<int>{20});

    // A stored zero is still an entry. The fetch below succeeds with 50 and must leave the 0
    // alone, which would fail if an empty balance were taken for a missing one.
    coins.Set(0, true);
    coins.Initialize();
    FinishFetch();
    EXPECT_EQ(coins.Get(), 0);
    EXPECT_EQ(StoredInt("ccc"), 0);
    coins.Dispose();
}

TEST_F(CurrenciesTest, ASuccessfulFetchWritesTheFetchedDefaultWhileThereIsNoEntry) {
    Start({{"coins_count", "50"}});
    Coins::CoinCurrencyManager coins;
    // Nothing reads the balance before the fetch finishes. A Get here would store the built-in 20,
    // and the fetched 50 would then come too late.
    coins.Initialize();
    FinishFetch();
    EXPECT_EQ(StoredInt("ccc"), 50);
    coins.Dispose();
}

TEST_F(CurrenciesTest, AStoredChangeIsShownOnlyWhenTheVisibleValueCatchesUp) {
    Start();
    Coins::CoinCurrencyManager coins;
    // Setting 1 creates the entry, so the default of 20 plays no part, and doing it before Follow
    // keeps this change out of the recorded values.
    coins.Set(1, true);
    Follow(coins);
    // The silent add stores 1 + 5 = 6 while the visible value stays at 1 and no handler runs.
    coins.Add(5, false);
    EXPECT_EQ(coins.Get(), 6);
    EXPECT_EQ(StoredInt("ccc"), 6);
    EXPECT_EQ(coins.Data().GetVisibleValue(), 1);
    EXPECT_TRUE(visible.empty());

    coins.UpdateVisible();
    EXPECT_EQ(coins.Data().GetVisibleValue(), 6);
    // One notification carries the final 6, with no steps in between.
    EXPECT_EQ(visible, std::vector<int>{6});
}

TEST_F(CurrenciesTest, ASpendTheBalanceCannotCoverChangesNothing) {
    Start();
    Coins::CoinCurrencyManager coins;
    coins.Set(2, true);
    Follow(coins);
    EXPECT_FALSE(coins.CanUse(3));
    EXPECT_FALSE(coins.Use(3, true));
    EXPECT_EQ(coins.Get(), 2);
    EXPECT_TRUE(visible.empty());

    // The silent Set leaves the visible value at 2, so the spend below is the only announcement.
    // It also tests the boundary: a balance of 3 covers a count of exactly 3.
    coins.Set(3, false);
    EXPECT_TRUE(coins.Use(3, true));
    EXPECT_EQ(StoredInt("ccc"), 0);
    EXPECT_EQ(visible, std::vector<int>{0});
    // Nothing bounds a balance from above.
    coins.Add(1'000'000, true);
    EXPECT_EQ(coins.Get(), 1'000'000);
}

TEST_F(CurrenciesTest, BalancesAreKeptAcrossARestart) {
    Start();
    {
        // The inner scope destroys both currencies before the restart, so the later pair has to
        // take its balances from the preferences.
        Coins::CoinCurrencyManager coins;
        Lives::LivesCurrencyManager lives;
        coins.Add(5, false);  // stored, not yet shown
        EXPECT_TRUE(lives.Use(2, true));
    }
    Restart();
    // The new remote defaults, 99 and 9, must not replace the stored balances: 20 + 5 = 25 coins
    // and 5 - 2 = 3 lives.
    Start({{"coins_count", "99"}, {"max_lives", "9"}});
    FinishFetch();
    Coins::CoinCurrencyManager coins;
    Lives::LivesCurrencyManager lives;
    EXPECT_EQ(coins.Get(), 25);
    // The add was never shown before the restart, yet a new currency object starts with its
    // visible value equal to the stored 25.
    EXPECT_EQ(coins.Data().GetVisibleValue(), 25);
    EXPECT_EQ(lives.Get(), 3);
}

TEST_F(CurrenciesTest, RewardsGoToTheCurrenciesOfTheirIdsInOrder) {
    Start();
    auto coins = std::make_shared<Coins::CoinCurrencyManager>();
    auto lives = std::make_shared<Lives::LivesCurrencyManager>();
    auto hints = std::make_shared<DefaultHintCurrencyManager>(economy);
    auto fiftyFifty = std::make_shared<FiftyFiftyHintCurrencyManager>(economy);
    engine::ScopedLogCapture log;
    CurrenciesManager manager({coins, lives, hints, fiftyFifty});
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);

    std::vector<int> order;
    for (ACurrencyManager* currency :
         std::vector<ACurrencyManager*>{coins.get(), lives.get(), hints.get(), fiftyFifty.get()})
        currency->Data().OnVisibleChanged.Add(
            [&order, currency](int) { order.push_back(currency->CurrencyId()); });
    // The first access to each currency writes its default and announces it. Doing that now and
    // clearing the list leaves only the reward announcements to be compared.
    coins->Get();
    lives->Get();
    hints->Get();
    fiftyFifty->Get();
    order.clear();

    // Id 7 belongs to no currency and is skipped without stopping the rest. The others are paid in
    // the written order: 3 + 2 = 5 fifty-fifty hints, 5 + 1 = 6 hints and 20 + 10 = 30 coins, with
    // the lives untouched at 5.
    manager.GiveRewards(Rewards{{3, 2}, {7, 100}, {0, 1}, {1, 10}}, true);
    EXPECT_EQ(order, (std::vector<int>{3, 0, 1}));
    EXPECT_EQ(fiftyFifty->Get(), 5);
    EXPECT_EQ(hints->Get(), 6);
    EXPECT_EQ(coins->Get(), 30);
    EXPECT_EQ(lives->Get(), 5);
    EXPECT_EQ(manager.GetCurrency(7), nullptr);
}

// A currency that takes the coins' id by mistake.
class GemsCurrency : public ACurrencyManager {
  public:
    GemsCurrency() : ACurrencyManager("gems") {}
    // Only the id collides; the preference key is different, so the two balances would not
    // overwrite each other.
    std::int32_t CurrencyId() const override { return Coins::CoinCurrencyManager::CurrencyIdConst; }
    std::int32_t DefaultValue() const override { return 0; }
};

TEST_F(CurrenciesTest, ASharedIdIsLoggedAndTheFirstCurrencyKeepsIt) {
    Start();
    auto coins = std::make_shared<Coins::CoinCurrencyManager>();
    engine::ScopedLogCapture log;
    // The list order decides who keeps the id: the coins come first, so the gems are the ones left
    // out.
    CurrenciesManager manager({coins, std::make_shared<GemsCurrency>()});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "GemsCurrency"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "CoinCurrencyManager"));
    EXPECT_EQ(manager.GetCurrency(1), coins);
    manager.GiveRewards(Rewards{{1, 5}}, true);
    // The whole reward goes to the coins, 20 + 5 = 25.
    EXPECT_EQ(coins->Get(), 25);
    EXPECT_FALSE(StoredInt("gems"));
}

TEST_F(CurrenciesTest, HintGainsAreReportedWithTheirPlacement) {
    Start();
    DefaultHintCurrencyManager hints(economy);
    FiftyFiftyHintCurrencyManager fiftyFifty(economy);
    struct Case {
        AHintCurrencyManager& currency;
        const char* placement;
        const char* reported;
    };
    // Ordinary hints turn a blank placement into "start", while the fifty-fifty hints keep the
    // single space they are given.
    for (const Case& c : {Case{hints, "  ", "start"}, Case{hints, "", "start"}, Case{hints, "shop", "shop"},
                          Case{fiftyFifty, " ", " "}, Case{fiftyFifty, "shop", "shop"}}) {
        c.currency.Add(2, c.placement, "shop_free");
        const auto& event = AnalyticsEventRecorder::Events().back();
        EXPECT_EQ(event.Name, "ss_value_get");
        EXPECT_EQ(event.Parameters.at("placement"), ParameterValue(std::string(c.reported))) << c.placement;
    }
    // The two currencies receive three and two adds of 2, which gives 11 and 7.
    EXPECT_EQ(hints.Get(), 5 + 3 * 2);
    EXPECT_EQ(fiftyFifty.Get(), 3 + 2 * 2);

    // Set does not replace a blank placement, so the two spaces reach the event unchanged. The
    // reported amount is the new balance of 1.
    hints.Set(1, "  ", "restore");
    const auto& set = AnalyticsEventRecorder::Events().back();
    EXPECT_EQ(set.Parameters.at("placement"), ParameterValue(std::string("  ")));
    EXPECT_EQ(
        set.Parameters.at("source"),
        ParameterValue(std::string(
            R"({"resourse_type": "hint", "product_id": "restore", "currency": "unit", "amount": "1"})")));
    EXPECT_EQ(hints.Get(), 1);
}

TEST_F(CurrenciesTest, AHintSpendIsReportedEvenWhenTheBalanceRefusesIt) {
    Start();
    DefaultHintCurrencyManager hints(economy);
    hints.Set(1, true);
    // The count of 2 exceeds the balance of 1. The spend is refused, but its event must still be
    // the last one recorded.
    EXPECT_FALSE(hints.Use("hint", "OWL",
                           {.LevelIndex = 4,
                            .ThemeName = "Birds",
                            .ThemeId = "12",
                            .LevelTotalMode = 30,
                            .LevelId = 9'000'000'001},
                           2));
    EXPECT_EQ(hints.Get(), 1);
    const auto& spend = AnalyticsEventRecorder::Events().back();
    EXPECT_EQ(spend.Name, "ss_value_spend");
    std::vector<std::string> names;
    for (const auto& [name, value] : spend.Parameters)
        names.push_back(name);
    // The comparison depends on order: placement and sink come first, then the extras in the order
    // Use inserts them.
    EXPECT_EQ(names, (std::vector<std::string>{"placement", "sink", "answer", "level", "themeName",
                                               "theme_id", "level_total_mode", "level_id"}));
    EXPECT_EQ(spend.Parameters.at("sink"),
              ParameterValue(std::string(
                  R"({"resourse_type": "hint", "product_id": "hint", "currency": "unit", "amount": "2"})")));
    // This id does not fit in 32 bits, so the check fails if the value is narrowed on its way to
    // the event.
    EXPECT_EQ(spend.Parameters.at("level_id"), ParameterValue(std::int64_t{9'000'000'001}));

    FiftyFiftyHintCurrencyManager fiftyFifty(economy);
    // The count is left at its default of 1, so 3 - 1 = 2 remain.
    EXPECT_TRUE(fiftyFifty.Use("quiz_fifty_fifty", "Paris", 77, 5));
    EXPECT_EQ(fiftyFifty.Get(), 2);
    const auto& quiz = AnalyticsEventRecorder::Events().back();
    EXPECT_EQ(quiz.Parameters.at("themeName"), ParameterValue(std::string("quiz")));
    // The quiz theme id is reported as an integer, whereas ordinary hints report theirs as a
    // string.
    EXPECT_EQ(quiz.Parameters.at("theme_id"), ParameterValue(std::int64_t{77}));
}

}  // namespace
}  // namespace Orvanta::Core::Currencies
