/*
 * Checks the reward flights and the rewards panel on a real stage window, driving time by hand in
 * fixed frames. The fixture builds the controller, its pool and the panel through the same
 * templates the screens use, so the tests cover that wiring too. Each flight test follows one
 * path: take items from the pool, copy a source into them, start the movement, step the frames,
 * then look at the result. The last test joins both widgets and renders the moment of landing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Lifetime.h"
#include "engine/tween/Sequence.h"
#include "screens/testing/ScreensFixture.h"
#include "screens/widgets/rewards/AdditionalViewController.h"
#include "screens/widgets/rewards/RewardsPanel.h"
#include "screens/widgets/rewards/RewardsTemplates.h"
#include "ui/templates/TemplateParts.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Widgets {
namespace {

namespace ui = engine::ui;
using namespace Orvanta::UI::Templates;
using Pairs = std::vector<std::pair<ui::RectTransform*, int>>;

// A full-screen stage window, drawn with the game's resources, holding the flights' controller, a rewards
// panel and a source rectangle to copy.
class RewardsStage : public Orvanta::UI::BaseWindow {};

class RewardsTest : public testing::ScreensFixture {
  protected:
    // The window template is registered before the window is opened, since opening looks it up by
    // type. The background is made first, so the siblings added later are drawn over it. One frame
    // passes before a test body starts.
    RewardsTest() {
        config->AddWindow("RewardsStage", Orvanta::UI::CreateWindowTemplate<RewardsStage>(
                                              "RewardsStage", Orvanta::UI::WindowLayersEnum::Fullscreen));
        RewardsStage* stage = manager->Open<RewardsStage>();
        root = stage->GetGameObject().GetComponent<ui::RectTransform>();
        Plain(Stretch(*root, "Background"), kBackground);
        controller = &Templates::BuildAdditionalViewController(*root);
        items = controller->GetMovableAdditionalItemController();
        panel = &Templates::BuildRewardsPanel(*root);
        source = &Place(*root, "Source", {0, 0}, {0, 0}, {0, 0}, {100, 200}, {80, 60});
        Picture(*source, "icon_coin");
        Step();
    }
    // Anchored to the bottom left corner with a central pivot, so the position is the middle of
    // the rectangle; the source above has its pivot in the corner instead.
    ui::RectTransform& Rect(const char* name, engine::Vector2 position, engine::Vector2 size) {
        return Place(*root, name, {0, 0}, {0, 0}, {0.5f, 0.5f}, position, size);
    }
    Pairs Three() const { return {{source, 1}, {source, 2}, {source, 3}}; }
    // Frames of a twentieth of a second.
    void Seconds(float seconds) { Steps(static_cast<int>(seconds * 20 + 0.5f), 0.05f); }

    // Plain pointers into the stage's objects, which the scene owns; a test that destroys one must
    // not use its pointer afterwards.
    ui::RectTransform* root = nullptr;
    AdditionalViewController* controller = nullptr;
    MovableAdditionalItemController* items = nullptr;
    RewardsPanel* panel = nullptr;
    ui::RectTransform* source = nullptr;
};

TEST_F(RewardsTest, TheFirstControllerToWakeIsTheSharedOne) {
    EXPECT_EQ(AdditionalViewController::Instance(), controller);
    AdditionalViewController& second = Templates::BuildAdditionalViewController(*root);
    EXPECT_EQ(AdditionalViewController::Instance(), controller) << "a later one does not replace it";
    // The second controller is still alive here, yet it does not take over the shared place, which
    // stays empty. The check comes a frame after the call to Destroy.
    engine::Destroy(&controller->GetGameObject());
    Step();
    EXPECT_EQ(AdditionalViewController::Instance(), nullptr);
    EXPECT_NE(&second, nullptr);
}

TEST_F(RewardsTest, EachRegistrationAddsAPlaceAndEachDisposalRemovesOne) {
    ui::RectTransform& center = Rect("Center", {540, 940}, {80, 80});
    // The same rectangle registered twice gives two separate places with the same name; they are
    // not merged.
    controller->InitializeByField(center);
    controller->InitializeByField(center);
    controller->InitializeByTutorialField(center);
    auto names = [&] {
        std::vector<std::string> list;
        for (const AdditionalAnimationPos& place : controller->AdditionalAnimationPosList())
            list.push_back(place.AddAnimPosName + ":" + std::to_string(place.AddAnimRects.size()));
        return list;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"gameplay_center:1", "gameplay_center:1",
                                                 "tutorial_gameplay_center:1"}));
    // One disposal takes away one place, so of the two equal names one is left, and the tutorial
    // place is untouched.
    controller->DisposeField();
    EXPECT_EQ(names(), (std::vector<std::string>{"gameplay_center:1", "tutorial_gameplay_center:1"}));
    controller->DisposeTutorialField();
    // The second call finds no tutorial place left and must change nothing, not even the ordinary
    // place.
    controller->DisposeTutorialField();
    EXPECT_EQ(names(), std::vector<std::string>{"gameplay_center:1"});
    EXPECT_EQ(controller->AdditionalAnimationPosList()[0].AddAnimRects[0].Get(), &center);
}

TEST_F(RewardsTest, ThePoolHandsOutOneItemPerPairAndTakesItemsBack) {
    auto two = items->InitializeMovableItems(Pairs{{source, 1}, {source, 2}}, false);
    ASSERT_TRUE(two);
    // Asks for three with two still in use. Those two return to the pool first and are handed out
    // again, so just one new item is made. PoolSize counts items in use as well, which is why both
    // counts are 3.
    auto three = items->InitializeMovableItems(Three(), true);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->size(), 3u);
    EXPECT_EQ(items->InUseCount(), 3u) << "the two in use went back first";
    EXPECT_EQ(items->PoolSize(), 3u) << "the two came back into use, one more was made";
    for (MovableAdditionalItem* item : *three)
        EXPECT_TRUE(item->GetGameObject().ActiveSelf());

    // The empty list is answered before despawnLast is looked at, so the three items stay in use
    // even though the flag is true.
    EXPECT_FALSE(items->InitializeMovableItems(Pairs{}, true));
    EXPECT_EQ(items->InUseCount(), 3u) << "an empty list changes nothing";

    MovableAdditionalItem& item = *three->front();
    item.CopyItem(source->GetGameObject(), *source);
    ASSERT_NE(item.MovableItem(), nullptr);
    EXPECT_EQ(item.GetCopyObject(), &source->GetGameObject());
    EXPECT_EQ(item.GetRectTransform()->GetRect().Size(), (engine::Vector2{80, 60})) << "the source's size";
    EXPECT_EQ(item.GetRectTransform()->Position(), source->Position());
    // Moved out of the container on purpose, so that the despawn has a parent to restore.
    item.GetTransform().SetParent(root);
    // The reference stays valid after this call, because a despawned item is kept in the pool,
    // only inactive.
    items->DespawnMovableItem(item);
    Step();
    EXPECT_EQ(items->InUseCount(), 2u);
    EXPECT_FALSE(item.GetGameObject().ActiveSelf());
    EXPECT_EQ(item.GetCopyObject(), nullptr);
    EXPECT_EQ(item.MovableItem(), nullptr) << "the copy is destroyed";
    EXPECT_NE(item.GetTransform().Parent(), root) << "back under the container";
    items->DespawnMovableItem(item);
    EXPECT_EQ(items->InUseCount(), 2u) << "an item not in use is left alone";

    // This destroys the item, so the reference must not be used from here on; the pool goes from 3
    // to 2.
    items->RemoveFromPool(item);
    EXPECT_EQ(items->PoolSize(), 2u);
}

// The arrival is not simply the duration passed in. A duration of 0.5 s arrives at 0.65 s, which
// is 0.15 s more, but one of 0.1 s arrives at 0.3 s and not at 0.25 s. In both cases the sequence
// ends 0.15 s after the arrival.
TEST_F(RewardsTest, AFlightPopsFliesCallsBackOnArrivalAndFadesOut) {
    struct Case {
        float duration;
        float arrival;
        float end;
    };
    for (const Case c : {Case{0.1f, 0.3f, 0.45f}, Case{0.5f, 0.65f, 0.8f}}) {
        MovableAdditionalItem& item = *items->InitializeMovableItems(Pairs{{source, 0}}, true)->front();
        item.CopyItem(source->GetGameObject(), *source);
        // A tilt of 30 degrees at the start makes the later check for a zero angle mean something.
        item.GetTransform().SetLocalEulerAngles({0, 0, 30});
        float arrivedAt = -1;
        float elapsed = 0;
        engine::Sequence fly =
            item.StartItemFlyMovement({700, 1500}, c.duration, [&] { arrivedAt = elapsed; });
        EXPECT_NEAR(fly.Duration(), c.end, 1e-4f);
        auto* group = item.GetGameObject().GetComponent<ui::CanvasGroup>();
        // A frame of no length passes first and is left out of elapsed.
        Step(0.0f);
        // Twenty frames make 1 s, longer than the slower case of 0.8 s, so the loop normally ends
        // because the sequence does; the limit keeps a sequence that never ends from hanging the
        // test.
        for (int frame = 0; frame < 20 && fly.IsActive(); ++frame) {
            Step(0.05f);
            elapsed += 0.05f;
            if (frame == 0) {
                EXPECT_FLOAT_EQ(group->Alpha(), 1) << "visible at once";
            }
        }
        // The callback runs inside Step, before elapsed is increased, so it can read one frame too
        // little: an arrival at 0.3 s may be noted as 0.25 s. The tolerance is one frame and a
        // little for rounding.
        EXPECT_NEAR(arrivedAt, c.arrival, 0.051f) << c.duration;
        EXPECT_FALSE(fly.IsActive());
        EXPECT_FLOAT_EQ(group->Alpha(), 0);
        EXPECT_NEAR(item.GetTransform().Position().x, 700, 0.01f);
        EXPECT_NEAR(item.GetTransform().Position().y, 1500, 0.01f);
        EXPECT_NEAR(item.GetTransform().LocalScale().x, 1, 1e-4f);
        EXPECT_NEAR(item.GetTransform().EulerAngles().z, 0, 0.01f);
        items->DespawnMovableItem(item);
    }
}

TEST_F(RewardsTest, ThePanelShowsOnlyCoinsSlidesInPulsesAndShrinks) {
    // A null list is accepted and leaves the coins hidden.
    panel->SetRewards(nullptr);
    std::vector<Core::Reward> hints = {Core::Reward(0, 5)};
    panel->SetRewards(&hints);
    EXPECT_FALSE(panel->Coins()->ActiveSelf()) << "another currency is not shown";
    EXPECT_EQ(panel->RewardsAnimation().Duration(), 0);

    // The first reward is of another currency and is skipped; the second has the coins' type, 1,
    // and sets the text.
    std::vector<Core::Reward> rewards = {Core::Reward(2, 3), Core::Reward(1, 20)};
    panel->SetRewards(&rewards);
    EXPECT_TRUE(panel->Coins()->ActiveSelf());
    EXPECT_EQ(panel->CoinsText()->GetText(), "+20");

    auto& rect = panel->GetTransform();
    auto* group = panel->GetGameObject().GetComponent<ui::CanvasGroup>();
    auto* panelRect = dynamic_cast<ui::RectTransform*>(&rect);
    engine::Sequence show = panel->Show(200);
    EXPECT_FLOAT_EQ(panelRect->AnchoredPosition().y, 200);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    // Seven frames, one more than the 0.3 s of the show needs, so both tweens have surely ended.
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(panelRect->AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);

    engine::Sequence pulse = panel->RewardsAnimation();
    EXPECT_NEAR(pulse.Duration(), 0.4f, 1e-4f);
    // Four frames end exactly at the peak of the pulse, where the second step takes over.
    Seconds(0.2f);
    EXPECT_NEAR(panel->Coins()->GetTransform().LocalScale().x, 1.3f, 1e-4f);
    // The way back takes 0.2 s; the fifth frame is a margin.
    Seconds(0.25f);
    EXPECT_NEAR(panel->Coins()->GetTransform().LocalScale().x, 1, 1e-4f);

    // The returned sequence is dropped, and it plays all the same.
    panel->Hide();
    Seconds(0.45f);
    EXPECT_NEAR(rect.LocalScale().x, 0.74f, 1e-4f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1) << "the opacity stays";

    // Undoes what Hide left behind: the scale goes from 0.74 to 1 again, and the coins are
    // switched off.
    panel->ResetView(120);
    EXPECT_FLOAT_EQ(panelRect->AnchoredPosition().y, 120);
    EXPECT_FLOAT_EQ(rect.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(panel->Coins()->ActiveSelf());
    panel->ShowFast();
    EXPECT_FLOAT_EQ(panelRect->AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
}

// Three coins fly from the bottom of the screen onto the rewards panel; the frame of their arrival.
TEST_F(RewardsTest, CoinsLandOnTheRewardsPanel) {
    LoadEnglish();
    RewardsPanel& rewards = *panel;
    AdditionalViewController& flights = *controller;
    ui::RectTransform& coin = Place(*root, "Coin", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 300}, {110, 110});
    Picture(coin, "icon_coin");
    Step();
    std::vector<Core::Reward> reward = {Core::Reward(1, 20)};
    rewards.SetRewards(&reward);
    rewards.ShowFast();
    // Taken after ShowFast, which puts the panel at its resting height, so the ends below are
    // measured from where it really stands.
    const engine::Vector3 target = rewards.GetTransform().Position();
    std::vector<engine::Sequence> flightsInAir;
    int landed = 0;
    // The landing points lie 150 apart across the panel, the middle one 30 lower than its
    // neighbours, so the coins do not cover each other.
    const std::vector<engine::Vector2> ends = {
        {target.x - 150, target.y - 140}, {target.x, target.y - 170}, {target.x + 150, target.y - 140}};
    auto flying = flights.GetMovableAdditionalItemController()->InitializeMovableItems(
        Pairs{{&coin, 0}, {&coin, 1}, {&coin, 2}}, true);
    ASSERT_TRUE(flying);
    for (size_t i = 0; i < flying->size(); ++i) {
        (*flying)[i]->CopyItem(coin.GetGameObject(), coin);
        // The callback holds landed by reference, so the counter has to outlive the flights; it is
        // declared before them and read after the frames.
        flightsInAir.push_back((*flying)[i]->StartItemFlyMovement(ends[i], 0.4f, [&] { ++landed; }));
    }
    // A flight of 0.4 s arrives at 0.55 s, which is eleven frames of 0.05 s.
    Steps(11, 0.05f);  // to the arrival, before the fade
    EXPECT_EQ(landed, 3);
    // Pausing holds the coins at their ends while they are still opaque, so the picture does not
    // depend on any time that passes during rendering.
    for (engine::Sequence& flight : flightsInAir)
        flight.Pause();
    Render("rewards_flight");
}

}  // namespace
}  // namespace Client::Widgets
