/*
 * Drives a fortune wheel frame by frame and checks its layout, spins, cancellation, pointer flicks
 * and refusal of an empty reward list. The fixture wires the wheel by hand, and Prepare hands it
 * callbacks that record into the fixture's counters and lists. The tests compare the reward handed
 * out with the one worked out independently from the wheel's angle. After a spin the game stays in
 * StopPlay until the test calls the stored end action.
 */
#include "ui/minigames/MGFortune.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::UI::MiniGames {
namespace {

enum class Currency { Coins, Hints };

struct Reward : IMGReward<Currency> {
    Reward(int amount, bool great) : amount(amount), great(great) {}
    Currency Type() const override { return Currency::Coins; }
    std::string CountToShow() const override { return std::to_string(amount); }
    bool IsGreatReward() const override { return great; }
    int amount;
    bool great;
};

// Stands in for a host: it has no icons, ignores the premium flag and hands out a copy of whatever
// list the test last stored.
struct Config : IMGConfig<Currency, Reward> {
    std::shared_ptr<engine::ui::Sprite> GetView(Currency) const override { return nullptr; }
    std::vector<Reward> GetFortuneRewards(bool) const override { return rewards; }
    std::vector<Reward> rewards;
};

class CountingWheel : public MGFortune<Currency, Reward> {
  public:
    int flicks = 0;

  protected:
    // Counts the flicks by their sound, so the pointer test needs no audio.
    void PlayRotateSound() override { ++flicks; }
};

// The fixed seed makes the spins repeat from run to run, so a failing spin can be reproduced.
engine::AppOptions Seeded() {
    engine::AppOptions options;
    options.random = std::make_shared<engine::MersenneRandomSource>(1234);
    return options;
}

class FortuneTest : public engine::testing::AppFixture {
  protected:
    // Wires just one sector and one dot although the tests use six rewards; the colour test adds
    // spare sectors itself.
    FortuneTest() : AppFixture(Seeded()) {
        engine::ui::RectTransform& wheelRect = engine::ui::CreateUiObject("Wheel");
        game = &wheelRect.GetGameObject().AddComponent<CountingWheel>();
        game->_wheel = &wheelRect;
        game->_sectors = {&engine::GameObject::Create("Sector", wheelRect).AddComponent<Sector>()};
        game->_dots = {&engine::ui::CreateUiObject("Dot", &wheelRect)};
        game->_cursor = &engine::GameObject::Create("Cursor").GetTransform();
        game->_cursorCurve = engine::AnimationCurve::Linear(0, 0, 5, 20);
        game->_darkColorScheme.InnerColor = {0.1f, 0.1f, 0.1f, 1};
        game->_lightColorScheme.InnerColor = {0.9f, 0.9f, 0.9f, 1};
    }

    void Prepare(std::vector<Reward> rewards) {
        config->rewards = std::move(rewards);
        game->PrepareGame(
            config, [this] { ++started; }, [this] { ++stopped; },
            [this](const std::vector<Reward>& won, std::function<void()> end) {
                // Appends instead of replacing, so a reward handed out twice shows as a size of 2.
                rewarded.insert(rewarded.end(), won.begin(), won.end());
                // Kept, not called, so that a test decides when the game may leave StopPlay.
                this->end = std::move(end);
            });
    }
    static std::vector<Reward> Six() {
        return {{10, false}, {20, false}, {500, true}, {30, false}, {1000, true}, {40, false}};
    }
    // The sector index under the pointer at the wheel's angle, as the geometry says: sector i spans
    // size * i +- size / 2, turned clockwise by the wheel.
    int SectorUnderPointer() const {
        // With six sectors of 60 degrees, a wheel at z = -100 has turned 100; adding half a sector
        // gives 130, and 130 / 60 truncates to sector 2, which spans 90 to 150. Normalizing again
        // handles the wrap: 350 + 30 becomes 20, hence sector 0.
        const float turned = detail::Normalized(-game->_wheel->LocalEulerAngles().z);
        return static_cast<int>(detail::Normalized(turned + game->SectorSize() / 2) / game->SectorSize());
    }

    CountingWheel* game = nullptr;
    std::shared_ptr<Config> config = std::make_shared<Config>();
    int started = 0;
    int stopped = 0;
    std::vector<Reward> rewarded;
    std::function<void()> end;
};

TEST_F(FortuneTest, SectorsAlternateDarkAndLightWithRainbowForGreatRewards) {
    for (int extra = 0; extra < 7; ++extra)  // more sectors in the scene than rewards
        game->_sectors.push_back(&engine::GameObject::Create("Spare", *game->_wheel).AddComponent<Sector>());
    Prepare(Six());
    ASSERT_EQ(game->_sectors.size(), 8u);
    std::vector<SectorColorType> expected;
    bool dark = true;
    // Reads the order from the game, not from Six(), so the check holds whatever order the game
    // keeps. A great reward leaves the dark flag alone: in the order of Six() the colours would be
    // Dark, Light, Rainbow, Dark, Rainbow, Light.
    for (const Reward& reward : game->CurrentRewards()) {
        if (reward.great) {
            expected.push_back(SectorColorType::Rainbow);
        } else {
            expected.push_back(dark ? SectorColorType::Dark : SectorColorType::Light);
            dark = !dark;
        }
    }
    std::vector<SectorColorType> shown;
    for (int i = 0; i < 6; ++i)
        shown.push_back(game->_sectors[i]->Scheme().Type);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), SectorColorType::Rainbow), 2);

    EXPECT_FLOAT_EQ(game->SectorSize(), 60);
    // One sector from the fixture and seven spares make eight, so indexes 6 and 7 have no reward
    // to show.
    EXPECT_FALSE(game->_sectors[6]->Active());
    EXPECT_FALSE(game->_sectors[7]->Active());

    config->rewards = {{1, false}};
    Prepare({{1, false}});
    EXPECT_EQ(game->CurrentRewards().size(), 6u) << "the reward list is fetched only once";
}

TEST_F(FortuneTest, ASpinStopsInsideASectorAndHandsOutTheRewardUnderThePointer) {
    Prepare(Six());
    for (int spin = 0; spin < 8; ++spin) {
        engine::ScopedLogCapture log;
        game->StartGame();
        EXPECT_EQ(game->State(), GameState::IsPlaying);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "[Fortune] rotateTo="));
        // These 480 frames must outlast the whole spin, as the reward is checked straight
        // afterwards.
        Steps(8 * 60);
        ASSERT_EQ(rewarded.size(), 1u) << "spin " << spin;
        EXPECT_EQ(rewarded[0].amount, game->CurrentRewards()[SectorUnderPointer()].amount);
        // The pointer is at least 10% of a sector away from a boundary.
        const float turned = detail::Normalized(-game->_wheel->LocalEulerAngles().z) + game->SectorSize() / 2;
        // The half sector added above puts the boundaries on multiples of the sector size, so the
        // remainder is the position within the sector: 130 gives 10 / 60, about 0.17, and 0.5 is
        // the centre.
        const float within = std::fmod(turned, game->SectorSize()) / game->SectorSize();
        EXPECT_GT(within, 0.1f - 1e-3f) << "spin " << spin;
        EXPECT_LT(within, 0.9f + 1e-3f) << "spin " << spin;

        EXPECT_EQ(game->State(), GameState::StopPlay);
        end();
        EXPECT_EQ(game->State(), GameState::ReadyToPlay);
        // Emptied before the next round, which again expects exactly one reward.
        rewarded.clear();
        Prepare(Six());
    }
    EXPECT_EQ(started, 8);
    EXPECT_EQ(stopped, 8);
}

TEST_F(FortuneTest, DisposeMidSpinHandsOutTheRewardAndStopGameNothing) {
    Prepare(Six());
    game->StartGame();
    Steps(60);
    game->StopGame();
    // Long enough for the stopped spin to have ended by itself, so a late reward would be noticed.
    Steps(8 * 60);
    EXPECT_TRUE(rewarded.empty());
    EXPECT_EQ(game->State(), GameState::StopPlay);

    Prepare(Six());
    game->StartGame();
    Steps(60);
    // No frame runs between this call and the check, so the reward has to be handed out within
    // Dispose itself.
    game->Dispose();
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_EQ(rewarded[0].amount, game->CurrentRewards()[SectorUnderPointer()].amount);
}

TEST_F(FortuneTest, ThePointerFlicksOncePerMarkerAndSpringsBackAfterEach) {
    Prepare(Six());
    // Turns the wheel by hand, without StartGame, one degree a frame from 0 to 358, just short of
    // a full turn.
    for (float turned = 0; turned < 359; turned += 1) {
        game->_wheel->SetLocalEulerAngles({0, 0, -turned});
        Step();
    }
    EXPECT_EQ(game->flicks, 6);
    Steps(30);
    EXPECT_NEAR(game->_cursor->LocalEulerAngles().z, 0, 1e-3f);
}

TEST_F(FortuneTest, AWheelWithoutRewardsIsRefused) {
    EXPECT_THROW(Prepare({}), engine::ArgumentError);
    Prepare(Six());  // asked again, as nothing was kept
    EXPECT_EQ(game->CurrentRewards().size(), 6u);
}

}  // namespace
}  // namespace Orvanta::UI::MiniGames
